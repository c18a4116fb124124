/*
 * Checks the boxes, the two shops and the three calendar weeks against the rules that their
 * screens and tasks depend on. CheckBoxes covers each box's pictures, pool and chances and ties it
 * to its slot in the box shop. CheckShops covers the slots themselves and the reward-points
 * levels, and CheckCalendar reads the week files directly. Rewards in the points shop and the
 * calendar pass through the same one-thing test. Failures are collected in Problems, so one run
 * can report many.
 */
#include <cmath>
#include <set>

#include "content/content_check.h"
#include "util/json_fields.h"

namespace {

constexpr std::size_t kCardsPerBox = 4;
constexpr std::size_t kShelfSlots = 15, kSlotsPerShelf = 3;
constexpr std::size_t kRewardLevels = 9;
// Three one-point tasks a day and a three-point task every third day, for 30 days.
constexpr int kPointsPerPeriod = 3 * 30 + 3 * 10;

void CheckChances(Problems& problems, const WearableItemCase& box) {
  long sum = 0;
  for (std::size_t i = 0; i < box.kRarities.size(); ++i) {
    const float percent = box.probabilityPerRarity[i] * 100;
    const std::string rarity = EnumName(box.kRarities[i]);
    const bool held = !DataManager::GetWearablesByRarity(box.caseItems, box.kRarities[i]).empty();
    // The tolerance absorbs float error, as a share like 0.07 has no exact binary form. A chance
    // of 12.5 percent is half a point off and fails.
    problems.Require(percent >= 0 && std::abs(percent - std::round(percent)) < 0.001f, box.name,
                     "the chance of " + rarity + " is not a whole percent");
    // Works both ways: items of a rarity need a chance above zero, and a chance needs at least one
    // item to give.
    problems.Require(held == (percent > 0), box.name,
                     held ? "holds " + rarity + " items that it never gives" : "has a chance but no item of " + rarity);
    // Rounding rather than truncating keeps a value just under a whole number from losing a point
    // in the sum.
    sum += std::lround(percent);
  }
  problems.Require(sum == 100, box.name, fmt::format("the chances sum to {}, not 100", sum));
}

// A shop cell and a calendar day show one thing.
bool IsOneThing(int coins, int gems, std::size_t items) { return (coins > 0) + (gems > 0) + items == 1; }

}  // namespace

void CheckBoxes(Problems& problems) {
  problems.Require(DataManager::loadedWearableCases.size() >= 12, "boxes", "twelve are needed");
  // Kept across all boxes, so a picture may be used neither by two boxes nor as both the closed
  // and the open one of a single box.
  std::set<std::string> pictures;
  for (const WearableItemCase* box : DataManager::loadedWearableCases) {
    problems.Require(box->sprites.size() == 2, box->name, "needs a closed and an open picture");
    for (const ItemSprite& sprite : box->sprites)
      problems.Require(pictures.insert(sprite.spritePath).second, box->name, "shares a picture");
    const ItemList pool = PoolOf(*box);
    problems.Require(pool.size() >= kCardsPerBox, box->name, "has too few items for its four cards");
    problems.Require(std::set(pool.begin(), pool.end()).size() == pool.size(), box->name, "lists an item twice");
    problems.Require(std::ranges::count(DataManager::loadedCaseShopSetting->idBox, box->ID) == 1, box->name,
                     "needs exactly one shop slot, where a won box is opened");
    // Only a box without a rarity of its own has its chances checked.
    if (box->rarity == RarityItem::NONE) CheckChances(problems, *box);
  }
}

void CheckShops(Problems& problems) {
  const CaseShopSetting& shop = *DataManager::loadedCaseShopSetting;
  // Twelve slots pass, thirteen leave a shelf part full and fail, and eighteen are too many.
  problems.Require(shop.idBox.size() <= kShelfSlots && shop.idBox.size() % kSlotsPerShelf == 0, shop.name,
                   "must fill at most five shelves of three");
  bool freeBoxAtOnce = false;
  for (std::size_t i = 0; i < shop.idBox.size(); ++i) {
    const std::string slot = fmt::format("{}, slot {}", shop.name, i);
    const bool free = shop.priceType[i] == shop.kPaidByAd;
    const bool paid = shop.priceType[i] == shop.kPaidInCoins || shop.priceType[i] == shop.kPaidInGems;
    problems.Require(shop.idBox[i] != 0, slot, "is empty");
    problems.Require(free || (paid && shop.price[i] > 0), slot, "needs a currency and a price");
    freeBoxAtOnce |= free && shop.levelUnlock[i] == 0;
  }
  problems.Require(freeBoxAtOnce, shop.name, "the daily tasks need a bonus box that is open from the start");

  const RewardShopSetting& points = *DataManager::loadedRewardShopSetting;
  problems.Require(points.pointsPerLevel.size() == kRewardLevels, points.name, "needs nine levels");
  // Starts below zero so that the first level may be free, which CheckFirstRun requires.
  int below = -1;
  for (std::size_t i = 0; i < points.pointsPerLevel.size(); ++i) {
    const std::string level = fmt::format("{}, level {}", points.name, i);
    const int price = points.pointsPerLevel[i];
    // The exchange hands back the previous price while storing this one. Prices 0, 10, 10 pass
    // twice and fail at the third, as 10 is not above 10.
    problems.Require(price > std::exchange(below, price), level, "must cost more than the level before");
    problems.Require(price <= kPointsPerPeriod, level, "cannot be reached in 30 days");
    problems.Require(!points.rewardPerLevel[i].rewards.empty(), level, "has no reward");
    for (const EventRewards& reward : points.rewardPerLevel[i].rewards) {
      problems.Require(
          IsOneThing(reward.money, reward.diamonds, reward.lootboxItems.size() + reward.wearableItems.size()), level,
          "a reward must be exactly one thing");
    }
  }
}

void CheckCalendar(Problems& problems) {
  for (int week = 1; week <= 3; ++week) {
    const std::string file = fmt::format("data/calendar/week_{}.json", week);
    std::vector<EventRewardsID> days;
    try {
      ReadJson(ReadContent(problems, file), days);
    } catch (const std::invalid_argument& error) {
      // An unreadable week is recorded as a problem, and the loop goes on to the remaining weeks.
      problems.Require(false, file, error.what());
    }
    problems.Require(days.size() == 7, file, "needs seven days");
    for (const EventRewardsID& day : days) {
      problems.Require(IsOneThing(day.money, day.diamonds, day.lootboxItemsID.size() + day.wearableItemsID.size()),
                       file, "a reward must be exactly one thing");
      // The calendar stores plain IDs, so each must be looked up here to prove that its record
      // exists.
      for (const std::int64_t id : day.lootboxItemsID)
        problems.Require(DataManager::loadedWearableCases.Find(id), file, fmt::format("no box has the ID {}", id));
      for (const std::int64_t id : day.wearableItemsID)
        problems.Require(DataManager::FindWearable(id), file, fmt::format("no wearable has the ID {}", id));
    }
  }
}
