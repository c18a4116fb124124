// The languages that the user has told the device to prefer.
#pragma once

#include <string>
#include <vector>

namespace DeviceLanguage {

// Those of them that the game is written in, by the game's names for them, the most wanted first.
std::vector<std::string> Preferred();

}  // namespace DeviceLanguage
