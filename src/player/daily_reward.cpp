/*
 * Holds the tiers of the long-term tasks and turns tasks into text and back. Both CreateInstance
 * functions try Parse first and make a new task only when it gives nothing; a damaged field throws
 * through them instead of being replaced. ExportReward and Parse must agree on the order of the
 * ten fields. The parts of specialData are split by "!", so they pass through the ";" split in one
 * piece.
 */
#include "player/daily_reward.h"

#include <fmt/core.h>

#include <numeric>

#include "util/delimited_text.h"

namespace PlayerManager {

// The position in this table is a task's rewardDefIDX, and the position in its limits is the
// level, which the task keeps as rewardDetail. The lists differ in length, so a level that one
// type has may not exist for another.
const std::array<BasicTaskTiers, 6> basicRewardsDefinition{{
    {DailyRewardType::COLLECT_X_COINS, {500, 1000, 2000, 5000, 10000, 25000, 100000, 500000, 1000000, 10000000}},
    {DailyRewardType::COLLECT_X_GEMS, {50, 100, 200, 500, 1000, 2500, 10000, 50000, 100000}},
    {DailyRewardType::OPEN_X_ANY_LOOTBOX, {10, 20, 50, 100, 250, 500, 1000, 5000}},
    {DailyRewardType::COLLECT_X_STARS, {10, 20, 50, 100, 250}},
    {DailyRewardType::COLLECT_X_UNIQUE_ITEMS, {10, 20, 50, 100, 250, 500}},
    {DailyRewardType::WATCH_X_REWARDED_ADS, {1, 5, 10, 20, 50, 100, 250, 500, 1000, 5000}},
}};

// Counts tiers, not types: 10 + 9 + 8 + 5 + 6 + 10 = 48. The table stands above it in the same
// file and is therefore filled first.
const std::size_t basicRewardsDefinitionCount =
    std::accumulate(basicRewardsDefinition.begin(), basicRewardsDefinition.end(), std::size_t{0},
                    [](std::size_t sum, const BasicTaskTiers& tiers) { return sum + tiers.limits.size(); });

}  // namespace PlayerManager

namespace {

// Throws rather than falling back to zero, so one unreadable number rejects the whole stored task.
template <class T>
T Field(const std::string& text) {
  if (const std::optional<T> number = DelimitedText::Parse<T>(text)) return *number;
  throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
}

template <class Enum>
std::optional<WearableSubType> SubTypeFromNumber(std::int64_t number) {
  // The range is checked before the cast, so a stored number that has no enumerator gives nothing.
  if (number < 0 || number >= std::ssize(EnumeratorNames(Enum{}))) return std::nullopt;
  return static_cast<Enum>(number);
}

}  // namespace

std::optional<std::int64_t> DailyReward::SpecialNumber(std::size_t part) const {
  const std::vector<std::string> parts = DelimitedText::Split(specialData, '!');
  return part < parts.size() ? DelimitedText::Parse<std::int64_t>(parts[part]) : std::nullopt;
}

std::optional<WearableSubType> DailyReward::SpecialSubType() const {
  const std::optional<std::int64_t> kind = SpecialNumber(0);
  // A missing second part becomes -1, which SubTypeFromNumber refuses. Parts after the second are
  // ignored, so "1!0!4" gives the same sub-type as "1!0".
  const std::int64_t number = SpecialNumber(1).value_or(-1);
  if (kind == 0) return SubTypeFromNumber<WearableHeadType>(number);
  if (kind == 1) return SubTypeFromNumber<WearableBodyType>(number);
  if (kind == 2) return SubTypeFromNumber<WearableAestheticsType>(number);
  return std::nullopt;
}

std::string DailyReward::ExportReward() const {
  // The type is written as its number, so the order of the enumerators is part of the save format:
  // inserting one in the middle would change the meaning of stored tasks.
  return fmt::format("{};{};{};{};{};{};{};{};{};{}", static_cast<int>(rewardType), StartTimeMillis,
                     taskCompletionState, taskCompletionLimit, claimed, caseID, coinsReward, gemsReward, rewardDetail,
                     specialData);
}

std::optional<DailyReward> DailyReward::Parse(std::string_view exported) {
  const std::vector<std::string> parts = DelimitedText::Split(exported, ';');
  const std::optional<int> type = DelimitedText::Parse<int>(parts[0]);
  // Fewer than ten parts or a first part that is no number means that no task is stored. Past this
  // check a bad number throws, and parts after the tenth are ignored.
  if (!type || parts.size() < 10) return std::nullopt;
  return DailyReward{.rewardType = static_cast<DailyRewardType>(*type),
                     .StartTimeMillis = TimeUtils::ConvertStringToMillis(parts[1]),
                     .taskCompletionState = Field<int>(parts[2]),
                     .taskCompletionLimit = Field<int>(parts[3]),
                     .claimed = Field<int>(parts[4]),
                     .caseID = Field<std::int64_t>(parts[5]),
                     .coinsReward = Field<int>(parts[6]),
                     .gemsReward = Field<int>(parts[7]),
                     .rewardDetail = Field<int>(parts[8]),
                     .specialData = parts[9]};
}

DailyReward DailyReward::CreateInstance(std::string_view exported, int rewardMenuPos, bool firstTasks) {
  if (const std::optional<DailyReward> stored = Parse(exported)) return *stored;
  return firstTasks ? GenerateFirst(rewardMenuPos) : GenerateRandom(rewardMenuPos);
}

DailyReward DailyReward::CreateInstanceBasic(std::string_view exported, int rewardDefIDX, int level) {
  if (const std::optional<DailyReward> stored = Parse(exported)) return *stored;
  // Reached only without a stored task; at() then throws std::out_of_range for an index outside
  // the table.
  return CreateBasicTaskByType(PlayerManager::basicRewardsDefinition.at(rewardDefIDX).type, rewardDefIDX, level);
}

DailyReward DailyReward::CreateBasicTaskByType(DailyRewardType drType, int rewardDefIDX, int level) {
  using enum DailyRewardType;
  // For rewardDefIDX 0 and level 2 the limit is 2000, which pays 2000 / 20 = 100 coins. The limits
  // in the table divide evenly by 20 for coins and by 10 for gems, so no reward is rounded down.
  const int limit = PlayerManager::basicRewardsDefinition.at(rewardDefIDX).limits.at(level);
  DailyReward task{.rewardType = drType, .taskCompletionLimit = limit, .rewardDetail = level};
  switch (drType) {
    case COLLECT_X_COINS:
      task.coinsReward = limit / 20;
      break;
    case COLLECT_X_GEMS:
      task.gemsReward = limit / 10;
      break;
    case OPEN_X_ANY_LOOTBOX:
    case COLLECT_X_STARS:
      task.coinsReward = limit;
      break;
    case COLLECT_X_UNIQUE_ITEMS:
    case WATCH_X_REWARDED_ADS:
      task.coinsReward = limit * 10;
      break;
    default:
      // Other types become enumerator 0, COLLECT_X_COINS; they keep the limit and level but pay
      // nothing.
      task.rewardType = {};
  }
  return task;
}
