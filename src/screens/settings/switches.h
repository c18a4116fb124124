// The settings screen's switches, from top to bottom.
#pragma once

#include <array>

#include "player/player_manager.h"

// Ties a switch to its integer in the save through a pointer to member. Exactly 1 counts as on;
// any other value reads as off.
struct SettingSwitch {
  int CloudSave::*field;
  const char *icon, *term;

  bool On() const { return PlayerManager::Data.*field == 1; }
};

// SettingsScreen walks these rows by kSwitchCount, so both counts must agree.
inline constexpr std::array<SettingSwitch, 5> kSwitches{{
    {&CloudSave::sounds, "sound", "Settings_Sounds"},
    {&CloudSave::music, "music", "Settings_Music"},
    {&CloudSave::notifications, "bell", "Settings_Notifications"},
    {&CloudSave::power_saver, "battery", "Settings_PowerSaver"},
    {&CloudSave::instaBoxOpen, "box", "Settings_InstantBoxes"},
}};
