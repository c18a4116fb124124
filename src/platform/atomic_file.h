// Changing the player's files so that a crash or a full disk never leaves one torn.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

// Writes a neighbour, forces it to the disk and renames it over `file`, which only its owner may then read.
// Throws std::system_error; the file is then whole, either old or new.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

// Renames a file that cannot be used to a free name ending in ".damaged", so that nothing overwrites it, and logs that.
void SetFileAside(const std::filesystem::path& file);

// For fault tests: asked before every system call of ReplaceFile, and true makes that call fail.
void SetFileFault(std::function<bool()> fault);
