// The player's tasks while the game runs: loading them, advancing them and renewing them when their period ends.
// The tasks themselves are PlayerManager's `dailyRewardsCache` and `basicRewardsCache`.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "player/player_manager.h"
#include "player/shop_timers.h"

namespace PlayerManager {

constexpr std::int64_t kDailyTaskPeriodMillis = TimeUtils::ConvertHMStoMillis(23, 59, 59);
constexpr std::int64_t kSingleTaskPeriodMillis = TimeUtils::ConvertHMStoMillis(71, 59, 59);
constexpr std::int64_t kStoreResetPeriodMillis = TimeUtils::ConvertHMStoMillis(719, 59, 59);

// From the player record's texts. A task that is damaged, or names content that is gone, is logged and made anew;
// every tier of the basic tasks comes back exactly once.
std::array<DailyReward, 4> LoadDailyRewards();
std::vector<DailyReward> LoadBasicRewards();

// A new task for slot 1 to 4: a first task until the tutorial is finished, a random one afterwards.
DailyReward NewDailyTask(int slot);

inline std::array<DailyReward, 4>& GetDailyRewards() { return dailyRewardsCache; }

// Progress. These only count; the caller saves.

// Every daily and basic task of the type.
void ProcessDailyTask_Add(DailyRewardType type, int valueDelta);
// A submitted wearable, a wearable drawn from a box, or an opened box.
void ProcessDailyTask(DailyRewardType type, const WearableItem& item);
// A key attribute with its score out of 10.
void ProcessDailyTask(DailyRewardType type, EventItemAttribute attribute, float rating);
// The daily tasks with exactly this `specialData`.
void ProcessDailyTask(DailyRewardType type, std::string_view specialData);
// The daily tasks with this `rewardDetail`.
void ProcessDailyTask(DailyRewardType type, int valueDelta, int rewardDetail);
// A wearable drawn from this box.
void ProcessDailyTask(DailyRewardType type, const WearableItem& item, const WearableItem& box);

// Everything that opening a box counts for. Call it before the drawn wearable enters the closet: one that the player
// does not own yet is a unique item.
void ProcessBoxOpened(const WearableItemCase& box, const WearableItem& drawn);

// Puts the basic tasks in display order: unclaimed first, then the most advanced.
void RescanBasicTasks();
// The cached basic task of the same tier, valid until the next rescan; null when there is none.
DailyReward* FindInCache(const DailyReward& dr);
bool HasAnyUnclaimedBasicTasks();
bool HasAnyUnclaimedRewardInShop();

// Renewal. Each of these saves the player record.
void GenerateNewDailyRewards();
void GenerateNewDailySingleReward();
// Also the reward points, the shop's offer and all four tasks.
void GenerateNewDailyRewards_ResetStore();

std::int64_t GetDailyTaskRemainingMillis();
std::int64_t GetDailyTaskSingleRemainingMillis();
std::int64_t GetStoreResetRemainingMillis();

extern FloatUpdater timeLeftDel_DailyTask, timeLeftDel_DailyTaskSingle, timeLeftDel_DailyTasksCommonReset;

Task DailyTaskTimer();
Task DailyTaskSingleTimer();
Task DailyTaskCommonTimer_ResetStore();

}  // namespace PlayerManager
