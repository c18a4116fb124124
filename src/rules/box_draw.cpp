/*
 * Draws a reward from a loot box and works out the odds of each item in it. Draw and Contents both
 * start from DataManager::GetBoxPool. A box with rarity NONE is mixed: a rarity is rolled first
 * and the item is picked within it, while another box picks from its whole pool.
 */
#include "rules/box_draw.h"

#include "data/data_manager.h"

namespace BoxDraw {
namespace {

bool IsMixed(const WearableItemCase& box) { return box.rarity == RarityItem::NONE; }

float ChanceOf(const WearableItemCase& box, RarityItem rarity) {
  const auto& rarities = WearableItemCase::kRarities;
  const auto found = std::ranges::find(rarities, rarity);
  return found == rarities.end() ? 0 : std::max(box.probabilityPerRarity[found - rarities.begin()], 0.0f);
}

// A short pool repeats from its front: A, B becomes A, B, A. The pool must not be empty, or there
// is no card to repeat.
ItemList OtherCards(const ItemList& pool) {
  ItemList cards = DataManager::GetRandomItemsFromList(pool, std::min<int>(kOtherCards, pool.size()));
  for (std::size_t i = 0; cards.size() < kOtherCards; ++i) cards.push_back(cards[i]);
  return cards;
}

}  // namespace

RarityItem RarityForRoll(const WearableItemCase& box, int roll) {
  // Summed in whole millionths: a running sum of floats drifts above a whole percent and lets one more roll through.
  constexpr double kMillionths = 1e6;
  double sum = 0;
  for (std::size_t i = WearableItemCase::kRarities.size() - 1; i > 0; --i) {
    sum += std::round(box.probabilityPerRarity[i] * kMillionths);
    // With 0.05 for the last rarity and 0.2 for the one before, rolls 0 to 4 win the last (40,000
    // < 50,000) and 5 to 24 the other.
    if (roll * (kMillionths / kRolls) < sum) return WearableItemCase::kRarities[i];
  }
  return RarityItem::COMMON;
}

Result Draw(const WearableItemCase& box) {
  ItemList pool = DataManager::GetBoxPool(box);
  if (pool.empty()) return {};
  ItemList ofRolledRarity;
  if (IsMixed(box))
    ofRolledRarity = DataManager::GetWearablesByRarity(pool, RarityForRoll(box, Random::Range(0, kRolls)));
  // A rolled rarity that the pool lacks falls back to the whole pool, so a filled box still pays.
  const WearableItem* reward = DataManager::GetRandomItemFromList(ofRolledRarity.empty() ? pool : ofRolledRarity);
  // The size check keeps a lone item in the pool for OtherCards.
  if (!IsMixed(box) && pool.size() > 1) std::erase(pool, reward);
  return {reward, OtherCards(pool)};
}

std::vector<Chance> Contents(const WearableItemCase& box) {
  ItemList pool = DataManager::GetBoxPool(box);
  std::ranges::stable_sort(pool, std::greater(), &WearableItem::rarity);
  std::map<RarityItem, float> counts;
  for (const WearableItem* item : pool) ++counts[item->rarity];
  std::vector<Chance> contents;
  for (const WearableItem* item : pool) {
    // The items of a rarity share its chance evenly: 0.2 over four items shows 5 percent each.
    contents.push_back({item, (IsMixed(box) ? ChanceOf(box, item->rarity) : 1) / counts[item->rarity] * 100});
  }
  return contents;
}

}  // namespace BoxDraw
