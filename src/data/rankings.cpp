/*
 * Filters, ranks and grades items without changing the catalogue. A loot box's pool is either its
 * own list or a rarity filter over all wearables, and its shown rarity comes from its price and
 * the box shop's setting, so both answers depend on what has been loaded.
 */
#include "data/data_manager.h"
#include "engine/core/log.h"

namespace DataManager {
namespace {

// One slot that sells the box for gems is enough, even if another sells it for coins. Without a
// shop setting no box counts, and price alone decides its shown rarity.
bool IsSoldForGems(std::int64_t boxID) {
  if (!loadedCaseShopSetting) return false;
  const CaseShopSetting& shop = *loadedCaseShopSetting;
  for (std::size_t slot = 0; slot < shop.idBox.size(); ++slot) {
    if (shop.idBox[slot] == boxID && shop.priceType[slot] == CaseShopSetting::kPaidInGems) return true;
  }
  return false;
}

}  // namespace

ItemList GetWearablesByRarity(const ItemList& items, RarityItem rarity) {
  ItemList matching;
  for (const WearableItem* item : items) {
    if (!item) {
      Log::Warning("ITEM IN LIST IS NULL!!");
    } else if (item->rarity == rarity) {
      matching.push_back(item);
    }
  }
  return matching;
}

ItemList GetBoxPool(const WearableItemCase& box) {
  if (box.rarity == RarityItem::NONE) return box.caseItems;
  return GetWearablesByRarity(GetAllLoadedHeadBodyAestheticsItems(), box.rarity);
}

std::pair<float, float> GetMinMaxPrices(const ItemList& items) {
  // Starting from these bounds lets the first item replace both. As a float, 99999999 rounds to
  // 100000000. The list must not hold null here, unlike in GetWearablesByRarity.
  int lowest = 99999999, highest = 0;
  for (const WearableItem* item : items) {
    lowest = std::min(lowest, item->price);
    highest = std::max(highest, item->price);
  }
  return {static_cast<float>(lowest), static_cast<float>(highest)};
}

const WearableItemCase* GetCaseIfAny(const ItemList& items) {
  const auto found = std::ranges::find_if(items, IsCaseType);
  return found == items.end() ? nullptr : (*found)->AsCase();
}

std::array<AttributeScore, 7> GetAllAttributes(const WearableItem& item) {
  using enum EventItemAttribute;
  const auto of = [&](EventItemAttribute attribute) { return AttributeScore{attribute, item.Score(attribute)}; };
  return {of(CASUAL), of(COOL), of(CUTE), of(FANCY), of(FORMAL), of(SIMPLE), of(SPECIAL)};
}

std::array<AttributeScore, 3> GetTopThreeAttributes(const WearableItem& item) {
  std::array<AttributeScore, 7> all = GetAllAttributes(item);
  // The sort has to be stable to keep ties alphabetical: CASUAL 5, COOL 9, CUTE 5 and FANCY 5 give
  // COOL, CASUAL, CUTE.
  std::ranges::stable_sort(all, std::greater(), &AttributeScore::second);
  return {all[0], all[1], all[2]};
}

int GetMaxStarsForCampaign(const CampaignItem& city) { return 3 * static_cast<int>(city.events.size()); }

RarityItem GetAlternativeCaseRarity(const WearableItem& item) {
  if (!item.AsCase()) return item.rarity;
  // The limits are tested from the highest down, so the first one reached decides: 2500 misses
  // 8000, reaches 2000 and is NOBLE. Being sold for gems overrides any price.
  if (item.price >= 12000 || IsSoldForGems(item.ID)) return RarityItem::LEGENDARY;
  if (item.price >= 8000) return RarityItem::MAJESTIC;
  if (item.price >= 2000) return RarityItem::NOBLE;
  if (item.price >= 800) return RarityItem::RARE;
  if (item.price >= 200) return RarityItem::UNCOMMON;
  return item.price >= 0 ? RarityItem::COMMON : RarityItem::NONE;
}

}  // namespace DataManager
