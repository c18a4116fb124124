// The copies of the player's four records on the game server. Every local save sends its record a second later; at the
// start the copies replace the local records, unless those hold saves that the server never acknowledged.
#pragma once

#include <chrono>

#include "engine/scene/task.h"

namespace PlayerManager {

// True until the start-up's cloud load has merged; no copy is scheduled meanwhile.
inline bool CLOUD_LOADING = true;
inline float CloudSaveWaitDelay = 1;  // seconds

// Each schedules one record's copy, a second from now or at the next frame; a newer request takes a pending one's
// place. The local saves call them, from the start-up's cloud load on.
void SaveInternalCloud(bool instant);
void SaveInventoryCloud(bool instant);
void SaveGameProgressCloud(bool instant);
void SaveAvatarCloud(bool instant);

// Reads the four copies, merges them and clears CLOUD_LOADING. AfterDataLoaded must follow.
Task LoadCloud();

// For quitting: sends every copy that is still owed and waits for the answers, without frames, for at most that long.
void FlushCloudSaves(std::chrono::milliseconds patience);

}  // namespace PlayerManager
