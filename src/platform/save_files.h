// Save files: one record under a key in a file of the data folder, as {"KEY":{"type":"TYPE","value":RECORD}}.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/json_fwd.h"
#include "platform/disk_writes.h"

namespace SaveFiles {

bool Exists(const std::string& fileName);

// Hands the stored record to `decode` and returns the file's length in bytes. Throws std::system_error when the file
// cannot be read, and another std::exception when it is not a save file with that key or `decode` throws.
std::size_t Read(const std::string& fileName, const std::string& key,
                 const std::function<void(const std::string& type, const Json& record)>& decode);

// Reads and parses these files on the disk's worker, for the next Read of each; `done` runs on the main thread once
// they are ready. A huge or damaged file then holds no frame, and the game can still be closed while it is read.
void ReadAhead(const std::vector<std::string>& fileNames, Action done);
// Drops what no Read took, so that a later Read sees the file as it is then.
void ForgetReadAhead();

// `take` is called when the frame is over, once however often the frame saved. It copies the record, and the Json that
// its result makes is put into words on the disk's worker.
void Write(const std::string& fileName, const std::string& key, const std::string& type,
           std::function<std::function<Json()>()> take, DiskWrites::Done done);

// Keeps a file that cannot be used under another name.
void SetAside(const std::string& fileName);
// Along with the writes of the frame.
void Remove(const std::string& fileName);

}  // namespace SaveFiles
