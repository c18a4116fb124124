// What a loot box gives, and the chances that its contents popup shows.
#pragma once

#include <vector>

#include "data/items.h"

namespace BoxDraw {

constexpr int kRolls = 100;
constexpr int kOtherCards = 3;

// The rarity that a roll from 0 to 99 wins in a mixed box. The rarest take the lowest rolls, each as many as its chance
// in percent, and COMMON takes what they leave.
RarityItem RarityForRoll(const WearableItemCase& box, int roll);

struct Result {
  const WearableItem* reward = nullptr;  // Null only when the box holds nothing.
  ItemList alternativeItems;             // For the other cards; they repeat when the box holds too few.
};

// Changes nothing of the player's.
Result Draw(const WearableItemCase& box);

struct Chance {
  const WearableItem* item;
  float percent;
};

// Everything the box can give, the rarest first.
std::vector<Chance> Contents(const WearableItemCase& box);

}  // namespace BoxDraw
