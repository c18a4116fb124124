// The connectivity monitor. One good check makes the device count as online; it takes three bad ones in a row to make
// it count as offline. Nothing here contacts a server.
#pragma once

#include "engine/core/action.h"

namespace AntiCheatUtils {

inline bool IS_ONLINE = false;
// Raised with IS_ONLINE after every check, changed or not.
inline Event<bool> onInternetAvailable;

inline bool checkInternet = true;
inline float delayBetweenChecks = 0.47f;  // seconds

// Starts the poll, in place of a running one. The first check comes on the next frame.
void CheckInternet();

bool HasCarrierConnection();
bool HasWifiConnection();

}  // namespace AntiCheatUtils
