// The server that the game runs for itself when no address is set. On a full disk it cannot start: the game then
// plays on without it, and tries again when a player asks to sign in.
#pragma once

#include <functional>

namespace OwnServer {

// Set by the app while the server that it should run does not: `start` tries again, and says whether it runs now.
void SetStarter(std::function<bool()> start);

// Tries to start it if it is missing; false while it still cannot.
bool StartIfMissing();

}  // namespace OwnServer
