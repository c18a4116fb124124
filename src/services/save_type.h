// The records that are kept as storage objects on the game server, and the key of each.
#pragma once

#include <array>

#include "util/enum_names.h"

enum class SaveType { Inventory3, GameProgressSave, CloudSave, OutfitSave };
constexpr auto EnumeratorNames(SaveType) {
  return std::array{"Inventory3", "GameProgressSave", "CloudSave", "OutfitSave"};
}

namespace SocialCenter {

constexpr const char* GetSaveKeyFromType(SaveType type) {
  return std::array{"inventory", "gameprogress", "playerprefs", "avatar"}[static_cast<int>(type)];
}

}  // namespace SocialCenter
