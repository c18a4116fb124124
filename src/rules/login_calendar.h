// The login calendar's week: a new day every 24 hours on the UTC clock, which days were claimed, and the three reward
// tables that take turns. Its state lives in preference keys of its own, and never travels to the cloud.
#pragma once

#include <array>
#include <cstdint>

#include "data/rewards.h"

class LoginCalendar {
 public:
  static constexpr int kDays = 7;
  static constexpr std::int64_t DAY_MILLIS_DURATION = TimeUtils::kMillisPerDay;

  enum class Change { None, NextDay, StartedOver };

  // The table in use. Days are indexed from 0 everywhere but in CurrentDay.
  std::array<EventRewardsID, kDays> dailyRewardsItems;

  // A damaged state is reported, and starts over at the next Advance.
  void Load();
  // Follows the clock, by one day at most.
  Change Advance();
  void MarkClaimed(int day);

  // How many days of this week were reached, 0 to 7.
  int CurrentDay() const { return currentDay_; }
  std::int64_t StartDate() const { return startDate_; }
  const std::array<bool, kDays>& ClaimedStatus() const { return claimed_; }
  // Whose turn it is among the three tables, by the weeks since the very first start.
  int AbsoluteDayIdx() const;
  // Milliseconds until the next day.
  std::int64_t TimeLeft() const;

  bool HasAnyToday() const { return Waits(currentDay_ - 1); }
  // Yesterday's reward can still be had, for a video.
  bool HasAnyWatchAd() const { return Waits(currentDay_ - 2); }

 private:
  bool Waits(int day) const { return day >= 0 && !claimed_[day]; }
  void BeginWeek(std::int64_t startDate);
  void UseTable(int index);
  void Store() const;

  int currentDay_ = 0;
  std::int64_t startDate_ = 0, absoluteStartDate_ = 0;
  std::array<bool, kDays> claimed_{};
};
