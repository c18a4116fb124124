// Hands a picture to the player. On a desktop that means keeping it in the pictures folder and opening it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/action.h"

namespace ShareSheet {

// Keeps the bytes under `fileName`, numbered when that name is taken, and opens the file. `onClosed` runs on a later
// frame whatever the outcome, with where the picture went as a player would write it (the home folder as "~"), or
// nothing when it could not be kept; a failure is logged.
void Share(const std::string& fileName, std::string bytes, std::function<void(const std::string& keptAs)> onClosed);

// Where pictures go, and what opens one (none: they are only kept). Until this is called, sharing fails.
void SetUp(std::filesystem::path folder, std::function<bool(const std::string&)> opener);

}  // namespace ShareSheet
