// The game's three clocks and the texts of its countdowns. A stamp is only ever compared with the clock that made it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace TimeUtils {

constexpr std::int64_t kMillisPerSecond = 1000;
constexpr std::int64_t kMillisPerMinute = 60 * kMillisPerSecond;
constexpr std::int64_t kMillisPerHour = 60 * kMillisPerMinute;
constexpr std::int64_t kMillisPerDay = 24 * kMillisPerHour;
// From 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochStartMillis = 62'135'596'800'000;

// Local time since 0001-01-01: task and shop stamps, record IDs.
std::int64_t CurrentTimeMillis();
// Local time since 1970: the happy hour.
std::int64_t CurrentTimeMillisUnix();
// True Unix time: the login calendar, sales, the arena.
std::int64_t CurrentTimeMillisUnixUtc();

// What is left of a period that began at a CurrentTimeMillis stamp; 0 or less once it is over.
std::int64_t RemainingMillis(std::int64_t startMillis, std::int64_t periodMillis);

// "23:59:59"; from a whole day on "3 Days", unless the hours are forced. A countdown that ends a phrase
// ("Resets in 2 days") names its days with daysTerm, as some languages decline them there.
std::string ConvertMillisToStringHMS(std::int64_t timeInMillis, bool forceHourFormat = false,
                                     std::string_view daysTerm = "Countdown/Days");
// "62:03".
std::string ConvertMillisToStringMS(std::int64_t timeInMillis);

// Throws std::invalid_argument for anything but a decimal 64-bit integer.
std::int64_t ConvertStringToMillis(std::string_view millisInText);

constexpr std::int64_t ConvertHMStoMillis(int h, int m, int s) {
  return h * kMillisPerHour + m * kMillisPerMinute + s * kMillisPerSecond;
}

// Unix time in milliseconds of a date, in ISO 8601 or in the device's regional order, with an optional time of day;
// without a zone it is local time. Throws std::invalid_argument for any other text.
std::int64_t FromDateTimeUnix(std::string_view dateTimeString);

// Reads the device's time zone, which is all that the date routines need here.
void CultureFix();

}  // namespace TimeUtils
