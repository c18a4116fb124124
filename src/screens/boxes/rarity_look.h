// How the box screens dress an item or a box for the rarity that it is shown with.
#pragma once

#include "data/data_manager.h"

namespace RarityLook {

// From 0 for common to 5 for legendary; no rarity looks common.
inline int Rank(const WearableItem& item) {
  const auto& rarities = WearableItemCase::kRarities;
  const auto found = std::ranges::find(rarities, DataManager::GetAlternativeCaseRarity(item));
  return found == rarities.end() ? 0 : static_cast<int>(found - rarities.begin());
}

// A pale tint, for light and for walls.
inline Color Light(const WearableItem& item) {
  constexpr std::uint32_t kTints[] = {0xffdfc4, 0xd9d0f2, 0xa5d6ff, 0xd9aeff, 0xffa9d2, 0xffd873};
  return Color::Hex(kTints[Rank(item)]);
}

}  // namespace RarityLook
