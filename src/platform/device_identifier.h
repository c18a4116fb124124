// What tells this user on this machine from all others. It signs the player in, so it never goes into a log.
#pragma once

#include <string>

namespace DeviceIdentifier {

constexpr const char* kUnavailable = "n/a";

// The same on every run; kUnavailable on a machine without an id. The machine's id cannot be worked out from it.
std::string Get();

// Makes `Get` answer this, to stand for another device.
void Force(std::string identifier);

// A random GUID: 36 characters, lower-case hexadecimal with hyphens.
std::string NewGuid();

}  // namespace DeviceIdentifier
