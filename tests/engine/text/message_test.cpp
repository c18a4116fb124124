/*
 * Checks messages built from patterns: the arguments are filled in, the plural branch follows the
 * rules of the pattern's language, and numbers are written in the current one. The fixture leaves
 * out one term in Russian and one in Arabic, and unreadable patterns are tried without it.
 */
#include "engine/text/message.h"

#include <gtest/gtest.h>

#include "support/languages.h"
#include "support/log_capture.h"

namespace {

class Messages : public testing::Test {
 protected:
  TestLanguages languages_{
      {{"English", R"({"Found": "{0} of {1}", "Shoes": "{count, plural, one {# shoe} other {# shoes}}"})"},
       {"Russian", R"({"Shoes": "{count, plural, one {# туфля} few {# туфли} other {# туфель}}"})"},
       {"Arabic", R"({"Found": "{0} من {1}"})"}}};
};

TEST_F(Messages, TakeThePluralFormAndTheNumbersOfTheCurrentLanguage) {
  EXPECT_EQ(Localization::Message("Shoes", {{"count", 1}}), "1 shoe");
  EXPECT_EQ(Localization::Message("Shoes", {{"count", 12345}}), "12,345 shoes");
  EXPECT_EQ(Localization::Message("Found", 1234, "everything"), "1,234 of everything");
  ASSERT_TRUE(Localization::SetLanguage("Russian"));
  // Russian takes "one" for 21, which ends in 1 but not in 11, and "few" for 1004, which ends in 4
  // but not in 14.
  EXPECT_EQ(Localization::Message("Shoes", {{"count", 21}}), "21 туфля");
  EXPECT_EQ(Localization::Message("Shoes", {{"count", 1004}}), "1\u00A0004 туфли");
  // A pattern read in another language is not kept for this one.
  ASSERT_TRUE(Localization::SetLanguage("Arabic"));
  // Arabic lacks this term, so the English pattern is used, with its "other" branch but Arabic
  // digits.
  EXPECT_EQ(Localization::Message("Shoes", {{"count", 2}}), "٢ shoes");
  EXPECT_EQ(Localization::Message("Found", 3, 1000), "٣ من ١٬٠٠٠");
}

TEST(MessagePatterns, SelectsWordsAndSurvivesBadPatternsAndArguments) {
  LogCapture log;
  const Localization::MessageArgument red[] = {{"gender", "f"}, {"n", 2}};
  const struct {
    const char* pattern;
    const char* shown;
  } cases[] = {
      {"{gender, select, f {roja} other {rojo}}", "roja"},
      {"{gender, select, m {rojo} other {roja}} {n, plural, one {#} other {# veces}}", "roja 2 veces"},
      {"l'été, {n}", "l'été, 2"},
      {"{missing} and {n}", "{missing} and 2"},
      {"{n, plural, one {# x}", "{n, plural, one {# x}"},
      {"{gender, select, m {rojo}}", "{gender, select, m {rojo}}"},
  };
  // An argument that is not given keeps its braces. An unclosed pattern, or a select with neither
  // a matching branch nor "other", is shown whole as it was written.
  for (const auto& [pattern, shown] : cases) EXPECT_EQ(Localization::FormatMessage(pattern, red), shown) << pattern;
  EXPECT_TRUE(log.Contains("cannot be read"));
}

}  // namespace
