// The folder that holds one player's files. One copy of the game has it open at a time. While none is open the
// stores work in memory and nothing reaches the disk.
#pragma once

#include <filesystem>

#include "engine/core/action.h"

namespace DataFolder {

// `zovastyle` under $XDG_DATA_HOME, or under ~/.local/share. Throws std::runtime_error when there is no home.
std::filesystem::path Default();

// Creates and locks the folder. Throws std::runtime_error, with a message for the player, when it cannot be used or
// another copy of the game has it.
void Open(const std::filesystem::path& folder);

// Finishes every pending write and releases the folder.
void Close();

bool IsOpen();
const std::filesystem::path& Path();

// Raised whenever a folder was opened or closed: the stores forget what they had read.
Event<>& Changed();

}  // namespace DataFolder
