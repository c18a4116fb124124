// The player record's place in the preference store and the credential storage.
#pragma once

#include "player/player_data.h"

// The credentials' names.
inline constexpr char kLoginTokenName[] = "sessionSaved";
inline constexpr char kDeviceIdName[] = "sessionDeviceId";
inline constexpr char kNextDeviceIdName[] = "sessionDeviceIdNext";

// A key that is absent or damaged gives its default.
PlayerData ReadPlayerData();

// The consent flags and the credentials, which are kept even before the tutorial is finished.
void WriteSignInKeys(const PlayerData& data);
void WriteOtherKeys(const PlayerData& data);
