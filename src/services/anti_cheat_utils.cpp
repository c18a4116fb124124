/*
 * Polls the kind of network connection in a coroutine and publishes the result through IS_ONLINE
 * and onInternetAvailable. CheckInternet starts the loop, which runs until checkInternet is
 * cleared.
 */
#include "services/anti_cheat_utils.h"

#include "platform/reachability.h"
#include "services/services_node.h"

namespace AntiCheatUtils {
namespace {

constexpr int kFailuresTolerated = 2;

TaskHandle poll;
int failCounter = 0;
bool firstRun = true;

Task Poll() {
  while (checkInternet) {
    co_await WaitForSeconds(firstRun ? 0 : delayBetweenChecks);
    if (HasWifiConnection() || HasCarrierConnection()) {
      IS_ONLINE = true;
      failCounter = 0;
    } else if (++failCounter > kFailuresTolerated) {
      IS_ONLINE = false;
    }
    firstRun = false;
    onInternetAvailable.Invoke(IS_ONLINE);
  }
}

}  // namespace

void CheckInternet() {
  // Two polls at once would both raise failCounter and reach the offline limit too early.
  poll.Stop();
  poll = ServicesNode()->Start(Poll());
}

bool HasCarrierConnection() { return Reachability::Current() == Reachability::State::CarrierData; }
bool HasWifiConnection() { return Reachability::Current() == Reachability::State::LocalNetwork; }

}  // namespace AntiCheatUtils
