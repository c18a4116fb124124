// Changing the player's files so that a crash or a full disk never leaves one torn.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Writes a neighbour, forces it to the disk and renames it over `file`, which only its owner may then read.
// Throws std::system_error; the file is then whole, either old or new.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

// A file of a folder and its new bytes, or nothing to remove it.
struct FileChange {
  std::string fileName;
  std::optional<std::string> bytes;
};

// Changes the files as one: after a crash at any moment, and once FinishFileChanges has run, all of them are new or
// all are old. The new files are written beside the old ones and synced, then a list of them is put in place, which is
// the moment the change is made, and only then are they renamed over the old ones. Throws std::system_error; the files
// are then as they were, unless the change was already made, and then the next call of either function finishes it.
void ReplaceFiles(const std::filesystem::path& folder, const std::vector<FileChange>& changes);

// Finishes a change that a crash interrupted after it was made, and drops the files of one that was not. Throws
// std::system_error when the folder cannot be written.
void FinishFileChanges(const std::filesystem::path& folder);

// Renames a file that cannot be used to a free name ending in ".damaged", so that nothing overwrites it, and logs that.
void SetFileAside(const std::filesystem::path& file);

// For fault tests: asked before every system call of ReplaceFile and ReplaceFiles, and true makes that call fail.
void SetFileFault(std::function<bool()> fault);
