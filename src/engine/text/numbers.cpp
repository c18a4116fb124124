/*
 * Writes numbers through ICU formatters that are kept for the current locale. Current rebuilds the
 * basic ones when the locale changes, and Formatter derives the others from them on first use, one
 * for each kind and digit count. The public functions pick a formatter, run it through Written,
 * and fall back on std::to_string if ICU fails.
 */
#include "engine/text/numbers.h"

#include <unicode/numberformatter.h>

#include <algorithm>
#include <array>
#include <optional>

#include "engine/text/localization.h"

namespace Localization {
namespace {

namespace number = icu::number;

// Digits after the decimal sign, or filled on a clock; more are not asked for.
constexpr int kMostDigits = 6;

// Built once for each language and kept, since the top bar and the lists write numbers every frame.
struct Formatters {
  std::string locale;
  number::LocalizedNumberFormatter whole, signed_, ungrouped;
  // By the digits after the decimal sign, or the digits filled on a clock.
  std::array<std::optional<number::LocalizedNumberFormatter>, kMostDigits + 1> decimals, percents, clocks;
};

Formatters& Current() {
  thread_local Formatters formatters;
  if (formatters.locale != CurrentLocale()) {
    formatters.locale = CurrentLocale();
    const auto base = number::NumberFormatter::withLocale(icu::Locale(formatters.locale.c_str()));
    formatters.whole = base.precision(number::Precision::integer());
    formatters.signed_ = formatters.whole.sign(UNUM_SIGN_ALWAYS);
    formatters.ungrouped = base.grouping(UNUM_GROUPING_OFF);
    // These must be emptied with the change of locale, or Formatter would go on giving those of
    // the former one. The set is kept for each thread, so no lock is needed.
    formatters.decimals = formatters.percents = formatters.clocks = {};
  }
  return formatters;
}

template <class Value>
std::optional<std::string> Written(const number::LocalizedNumberFormatter& formatter, Value value) {
  UErrorCode status = U_ZERO_ERROR;
  // Integers are not passed as doubles, which could lose the last digits of one above 2^53.
  const number::FormattedNumber formatted = [&] {
    if constexpr (std::is_floating_point_v<Value>)
      return formatter.formatDouble(value, status);
    else
      return formatter.formatInt(value, status);
  }();
  const icu::UnicodeString text = formatted.toString(status);
  // One check is enough, since ICU calls do nothing once the status is a failure.
  if (U_FAILURE(status)) return std::nullopt;
  std::string utf8;
  return text.toUTF8String(utf8);
}

enum class Kind { Decimal, Percent, Clock };

const number::LocalizedNumberFormatter& Formatter(Kind kind, int asked) {
  Formatters& all = Current();
  // This also keeps the index inside the array: 9 digits use slot 6, and a clock asked for 0 uses
  // slot 1.
  const int digits = std::clamp(asked, kind == Kind::Clock ? 1 : 0, kMostDigits);
  auto& kept = kind == Kind::Decimal ? all.decimals : kind == Kind::Percent ? all.percents : all.clocks;
  auto& formatter = kept[digits];
  if (formatter) return *formatter;
  const auto fraction = number::Precision::fixedFraction(digits);
  if (kind == Kind::Decimal) formatter = all.whole.precision(fraction);
  // The unit adds the sign but does not multiply by 100.
  if (kind == Kind::Percent) formatter = all.whole.precision(fraction).unit(icu::NoUnit::percent());
  // The width is a minimum: with two digits, 5 gives "05" and 123 stays "123".
  if (kind == Kind::Clock) formatter = all.ungrouped.integerWidth(number::IntegerWidth::zeroFillTo(digits));
  return *formatter;
}

}  // namespace

std::string FormatNumber(std::int64_t value) { return Written(Current().whole, value).value_or(std::to_string(value)); }

std::string FormatChange(std::int64_t value) {
  return Written(Current().signed_, value).value_or(std::to_string(value));
}

std::string FormatDecimal(double value, int fractionDigits) {
  return Written(Formatter(Kind::Decimal, fractionDigits), value).value_or(std::to_string(value));
}

std::string FormatPercent(double percent, int fractionDigits) {
  return Written(Formatter(Kind::Percent, fractionDigits), percent).value_or(std::to_string(percent) + "%");
}

std::string FormatDigits(std::int64_t value, int digits) {
  return Written(Formatter(Kind::Clock, digits), value).value_or(std::to_string(value));
}

}  // namespace Localization
