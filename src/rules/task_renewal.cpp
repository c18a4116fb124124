/*
 * Replaces the daily tasks when their time runs out. Three periodic timers compare the time left
 * with a small margin, call the matching generator when it is due, and pass the time left on to
 * their listeners. Slots 1 to 3 are renewed together, slot 4 has a longer period of its own, and
 * the store reset renews all four.
 */
#include "engine/scene/task.h"
#include "player/live_forms.h"
#include "rules/tasks.h"

namespace PlayerManager {
namespace {

// Slots count from 1 and the cache from 0, so this slot is index 3, the one that `back()` reads.
constexpr int kSingleTaskSlot = 4;
constexpr std::int64_t kRenewalMarginMillis = 1000;

void RenewSlots(int first, int last) {
  for (int slot = first; slot <= last; ++slot) dailyRewardsCache[slot - 1] = NewDailyTask(slot);
  // Exported and saved once, after the whole range has been replaced.
  ExportLiveForms();
  SaveInternal();
}

// Right after a cloud merge the cached tasks are no longer the player's, so nothing is renewed until they are reloaded.
bool IsDue(std::int64_t remainingMillis) { return liveFormsCurrent && remainingMillis <= kRenewalMarginMillis; }

}  // namespace

FloatUpdater timeLeftDel_DailyTask, timeLeftDel_DailyTaskSingle, timeLeftDel_DailyTasksCommonReset;

void GenerateNewDailyRewards() { RenewSlots(1, kSingleTaskSlot - 1); }

void GenerateNewDailySingleReward() { RenewSlots(kSingleTaskSlot, kSingleTaskSlot); }

void GenerateNewDailyRewards_ResetStore() {
  // RenewSlots ends with the save, so the new start time, the points and the offer have to be set
  // before it.
  Data.dailyRewardsCommonStartTimer = TimeUtils::CurrentTimeMillis();
  Data.rewardPoints = 0;
  rewardShopInstanceTemp.CreateNewInstance();
  RenewSlots(1, kSingleTaskSlot);
}

std::int64_t GetDailyTaskRemainingMillis() {
  // The first task's start time stands for slots 1 to 3, which GenerateNewDailyRewards replaces
  // together.
  return TimeUtils::RemainingMillis(dailyRewardsCache.front().StartTimeMillis, kDailyTaskPeriodMillis);
}

std::int64_t GetDailyTaskSingleRemainingMillis() {
  return TimeUtils::RemainingMillis(dailyRewardsCache.back().StartTimeMillis, kSingleTaskPeriodMillis);
}

std::int64_t GetStoreResetRemainingMillis() {
  return TimeUtils::RemainingMillis(Data.dailyRewardsCommonStartTimer, kStoreResetPeriodMillis);
}

Task DailyTaskTimer() {
  return PeriodicTimer([] {
    if (IsDue(GetDailyTaskRemainingMillis())) GenerateNewDailyRewards();
    // The time is read again, so that after a renewal the listeners get the new period and not the
    // last second of the old one.
    TellTimeLeft(timeLeftDel_DailyTask, GetDailyTaskRemainingMillis());
  });
}

Task DailyTaskSingleTimer() {
  return PeriodicTimer([] {
    if (IsDue(GetDailyTaskSingleRemainingMillis())) GenerateNewDailySingleReward();
    TellTimeLeft(timeLeftDel_DailyTaskSingle, GetDailyTaskSingleRemainingMillis());
  });
}

Task DailyTaskCommonTimer_ResetStore() {
  return PeriodicTimer([] {
    const std::int64_t remainingMillis = GetStoreResetRemainingMillis();
    TellTimeLeft(timeLeftDel_DailyTasksCommonReset, remainingMillis);
    if (IsDue(remainingMillis)) GenerateNewDailyRewards_ResetStore();
  });
}

}  // namespace PlayerManager
