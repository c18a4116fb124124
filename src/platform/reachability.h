// Whether the device has a path to a network. It says nothing of any server.
#pragma once

#include <optional>

namespace Reachability {

enum class State { NotReachable, CarrierData, LocalNetwork };

State Current();

// Reports this state in place of the device's, or the device's again when given nothing.
void Force(std::optional<State> state);

// NotReachable is forced. Calls to the game server then fail as well, even over loopback.
bool IsSwitchedOff();

}  // namespace Reachability
