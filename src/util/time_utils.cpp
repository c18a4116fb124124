/*
 * Reads the clocks and writes countdowns. The two local clocks add the zone's offset to UTC, and
 * the one since year 1 adds a fixed shift on top. The hours format hands its remainder to the
 * minutes format, so the two agree on minutes and seconds.
 */
#include "util/time_utils.h"

#include <ctime>
#include <stdexcept>

#include "engine/core/saturate.h"
#include "engine/text/message.h"
#include "engine/text/numbers.h"
#include "platform/wall_clock.h"
#include "util/delimited_text.h"

namespace TimeUtils {
namespace {

// In the digits of the language, as every number the player reads.
std::string TwoDigits(std::int64_t value) { return Localization::FormatDigits(value, 2); }

}  // namespace

std::int64_t CurrentTimeMillis() { return CurrentTimeMillisUnix() + kEpochStartMillis; }

std::int64_t CurrentTimeMillisUnix() {
  // One reading serves both the time and the lookup of its offset.
  const std::int64_t now = WallClock::NowUtcMillis();
  return now + WallClock::UtcOffsetMillis(now);
}

std::int64_t CurrentTimeMillisUnixUtc() { return WallClock::NowUtcMillis(); }

std::int64_t RemainingMillis(std::int64_t startMillis, std::int64_t periodMillis) {
  // With start 1,000, period 500 and the clock at 1,200 this is 1,000 - 700 = 300.
  return SaturatingAdd(startMillis, periodMillis - CurrentTimeMillis());
}

std::string ConvertMillisToStringHMS(std::int64_t timeInMillis, bool forceHourFormat, std::string_view daysTerm) {
  if (timeInMillis >= kMillisPerDay && !forceHourFormat) {
    const std::int64_t days = timeInMillis / kMillisPerDay;
    return Localization::Message(daysTerm, days);
  }
  // Hours do not wrap at a day: 90,061,000 gives 25, 01 and 01 when forced.
  return TwoDigits(timeInMillis / kMillisPerHour) + ":" + ConvertMillisToStringMS(timeInMillis % kMillisPerHour);
}

std::string ConvertMillisToStringMS(std::int64_t timeInMillis) {
  return TwoDigits(timeInMillis / kMillisPerMinute) + ":" + TwoDigits(timeInMillis / kMillisPerSecond % 60);
}

std::int64_t ConvertStringToMillis(std::string_view millisInText) {
  if (const auto millis = DelimitedText::Parse<std::int64_t>(millisInText)) return *millis;
  throw std::invalid_argument("CONVERT STRING TO MILLIS FAIL!!!");
}

void CultureFix() { tzset(); }

}  // namespace TimeUtils
