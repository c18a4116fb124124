/*
 * Turns a date's text into Unix milliseconds. FromDateTimeUnix first rewrites a regional date to
 * ISO order, then passes one DateReader through ReadDate, ReadTimeOfDay and ReadOffset in the
 * order of the text. The reader is the state they share: each takes its characters off the front,
 * so the calls cannot change places. Whatever does not fit throws from Require, and so does text
 * left over at the end.
 */
#include <fmt/core.h>
#include <langinfo.h>

#include <chrono>
#include <clocale>
#include <ctime>
#include <optional>
#include <stdexcept>

#include "platform/wall_clock.h"
#include "util/time_utils.h"

namespace TimeUtils {
namespace {

// Walks over a date's text and throws where it is not as expected.
class DateReader {
 public:
  explicit DateReader(std::string_view text) : whole_(text), rest_(text) {
    while (Accept(" \t\r\n")) {
    }
    rest_ = rest_.substr(0, rest_.find_last_not_of(" \t\r\n") + 1);
  }

  bool AtEnd() const { return rest_.empty(); }
  bool AtDigit() const { return !AtEnd() && rest_[0] >= '0' && rest_[0] <= '9'; }

  // Takes one character if it is among those given and otherwise leaves the text untouched, so
  // optional separators need no test at the caller.
  bool Accept(std::string_view anyOf) {
    if (AtEnd() || anyOf.find(rest_[0]) == anyOf.npos) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // Takes exactly this many digits and checks only the upper bound; a month or day of 00 is left
  // to the check on the whole date.
  int Digits(int count, int max) {
    int value = 0;
    for (; count > 0; --count, rest_.remove_prefix(1)) {
      Require(AtDigit());
      value = value * 10 + (rest_[0] - '0');
    }
    Require(value <= max);
    return value;
  }

  void Require(bool condition) const {
    if (!condition) throw std::invalid_argument(fmt::format("\"{}\" is not a date and time", whole_));
  }

 private:
  std::string_view whole_, rest_;
};

// Rewrites a date in the device's regional order, as "12/31/2030" or "31.12.2030", to "2030-12-31".
std::string WithIsoDate(std::string text) {
  const locale_t regional = newlocale(LC_TIME_MASK, "", nullptr);
  std::string format = regional ? nl_langinfo_l(D_FMT, regional) : "%m/%d/%Y";
  if (regional) freelocale(regional);
  // With a two-digit year in the format, "12/31/2030" would read as 2020 and leave "30" behind.
  if (const size_t shortYear = format.find("%y"); shortYear != format.npos) format[shortYear + 1] = 'Y';
  std::tm date{};
  const char* rest = strptime(text.c_str(), format.c_str(), &date);
  if (!rest) return text;
  return fmt::format("{}-{:02}-{:02}{}", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, rest);
}

std::int64_t ReadDate(DateReader& in) {
  using namespace std::chrono;
  const year y(in.Digits(4, 9999));
  in.Accept("-/");
  const month m(in.Digits(2, 12));
  in.Accept("-/");
  const year_month_day date(y, m, day(in.Digits(2, 31)));
  in.Require(date.ok());
  return sys_days(date).time_since_epoch().count() * kMillisPerDay;
}

std::int64_t ReadTimeOfDay(DateReader& in) {
  std::int64_t millis = in.Digits(2, 23) * kMillisPerHour;
  in.Accept(":");
  millis += in.Digits(2, 59) * kMillisPerMinute;
  if (!in.Accept(":") && !in.AtDigit()) return millis;
  millis += in.Digits(2, 59) * kMillisPerSecond;
  if (in.Accept(".,")) {
    in.Require(in.AtDigit());
    // ".25" adds 200 and 50; from the fourth digit on the unit is 0, so finer digits are read and
    // dropped.
    for (std::int64_t unit = 100; in.AtDigit(); unit /= 10) millis += in.Digits(1, 9) * unit;
  }
  return millis;
}

// Nullopt differs from an offset of 0: the first means local time, the second UTC. "-0530" gives
// -19,800,000.
std::optional<std::int64_t> ReadOffset(DateReader& in) {
  in.Accept(" ");
  if (in.AtEnd()) return std::nullopt;
  if (in.Accept("Zz")) return 0;
  const bool west = in.Accept("-");
  in.Require(west || in.Accept("+"));
  std::int64_t millis = in.Digits(2, 14) * kMillisPerHour;
  if (in.Accept(":") || in.AtDigit()) millis += in.Digits(2, 59) * kMillisPerMinute;
  return west ? -millis : millis;
}

}  // namespace

std::int64_t FromDateTimeUnix(std::string_view dateTimeString) {
  const std::string text = WithIsoDate(std::string(dateTimeString));
  DateReader in(text);
  std::int64_t millis = ReadDate(in);
  if (in.Accept("Tt ")) millis += ReadTimeOfDay(in);
  const std::optional<std::int64_t> offset = ReadOffset(in);
  in.Require(in.AtEnd());
  if (offset) return millis - *offset;
  // The offset depends on the instant, which the first guess finds closely enough around a change to summer time.
  return millis - WallClock::UtcOffsetMillis(millis - WallClock::UtcOffsetMillis(millis));
}

}  // namespace TimeUtils
