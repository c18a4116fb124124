/*
 * Rebuilds the player's daily and basic tasks from their saved texts. Both loaders split the text
 * at '|' and pass each part through ReadTask with a check of their own, then put new tasks where a
 * part is unusable. Daily tasks are replaced slot by slot, while basic tasks must end up with each
 * defined tier exactly once. Loading basic tasks can also take over progress from the older
 * Data.basicRewards and mark that as done.
 */
#include "data/color_utils.h"
#include "engine/core/log.h"
#include "rules/tasks.h"
#include "util/delimited_text.h"

namespace PlayerManager {
namespace {

using enum DailyRewardType;
using DelimitedText::Split;

bool NamesAnEvent(const DailyReward& task) {
  if (task.specialData == "3!") return true;  // Made while no event was unlocked.
  const CampaignItem* city = DataManager::GetCampaignByID(task.SpecialNumber(1).value_or(0));
  // Part 0 must be a number, part 1 names the city and part 2 the event within it, so the city is
  // checked before it is searched.
  return task.SpecialNumber(0) && city && city->FindEvent(task.SpecialNumber(2).value_or(0));
}

bool IsSoundDailyTask(const DailyReward& task) {
  // A missing number becomes -1, which fails the range checks below.
  const auto number = [&](std::size_t part) { return task.SpecialNumber(part).value_or(-1); };
  switch (task.rewardType) {
    case LIVE_OPEN_X_NAME_BOX:
      return DataManager::GetCaseItemByID(number(0));
    case LIVE_GET_X_TYPE_FROM_BOX:
    case LIVE_SUBMIT_OUTFIT_WITH_X_TYPE:
      return task.SpecialSubType().has_value();
    case LIVE_SUBMIT_X_TYPE_WITH_Y_COLOR:
      return task.SpecialSubType() && number(2) >= 0 && number(2) < std::ssize(ColorUtils::colors);
    case LIVE_GET_AT_LEAST_X_RATING_FROM_ATTRIB:
      return number(0) >= 0 && number(1) > 0 && number(1) < std::ssize(EnumeratorNames(EventItemAttribute{}));
    case LIVE_GET_X_STARS_FROM_Y_EVENT:
      return NamesAnEvent(task);
    case LIVE_GET_X_ITEM_FROM_Y_BOX:
    case LIVE_GET_X_RARITY_FROM_Y_BOX:
      return DataManager::GetCaseItemByID(number(0)) && DataManager::FindWearable(number(1));
    case LIVE_WATCH_AD:
    case LIVE_OPEN_BONUS_BOX:
    case LIVE_CLAIM_FREE_COINS:
    case LIVE_CLAIM_FREE_GEMS:
      return true;
    default:
      // A type not listed above is refused, so a new daily type needs a case here or its saved
      // tasks are replaced at each load.
      return false;
  }
}

bool SameTier(const DailyReward& a, const DailyReward& b) {
  return a.rewardType == b.rewardType && a.rewardDetail == b.rewardDetail;
}

// Nothing for a text that is not a stored task, and for one that cannot be used.
std::optional<DailyReward> ReadTask(const std::string& text, auto isSound) {
  std::string reason = "it makes no sense or names content that is gone";
  try {
    const std::optional<DailyReward> task = DailyReward::Parse(text);
    // A text that parses to no task returns here without a warning; an unsound one falls through
    // to it. The limit is tested before isSound because takeTier, one of the checks passed in,
    // uses up a tier as it runs.
    if (!task || (task->taskCompletionLimit > 0 && isSound(*task))) return task;
  } catch (const std::invalid_argument& error) {
    reason = error.what();
  }
  Log::Warning("The saved task \"{}\" is made anew: {}", text, reason);
  return std::nullopt;
}

std::vector<DailyReward> NewBasicTasks() {
  std::vector<DailyReward> tasks;
  for (int index = 0; index < std::ssize(basicRewardsDefinition); ++index) {
    for (int level = 0; level < std::ssize(basicRewardsDefinition[index].limits); ++level) {
      tasks.push_back(DailyReward::CreateInstanceBasic("", index, level));
    }
  }
  return tasks;
}

// Returns an iterator into `tasks`, so that the caller can overwrite the match in place.
auto FindTier(std::vector<DailyReward>& tasks, const DailyReward& tier) {
  return std::ranges::find_if(tasks, [&](const DailyReward& task) { return SameTier(task, tier); });
}

// The parts are in display order, so only a task itself tells its tier. The tiers that no part holds fill the gaps.
std::vector<DailyReward> EveryTierOnce(const std::vector<std::string>& parts) {
  std::vector<DailyReward> missing = NewBasicTasks();
  // Serves as the check and the bookkeeping at once: the first part with a tier removes it from
  // `missing`, and a duplicate finds nothing to remove and is refused.
  const auto takeTier = [&](const DailyReward& task) {
    return std::erase_if(missing, [&](const DailyReward& tier) { return SameTier(task, tier); }) > 0;
  };
  std::vector<std::optional<DailyReward>> stored;
  // All parts are read before any gap is filled, or a gap could take a tier that a later part
  // holds. With tiers A, B, C and parts C, damaged, A, the result is C, B, A.
  for (const std::string& part : parts) stored.push_back(ReadTask(part, takeTier));

  std::vector<DailyReward> tasks;
  // Taken only now, since the erasing in takeTier invalidates iterators.
  auto next = missing.begin();
  for (const std::optional<DailyReward>& task : stored) {
    // A refused part is dropped once no missing tier is left to fill its place.
    if (task || next != missing.end()) tasks.push_back(task ? *task : *next++);
  }
  tasks.insert(tasks.end(), next, missing.end());
  return tasks;
}

void TakeOverOldTasks(std::vector<DailyReward>& tasks) {
  // The exchange leaves the marker behind as it takes the text, so the old tasks are taken over
  // once and cannot overwrite later progress.
  for (const std::string& part : Split(std::exchange(Data.basicRewards, PlayerData::kNoOldBasicTasks), '|')) {
    const std::optional<DailyReward> old = ReadTask(part, [](const DailyReward&) { return true; });
    if (!old) continue;
    if (const auto tier = FindTier(tasks, *old); tier != tasks.end()) *tier = *old;
  }
}

}  // namespace

DailyReward NewDailyTask(int slot) {
  try {
    return DailyReward::CreateInstance("", slot, !Data.tutorialFinished);
  } catch (const std::out_of_range&) {
    Log::Error("No unlocked box holds anything, so daily task {} asks for the free coins instead", slot);
    return {.rewardType = LIVE_CLAIM_FREE_COINS};
  }
}

std::array<DailyReward, 4> LoadDailyRewards() {
  std::array<DailyReward, 4> tasks;
  std::vector<std::string> parts = Split(Data.dailyRewards, '|');
  // A wrong count or a single blank part discards all four saved tasks, while a damaged part among
  // four filled ones costs just its own slot.
  if (parts.size() != tasks.size() || std::ranges::count(parts, "") > 0) parts.assign(tasks.size(), "");
  for (int i = 0; i < std::ssize(tasks); ++i) {
    const std::optional<DailyReward> stored = ReadTask(parts[i], IsSoundDailyTask);
    // Slots count from 1 in NewDailyTask, but from 0 here.
    tasks[i] = stored ? *stored : NewDailyTask(i + 1);
  }
  return tasks;
}

std::vector<DailyReward> LoadBasicRewards() {
  const std::vector<std::string> parts = Split(Data.basicRewardsNew, '|');
  std::vector<DailyReward> tasks = EveryTierOnce(parts);
  // A count of parts that differs from the definitions triggers the takeover. It runs after
  // EveryTierOnce, so each defined tier already has an entry to overwrite.
  if (parts.size() != basicRewardsDefinitionCount) TakeOverOldTasks(tasks);
  return tasks;
}

}  // namespace PlayerManager
