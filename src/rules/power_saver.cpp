/*
 * Applies the setting once per call, so a change to power_saver needs another call.
 */
#include "rules/power_saver.h"

#include "engine/scene/time.h"
#include "player/player_manager.h"

void ReloadPowerSaver() { Time::SetTargetFrameRate(PlayerManager::Data.power_saver ? 30 : 60); }
