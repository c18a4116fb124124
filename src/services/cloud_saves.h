// The copies of the player's four records on the game server. Every local save sends its record a second later; at the
// start the copies replace the local records, unless those hold saves that the server never acknowledged.
#pragma once

#include <chrono>

#include "engine/scene/task.h"

namespace PlayerManager {

// True until the start-up's cloud load has merged; no copy is scheduled meanwhile.
inline bool CLOUD_LOADING = true;
inline float CloudSaveWaitDelay = 1;  // seconds

// Reads the four copies, merges them and clears CLOUD_LOADING. AfterDataLoaded must follow.
Task LoadCloud();

// For quitting: sends every copy that is still owed and waits for the answers, without frames, for at most that long.
void FlushCloudSaves(std::chrono::milliseconds patience);

}  // namespace PlayerManager
