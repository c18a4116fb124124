/*
 * Turns things the player has done into progress on her cached tasks. The ProcessDailyTask
 * overloads differ in the test they hand to Advance, which adds the amount to the tasks of one
 * type that pass it. ProcessBoxOpened fans one opened box out over several of these calls, so a
 * single drop can advance several tasks. The remaining functions read the caches for the screens:
 * they order the basic tasks, find one again, and tell whether something waits to be claimed or
 * bought.
 */
#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "player/live_forms.h"
#include "rules/tasks.h"

namespace PlayerManager {
namespace {

using enum DailyRewardType;

// Changes the cached tasks in place. Neither the limit nor `claimed` is looked at, so a finished
// task goes on counting and its state can pass its limit.
void Advance(auto& tasks, DailyRewardType type, int amount, auto counts) {
  for (DailyReward& task : tasks) {
    if (task.rewardType == type && counts(task))
      task.taskCompletionState = SaturatingAdd(task.taskCompletionState, amount);
  }
}

// The task's own type decides how its special numbers are read. A number that the task lacks comes
// back empty and equals no ID, so such a task does not count.
bool CountsItem(const DailyReward& task, const WearableItem& item) {
  const DailyRewardType type = task.rewardType;
  if (type == LIVE_OPEN_X_NAME_BOX) return task.SpecialNumber(0) == item.ID;
  if (type != LIVE_GET_X_TYPE_FROM_BOX && type != LIVE_SUBMIT_OUTFIT_WITH_X_TYPE &&
      type != LIVE_SUBMIT_X_TYPE_WITH_Y_COLOR) {
    return false;
  }
  Log::Debug("type: {} | {} {}", EnumName(type), task.specialData, item.name);
  const std::optional<WearableSubType> wanted = task.SpecialSubType();
  // The colour matters to one type only: if that task's number 2 is 3, a wearable of the wanted
  // sub-type with `colorID` 5 is not counted.
  return wanted && item.Is(*wanted) &&
         (type != LIVE_SUBMIT_X_TYPE_WITH_Y_COLOR || task.SpecialNumber(2) == item.colorID);
}

// Expects that the caller has already matched number 0 with the box. Number 1 is then either the
// exact wearable wanted or a sample whose rarity is wanted.
bool CountsDrop(const DailyReward& task, const WearableItem& item) {
  if (task.rewardType == LIVE_GET_X_ITEM_FROM_Y_BOX) return task.SpecialNumber(1) == item.ID;
  // A missing number is looked up as ID 0; when no wearable is found, the null check below makes
  // the task not count.
  const WearableItem* sample = DataManager::FindWearable(task.SpecialNumber(1).value_or(0));
  return task.rewardType == LIVE_GET_X_RARITY_FROM_Y_BOX && sample && sample->rarity == item.rarity;
}

// Both sides are cast because integer division would turn 3 of 4 into 0 instead of 0.75.
float Completion(const DailyReward& task) {
  return static_cast<float>(task.taskCompletionState) / static_cast<float>(task.taskCompletionLimit);
}

}  // namespace

void ProcessDailyTask_Add(DailyRewardType type, int valueDelta) {
  const auto always = [](const DailyReward&) { return true; };
  Advance(dailyRewardsCache, type, valueDelta, always);
  Advance(basicRewardsCache, type, valueDelta, always);
}

void ProcessDailyTask(DailyRewardType type, const WearableItem& item) {
  Advance(dailyRewardsCache, type, 1, [&](const DailyReward& task) { return CountsItem(task, item); });
}

void ProcessDailyTask(DailyRewardType type, EventItemAttribute attribute, float rating) {
  Advance(dailyRewardsCache, type, 1, [&](const DailyReward& task) {
    // The threshold itself is enough: with 7, a rating of 7.0 counts and 6.9 does not. Number 1
    // holds the attribute's numeric value, so renumbering EventItemAttribute would change what
    // existing tasks ask for.
    const std::optional<std::int64_t> threshold = task.SpecialNumber(0);
    return threshold && rating >= static_cast<float>(*threshold) &&
           task.SpecialNumber(1) == static_cast<int>(attribute);
  });
}

void ProcessDailyTask(DailyRewardType type, std::string_view specialData) {
  Advance(dailyRewardsCache, type, 1, [&](const DailyReward& task) { return task.specialData == specialData; });
}

void ProcessDailyTask(DailyRewardType type, int valueDelta, int rewardDetail) {
  Advance(dailyRewardsCache, type, valueDelta,
          [&](const DailyReward& task) { return task.rewardDetail == rewardDetail; });
}

void ProcessDailyTask(DailyRewardType type, const WearableItem& item, const WearableItem& box) {
  Advance(dailyRewardsCache, type, 1,
          [&](const DailyReward& task) { return task.SpecialNumber(0) == box.ID && CountsDrop(task, item); });
}

void ProcessBoxOpened(const WearableItemCase& box, const WearableItem& drawn) {
  ProcessDailyTask_Add(OPEN_X_ANY_LOOTBOX, 1);
  // Here the box itself is the item, since CountsItem compares its ID with the task's number 0.
  ProcessDailyTask(LIVE_OPEN_X_NAME_BOX, box);
  ProcessDailyTask(LIVE_GET_X_TYPE_FROM_BOX, drawn);
  if (!Inventory().wearablesCombined.contains(drawn.ID)) ProcessDailyTask_Add(COLLECT_X_UNIQUE_ITEMS, 1);
  ProcessDailyTask(LIVE_GET_X_ITEM_FROM_Y_BOX, drawn, box);
  ProcessDailyTask(LIVE_GET_X_RARITY_FROM_Y_BOX, drawn, box);
}

void RescanBasicTasks() {
  // Pairs compare `claimed` first, and the minus sign puts higher completion in front: unclaimed 3
  // of 4 gives (0, -0.75) and comes before unclaimed 1 of 4 at (0, -0.25), while a claimed task
  // starts with 1 and goes last. Equal tasks keep their order.
  std::ranges::stable_sort(basicRewardsCache, {},
                           [](const DailyReward& task) { return std::pair(task.claimed, -Completion(task)); });
  ExportLiveForms();
}

DailyReward* FindInCache(const DailyReward& dr) {
  // Progress and `claimed` are left out, so an outdated copy still finds its live task.
  const auto identity = [](const DailyReward& task) {
    return std::tie(task.rewardType, task.coinsReward, task.gemsReward, task.rewardDetail, task.specialData,
                    task.taskCompletionLimit);
  };
  const auto found = std::ranges::find(basicRewardsCache, identity(dr), identity);
  return found == basicRewardsCache.end() ? nullptr : &*found;
}

bool HasAnyUnclaimedBasicTasks() {
  return std::ranges::any_of(basicRewardsCache,
                             [](const DailyReward& task) { return task.claimed != 1 && task.IsComplete(); });
}

bool HasAnyUnclaimedRewardInShop() {
  const RewardShopInstance& offer = rewardShopInstanceTemp;
  // The three lists run in parallel, so `purchasedState` and `rewardPrice` need an entry for every
  // reward. Having exactly the price is enough.
  for (std::size_t i = 0; i < offer.rewards.size(); ++i) {
    if (!offer.purchasedState[i] && Data.rewardPoints >= offer.rewardPrice[i]) return true;
  }
  return false;
}

}  // namespace PlayerManager
