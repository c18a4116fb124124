// The game's version.
#pragma once

#include <string>

// Such as "1.2.3".
std::string AppVersion();
