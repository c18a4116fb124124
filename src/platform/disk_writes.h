// Writes the files of the data folder without holding up a frame. The game saves on nearly every tap, so the requests
// of one frame are gathered, each file's content is made once, and a worker replaces the files whose bytes changed,
// all of them as one change (ReplaceFiles): what one frame saved is kept whole or not at all, whenever the game ends.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/action.h"

namespace DiskWrites {

// Hears, on the main thread, what went wrong; nothing means that the file is safely on the disk. A failure is logged
// here, once for the files that failed together.
using Done = std::function<void(const std::optional<std::string>& error)>;

// `content` is called on the main thread when the frame is over. A later request for the same file takes the place of
// this one, and only the later `done` is called.
void Request(const std::string& fileName, std::function<std::string()> content, Done done);

// Makes the bytes on the worker, for a record that takes long to put into words: `take` is called on the main thread
// when the frame is over and copies what it needs, and the encoder that it returns runs on the worker. An encoder that
// answers nothing removes the file.
using Encoder = std::function<std::optional<std::string>()>;
void RequestEncoded(const std::string& fileName, std::function<Encoder()> take, Done done);

// Removes the file along with the frame's other writes.
void RequestRemoval(const std::string& fileName, Done done);

// Returns once everything requested so far is on the disk or has failed: for quitting, losing focus and tests.
void Flush();

// A write that fails goes along with every later request and flush, with what its file holds by then, until it
// succeeds: the first write that works again keeps every record.

// Whether the latest write of some file failed, as on a full disk or in a folder that cannot be written.
bool Failing();
// Raised on the main thread when Failing changes.
Event<bool>& FailingChanged();
// Gives up the writes that failed, for a folder that is closed.
void ForgetFailed();

}  // namespace DiskWrites
