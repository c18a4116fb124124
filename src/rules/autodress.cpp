/*
 * Chooses the outfits for a normal and a premium autodress and works out their prices. For the
 * normal one, DataManager::GetAllAutodressNormalItems picks six items, and GetAutodressNormal has
 * RatingSystem rate two rival outfits made from them and returns the IDs of the better. Each
 * rating overwrites RatingSystem::currentRating, so a Candidate copies its ratio at once, and the
 * last one rated stays there afterwards. The premium path rates nothing and hands on the event's
 * own list.
 */
#include "rules/autodress.h"

#include "data/wardrobe_categories.h"
#include "engine/core/log.h"
#include "player/owned_items.h"
#include "player/player_manager.h"
#include "rules/rating_system.h"

std::array<const WearableItem*, 6> DataManager::GetAllAutodressNormalItems(const Inventory3& inventory,
                                                                           const EventItem& event) {
  const auto sortBestFirst = [&](ItemList& items) {
    std::ranges::stable_sort(items, std::greater(), [&](const WearableItem* item) {
      return std::tuple(item->rarity, item->price, item->Score(event.keyAttribute1));
    });
  };
  ItemList owned = GetAllHeadBodyAestheticsItems_NonInstancing(inventory);
  sortBestFirst(owned);
  // Takes the first match, which is the best one only because `owned` is already sorted.
  const auto best = [&](WearableSubType subType) {
    const auto found = std::ranges::find_if(owned, [&](const WearableItem* item) { return item->Is(subType); });
    return found == owned.end() ? nullptr : *found;
  };

  // The categories with a place of their own fill the first places; the best two accessories the last two.
  std::array<const WearableItem*, 6> picked{};
  // Null marks a category in which nothing is owned; role.order indexes this list, so it must stay
  // below kCount.
  ItemList accessories(Wardrobe::kCount, nullptr);
  for (const Wardrobe::Category& category : Wardrobe::kCategories) {
    const Wardrobe::AutodressRole role = category.autodress;
    if (role.kind == Wardrobe::AutodressRole::Own) picked.at(role.order) = best(category.subType);
    if (role.kind == Wardrobe::AutodressRole::Accessory) accessories.at(role.order) = best(category.subType);
  }
  // The nulls must go before the sort, whose key reads through each pointer. The resize then cuts
  // the list to two, or pads it with null when fewer are owned.
  sortBestFirst(NumbersUtils::RemoveNull(accessories));
  accessories.resize(2);
  picked[4] = accessories[0];
  picked[5] = accessories[1];
  return picked;
}

namespace Autodress {
namespace {

constexpr float kFirstPremiumGems = 5, kMaxPremiumGems = 200, kPremiumGrowth = 1.5f;

struct Candidate {
  ItemList items;
  float ratio = 0;

  // Adds to the items already there and rates the whole set again. Empty slots must be gone before
  // the rating and before IDsOf, since both read through the pointers.
  void AddAndRate(const ItemList& more, const EventItem& event) {
    std::ranges::copy(more, std::back_inserter(items));
    RatingSystem::CalculateRating(event, NumbersUtils::RemoveNull(items));
    ratio = RatingSystem::GetTotalScoreRatio();
  }
};

IdList IDsOf(const ItemList& items) {
  IdList ids;
  for (const WearableItem* item : items) ids.push_back(item->ID);
  return ids;
}

}  // namespace

PriceEntry NormalPrice() { return {0, PriceCurrencyType::AD}; }

// The rounding up comes after the whole power, so it does not build up: counts 0, 1 and 2 give 5,
// 8 (from 7.5) and 12 (from 11.25) gems. Count 9 gives 193, and from 10 on the limit of 200 holds.
PriceEntry PremiumPrice(int autodressPremiumCounter) {
  const float gems =
      std::ceil(kFirstPremiumGems * std::pow(kPremiumGrowth, static_cast<float>(autodressPremiumCounter)));
  return {std::clamp(gems, kFirstPremiumGems, kMaxPremiumGems), PriceCurrencyType::GEMS};
}

PriceEntry GetCurrentAutodressPremiumPrice() { return PremiumPrice(PlayerManager::Data.autodressPremiumCounter); }

IdList GetAutodressNormal(const Inventory3& inventory, const EventItem& event) {
  Log::Debug("GetAutodressNormal - START");
  const auto slots = DataManager::GetAllAutodressNormalItems(inventory, event);
  std::string emptySlots;
  for (const WearableItem* slot : slots) emptySlots += slot ? " False" : " True";
  Log::Debug("GetAutodressNormal :{}", emptySlots);

  // The names go by position, so the category table's orders must run dress, top, bottom, shoes.
  const auto [dress, top, bottom, shoes, firstAccessory, secondAccessory] = slots;
  Candidate gown, separates;
  const auto logPass = [&](const char* pass) {
    Log::Debug("GetAutodressNormal - {} PASS", pass);
    Log::Debug("Ratio (Dress+Shoes) 1 : {} | Ratio2 (Top+Bottom+Shoes): {}", gown.ratio, separates.ratio);
  };
  // Without a dress the gown stays empty at ratio 0, so shoes alone do not compete as a gown.
  if (dress) gown.AddAndRate({dress, shoes}, event);
  separates.AddAndRate({top, bottom, shoes}, event);
  logPass("FIRST");

  // An exact comparison works here because GetTotalScoreRatio clamps to 1. Once either outfit is
  // full, accessories could gain nothing.
  if (gown.ratio != 1 && separates.ratio != 1) {
    Log::Debug("GetAutodressNormal - NEED SECOND PASS");
    // Just the leader gets accessories; on a tie that is the separates.
    Candidate& leader = separates.ratio < gown.ratio ? gown : separates;
    leader.AddAndRate({firstAccessory, secondAccessory}, event);
    Log::Debug("GetAutodressNormal - NEED SECOND PASS CLOTHES COUNT: {}", leader.items.size());
    logPass("SECOND");
  }
  // Compared afresh, as accessories can lower a ratio when the outfit already holds a secondary
  // item: one of 100 counts 100, but with another of 10 the pair counts 0.6 * 110 = 66.
  return IDsOf(gown.ratio >= separates.ratio ? gown.items : separates.items);
}

IdList GetAutodressPremium(const EventItem& event) {
  Log::Debug("GetAutodressPremium - START");
  return IDsOf(event.fashionTips_WearableItems);
}

}  // namespace Autodress
