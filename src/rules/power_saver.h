// The frame rate follows the player's power saver switch: 30 frames a second when it is on, else 60.
#pragma once

void ReloadPowerSaver();
