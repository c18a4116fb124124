/*
 * Judges reachability from the system's list of network interfaces, without sending anything.
 * Current walks that list afresh and keeps the best state it finds, unless Force has put a fixed
 * state in its place.
 */
#include "platform/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <string_view>

namespace Reachability {
namespace {

std::optional<State> forced;

bool LeadsToANetwork(const ifaddrs& entry) {
  // An interface may have no address, so the null check has to come before the family is read.
  if (!entry.ifa_addr || (entry.ifa_flags & IFF_LOOPBACK) || !(entry.ifa_flags & IFF_RUNNING)) return false;
  if (entry.ifa_addr->sa_family != AF_INET6) return entry.ifa_addr->sa_family == AF_INET;
  return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(entry.ifa_addr)->sin6_addr);
}

State OfDevice() {
  ifaddrs* entries = nullptr;
  // Where the system will not say, a request is the only way to find out.
  if (getifaddrs(&entries) != 0) return State::LocalNetwork;
  State best = State::NotReachable;
  for (const ifaddrs* entry = entries; entry; entry = entry->ifa_next) {
    if (!LeadsToANetwork(*entry)) continue;
    const bool modem = std::string_view(entry->ifa_name).starts_with("ww");
    // Relies on the order of the enumerators: with a modem and a wired network both up,
    // LocalNetwork wins over CarrierData.
    best = std::max(best, modem ? State::CarrierData : State::LocalNetwork);
  }
  freeifaddrs(entries);
  return best;
}

}  // namespace

State Current() { return forced ? *forced : OfDevice(); }
void Force(std::optional<State> state) { forced = state; }
// An empty optional equals no state, so a device that is merely offline does not count as switched
// off.
bool IsSwitchedOff() { return forced == State::NotReachable; }

}  // namespace Reachability
