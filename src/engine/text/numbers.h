// Numbers as the current language writes them, by ICU's number formatting: its digits, its grouping of thousands, its
// decimal sign and the place of its percent sign. Every number that the player reads is written through here, and the
// messages write theirs so too.
#pragma once

#include <cstdint>
#include <string>

namespace Localization {

// "1,000,000", "1 000 000", "1.000.000", "١٬٠٠٠٬٠٠٠".
std::string FormatNumber(std::int64_t value);
// Signed always, for a gain or a loss: "+50", "+0", "-1,200".
std::string FormatChange(std::int64_t value);
// With that many digits after the decimal sign, up to six: "1,234.50", "1 234,50".
std::string FormatDecimal(double value, int fractionDigits);
// A value already in percent, 0.67 for 0.67 percent: "0.67%", "0,67 %", "٠٫٦٧٪".
std::string FormatPercent(double percent, int fractionDigits);
// Ungrouped and filled with zeros to that many digits (one to six), as on a clock: "05", "٠٥".
std::string FormatDigits(std::int64_t value, int digits);

}  // namespace Localization
