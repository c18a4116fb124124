/*
 * Keeps the login calendar's progress in preferences and moves it along with the clock. Load
 * restores the state and picks a reward table, and Advance then starts a week or steps a day.
 * Changes made by Advance and MarkClaimed are written back through Store. The week's start date
 * drives the days, while the absolute start date, set once, drives the rotation of the tables.
 */
#include "rules/login_calendar.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/json_parsing.h"
#include "engine/core/log.h"
#include "platform/preferences.h"
#include "util/json_fields.h"

namespace {

constexpr char currentDaySaveKey[] = "dailyReward_CurrentDay";
constexpr char startTimeSaveKey[] = "dailyReward_StartTime";
constexpr char absoluteStartTimeSaveKey[] = "absoluteStartTimeSaveKey";
constexpr char claimedStatusSaveKey[] = "dailyReward_ClaimedStatus";
constexpr char cachedRewardJson[] = "cachedRewardJson";

constexpr int kTables = 3, kMostMissedDays = 2;
// The year 10000; beyond it a stamp is damage.
constexpr std::int64_t kLatestStampMillis = 253'402'300'800'000;

std::int64_t ReadStamp(const char* key) {
  const std::int64_t stamp = TimeUtils::ConvertStringToMillis(Preferences::GetString(key, "0"));
  RequireJson(stamp >= 0 && stamp < kLatestStampMillis, "a start time is out of range");
  return stamp;
}

}  // namespace

void LoginCalendar::Load() {
  *this = {};
  try {
    // Read first, so that damage in a later key leaves it intact and the table rotation goes on.
    absoluteStartDate_ = ReadStamp(absoluteStartTimeSaveKey);
    startDate_ = ReadStamp(startTimeSaveKey);
    currentDay_ = Preferences::GetInt(currentDaySaveKey);
    RequireJson(currentDay_ >= 0 && currentDay_ <= kDays, "the day is out of range");
    if (Preferences::HasKey(claimedStatusSaveKey))
      ReadJson(ParseJson(Preferences::GetString(claimedStatusSaveKey)), claimed_);
  } catch (const std::exception& error) {
    Log::Warning("DailyReward: the stored calendar is damaged and starts over: {}", error.what());
    // A start date of 0 is what makes the next Advance begin a week, which also clears the claims.
    startDate_ = currentDay_ = 0;
  }
  // The cached text is tested just for presence; UseTable reads the table from the content folder.
  UseTable(Preferences::GetString(cachedRewardJson).empty() ? 0 : AbsoluteDayIdx());
}

LoginCalendar::Change LoginCalendar::Advance() {
  const std::int64_t now = TimeUtils::CurrentTimeMillisUnixUtc();
  // Counts the unclaimed days among those reached: on day 4 with one claim, three are open and the
  // week starts over, whatever the clock says.
  const auto unclaimed = std::count(claimed_.begin(), claimed_.begin() + currentDay_, false);
  if (startDate_ == 0 || unclaimed > kMostMissedDays) {
    BeginWeek(now);
    Store();
    Log::Debug("DailyReward: Reset Daily Rewards Counter: {}", currentDay_);
    return Change::StartedOver;
  }
  if (TimeLeft() >= 0) return Change::None;

  // After the seventh day the new week is backdated by a day, so that the step below lands on day
  // 1 with a full 24 hours left. It must come before the increment, because BeginWeek sets the day
  // to 0.
  if (currentDay_ == kDays) BeginWeek(now - DAY_MILLIS_DURATION);
  // One step a call: after a long absence TimeLeft stays negative and the next call steps again.
  ++currentDay_;
  Store();
  Log::Debug("DailyReward: ADVANCE TO NEXT DAY: {} {}", currentDay_, TimeLeft());
  return Change::NextDay;
}

void LoginCalendar::MarkClaimed(int day) {
  // The day counts from 0, and at() throws for one outside the week.
  claimed_.at(day) = true;
  Store();
}

int LoginCalendar::AbsoluteDayIdx() const {
  if (absoluteStartDate_ == 0) return 0;
  const std::int64_t elapsed = std::max<std::int64_t>(0, TimeUtils::CurrentTimeMillisUnixUtc() - absoluteStartDate_);
  // Whole weeks choose the table: 15 days give index 2, and 21 days wrap round to 0. A clock set
  // back before the start counts as no time elapsed.
  return static_cast<int>(elapsed / DAY_MILLIS_DURATION / kDays % kTables);
}

std::int64_t LoginCalendar::TimeLeft() const {
  // On day 2 the next day is due 72 hours after the start. The result turns negative once it is
  // overdue, which is what Advance waits for.
  return startDate_ + (currentDay_ + 1) * DAY_MILLIS_DURATION - TimeUtils::CurrentTimeMillisUnixUtc();
}

void LoginCalendar::BeginWeek(std::int64_t startDate) {
  startDate_ = startDate;
  if (absoluteStartDate_ == 0) absoluteStartDate_ = startDate;
  currentDay_ = 0;
  claimed_ = {};
  UseTable(AbsoluteDayIdx());
}

void LoginCalendar::UseTable(int index) {
  const std::string file = fmt::format("data/calendar/week_{}.json", index + 1);
  try {
    const Json table = ParseJson(ReadFile(ContentFolder() / file).value_or(""));
    ReadJson(table, dailyRewardsItems);
    // Reached only when the table was read in full, so a bad file does not replace the cached
    // copy.
    Preferences::SetString(cachedRewardJson, table.dump());
  } catch (const std::exception& error) {
    Log::Error("DailyReward: {} cannot be read: {}", file, error.what());
  }
}

void LoginCalendar::Store() const {
  Preferences::SetInt(currentDaySaveKey, currentDay_);
  Preferences::SetString(startTimeSaveKey, std::to_string(startDate_));
  Preferences::SetString(absoluteStartTimeSaveKey, std::to_string(absoluteStartDate_));
  Preferences::SetString(claimedStatusSaveKey, Json(claimed_).dump());
  Preferences::Save();
}
