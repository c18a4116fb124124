// The ids a device signs in with. They sign the player in, so none of them ever goes into a log.
#pragma once

#include <string>

namespace DeviceIdentifier {

constexpr const char* kUnavailable = "n/a";

// What earlier versions signed in with: worked out from facts that any user of the machine can read, so it is kept
// only for a player who has an account under it. kUnavailable on a machine without an id.
std::string Derived();

// Makes `Derived` answer this, to stand for another machine.
void Force(std::string identifier);

// A random GUID: 36 characters, lower-case hexadecimal with hyphens. 122 of its bits are random.
std::string NewGuid();

}  // namespace DeviceIdentifier
