#include "engine/text/numbers.h"

#include <gtest/gtest.h>

#include "engine/text/message.h"
#include "support/languages.h"

namespace {

// The no-break spaces that ICU's data sets between thousands and before a percent sign.
#define NBSP "\u00A0"
#define NNBSP "\u202F"

struct Written {
  const char* language;
  const char* million;   // 1000000
  const char* thousand;  // 1000, which Spanish leaves ungrouped
  const char* decimal;   // 1234.5 with two digits after the sign
  const char* percent;   // 0.67 percent
  const char* change;    // -1200 as a change
  const char* clock;     // 5 in two digits
};

class Numbers : public testing::Test {
 protected:
  TestLanguages languages_{{{"English", "{}"},
                            {"French", "{}"},
                            {"German", "{}"},
                            {"Italian", "{}"},
                            {"Spanish", "{}"},
                            {"Portuguese (Brazil)", "{}"},
                            {"Russian", "{}"},
                            {"Slovak", "{}"},
                            {"Korean", "{}"},
                            {"Arabic", R"({"Coins": "{0, plural, one {عملة واحدة} other {# عملة}}"})"}}};
};

TEST_F(Numbers, AreWrittenAsEachLanguageWritesThem) {
  const Written cases[] = {
      {"English", "1,000,000", "1,000", "1,234.50", "0.67%", "-1,200", "05"},
      {"French", "1" NNBSP "000" NNBSP "000", "1" NNBSP "000", "1" NNBSP "234,50", "0,67" NBSP "%", "-1" NNBSP "200",
       "05"},
      {"German", "1.000.000", "1.000", "1.234,50", "0,67" NBSP "%", "-1.200", "05"},
      {"Italian", "1.000.000", "1.000", "1.234,50", "0,67%", "-1.200", "05"},
      {"Spanish", "1.000.000", "1000", "1234,50", "0,67" NBSP "%", "-1200", "05"},
      {"Portuguese (Brazil)", "1.000.000", "1.000", "1.234,50", "0,67%", "-1.200", "05"},
      {"Russian", "1" NBSP "000" NBSP "000", "1" NBSP "000", "1" NBSP "234,50", "0,67" NBSP "%", "-1" NBSP "200", "05"},
      {"Slovak", "1" NBSP "000" NBSP "000", "1" NBSP "000", "1" NBSP "234,50", "0,67" NBSP "%", "-1" NBSP "200", "05"},
      {"Korean", "1,000,000", "1,000", "1,234.50", "0.67%", "-1,200", "05"},
      // Arabic's own digits, separators and percent sign; the marks keep a sign on the side where it is read first.
      {"Arabic", "١٬٠٠٠٬٠٠٠", "١٬٠٠٠", "١٬٢٣٤٫٥٠", "٠٫٦٧٪\u061C", "\u061C-١٬٢٠٠", "٠٥"},
  };
  for (const Written& expected : cases) {
    ASSERT_TRUE(Localization::SetLanguage(expected.language));
    EXPECT_EQ(Localization::FormatNumber(1'000'000), expected.million) << expected.language;
    EXPECT_EQ(Localization::FormatNumber(1'000), expected.thousand) << expected.language;
    EXPECT_EQ(Localization::FormatDecimal(1234.5, 2), expected.decimal) << expected.language;
    EXPECT_EQ(Localization::FormatPercent(0.67, 2), expected.percent) << expected.language;
    EXPECT_EQ(Localization::FormatChange(-1200), expected.change) << expected.language;
    EXPECT_EQ(Localization::FormatDigits(5, 2), expected.clock) << expected.language;
  }
}

// The formatters are kept for each language: going back and forth must not keep another language's.
TEST_F(Numbers, FollowTheLanguageAndFillMessagesAlike) {
  EXPECT_EQ(Localization::FormatPercent(100, 0), "100%");
  EXPECT_EQ(Localization::FormatChange(50), "+50");
  EXPECT_EQ(Localization::FormatChange(0), "+0");
  ASSERT_TRUE(Localization::SetLanguage("Arabic"));
  EXPECT_EQ(Localization::FormatPercent(100, 0), "١٠٠٪\u061C");
  EXPECT_EQ(Localization::Message("Coins", 1), "عملة واحدة");
  EXPECT_EQ(Localization::Message("Coins", 12'345), "١٢٬٣٤٥ عملة");
  ASSERT_TRUE(Localization::SetLanguage("English"));
  EXPECT_EQ(Localization::FormatDecimal(0.125, 1), "0.1");
  EXPECT_EQ(Localization::FormatDigits(-5, 2), "-05");
}

}  // namespace
