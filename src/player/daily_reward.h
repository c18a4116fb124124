// A task: one of the four daily ("live") tasks, which pay reward points, or a tier of the long-term ("basic") tasks,
// which pay coins or gems.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/items.h"

// The names are also the terms of the tasks' titles. The comments give `specialData`, where a sub-type is written as
// its kind (0 head, 1 body, 2 aesthetics), "!" and its number.
enum class DailyRewardType {
  COLLECT_X_COINS,
  COLLECT_X_GEMS,
  OPEN_X_ANY_LOOTBOX,
  COLLECT_X_STARS,
  COLLECT_X_UNIQUE_ITEMS,
  WATCH_X_REWARDED_ADS,
  LIVE_OPEN_X_NAME_BOX,      // box ID
  LIVE_GET_X_TYPE_FROM_BOX,  // sub-type
  LIVE_WATCH_AD,
  LIVE_SUBMIT_OUTFIT_WITH_X_TYPE,          // sub-type
  LIVE_SUBMIT_X_TYPE_WITH_Y_COLOR,         // sub-type!colour ID
  LIVE_GET_AT_LEAST_X_RATING_FROM_ATTRIB,  // score!attribute
  LIVE_GET_X_STARS_FROM_Y_EVENT,           // stars!city ID!event ID
  LIVE_GET_X_ITEM_FROM_Y_BOX,              // box ID!wearable ID
  LIVE_GET_X_RARITY_FROM_Y_BOX,            // box ID!ID of a wearable of that rarity
  LIVE_OPEN_BONUS_BOX,
  LIVE_CLAIM_FREE_COINS,
  LIVE_CLAIM_FREE_GEMS,
};
constexpr auto EnumeratorNames(DailyRewardType) {
  return std::array{"COLLECT_X_COINS",
                    "COLLECT_X_GEMS",
                    "OPEN_X_ANY_LOOTBOX",
                    "COLLECT_X_STARS",
                    "COLLECT_X_UNIQUE_ITEMS",
                    "WATCH_X_REWARDED_ADS",
                    "LIVE_OPEN_X_NAME_BOX",
                    "LIVE_GET_X_TYPE_FROM_BOX",
                    "LIVE_WATCH_AD",
                    "LIVE_SUBMIT_OUTFIT_WITH_X_TYPE",
                    "LIVE_SUBMIT_X_TYPE_WITH_Y_COLOR",
                    "LIVE_GET_AT_LEAST_X_RATING_FROM_ATTRIB",
                    "LIVE_GET_X_STARS_FROM_Y_EVENT",
                    "LIVE_GET_X_ITEM_FROM_Y_BOX",
                    "LIVE_GET_X_RARITY_FROM_Y_BOX",
                    "LIVE_OPEN_BONUS_BOX",
                    "LIVE_CLAIM_FREE_COINS",
                    "LIVE_CLAIM_FREE_GEMS"};
}

struct DailyReward {
  DailyRewardType rewardType = DailyRewardType::COLLECT_X_COINS;
  std::int64_t StartTimeMillis = TimeUtils::CurrentTimeMillis();
  int taskCompletionState = 0;  // May pass the limit.
  int taskCompletionLimit = 1;
  int claimed = 0;
  std::int64_t caseID = -1;
  int coinsReward = 0;
  int gemsReward = 0;
  int rewardDetail = -1;  // A basic task's level.
  std::string specialData;

  bool IsLive() const { return rewardType >= DailyRewardType::LIVE_OPEN_X_NAME_BOX; }
  bool IsComplete() const { return taskCompletionState >= taskCompletionLimit; }

  // One part of `specialData`; nothing when it is missing or not a number.
  std::optional<std::int64_t> SpecialNumber(std::size_t part) const;
  // The sub-type that `specialData` begins with.
  std::optional<WearableSubType> SpecialSubType() const;

  // The ten fields joined by ";".
  std::string ExportReward() const;
  // Nothing for a text that is not a stored task; throws std::invalid_argument for one with a damaged field.
  static std::optional<DailyReward> Parse(std::string_view exported);

  // The stored task, or a new one where the text is none. Slots count from 1.
  static DailyReward CreateInstance(std::string_view exported, int rewardMenuPos, bool firstTasks);
  static DailyReward CreateInstanceBasic(std::string_view exported, int rewardDefIDX, int level);

  // A new player's fixed tasks.
  static DailyReward GenerateFirst(int rewardMenuPos);
  // Throws std::out_of_range when the task needs a box and none that holds anything is unlocked.
  static DailyReward GenerateRandom(int rewardMenuPos);
  static DailyReward CreateBasicTaskByType(DailyRewardType drType, int rewardDefIDX, int level);
};

namespace PlayerManager {

struct BasicTaskTiers {
  DailyRewardType type;
  std::vector<int> limits;  // By level.
};
extern const std::array<BasicTaskTiers, 6> basicRewardsDefinition;
extern const std::size_t basicRewardsDefinitionCount;

}  // namespace PlayerManager
