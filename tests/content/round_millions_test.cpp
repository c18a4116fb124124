// A round million takes "de" (Italian "di") before its noun in French, Italian, Spanish and Portuguese, a plural form
// of its own in ICU; the coin milestones reach ten million.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/text/localization.h"
#include "engine/text/message.h"

namespace {

TEST(Counts, ARoundMillionOfCoinsTakesDe) {
  const struct {
    const char* language;
    const char* ofCoins;  // after a round million
    const char* coins;    // after any other count
  } cases[] = {
      {"French", "de pièces", "pièces"},
      {"Italian", "di monete", "monete"},
      {"Spanish", "de monedas", "monedas"},
      {"Portuguese (Brazil)", "de moedas", "moedas"},
  };
  using testing::EndsWith;
  using testing::Not;
  // After the number, a plain space or one that keeps it on the line of its noun.
  const auto after = [](const std::string& words) {
    return testing::AnyOf(EndsWith(" " + words), EndsWith("\u00A0" + words));
  };
  for (const auto& [language, ofCoins, coins] : cases) {
    ASSERT_TRUE(Localization::SetLanguage(language));
    for (const int million : {1'000'000, 10'000'000})
      EXPECT_THAT(Localization::Message("COLLECT_X_COINS", million), after(ofCoins)) << language;
    for (const int count : {500'000, 1'000'001, 2'500'000}) {
      EXPECT_THAT(Localization::Message("COLLECT_X_COINS", count), after(coins)) << language;
      EXPECT_THAT(Localization::Message("COLLECT_X_COINS", count), Not(after(ofCoins))) << language;
    }
  }
  Localization::Reset();
}

// Every count of things says it the same way, not the coins alone.
TEST(Counts, EveryRoundMillionOfThingsTakesDeInSpanishAndPortuguese) {
  const char* const counts[] = {
      "COLLECT_X_GEMS",   "COLLECT_X_STARS",          "COLLECT_X_UNIQUE_ITEMS", "FreeXcoins",
      "FreeXgems",        "OPEN_X_ANY_LOOTBOX",       "Points/Count",           "WATCH_X_REWARDED_ADS",
      "X_STARS_REQUIRED", "X_STARS_REQUIRED_TO_PLAY", "UNLOCK_AT_X_STARS"};
  using testing::HasSubstr;
  using testing::Not;
  // After the number, a plain space or one that keeps it on the line of its noun.
  const auto ofThings = testing::AnyOf(HasSubstr("000 de "), HasSubstr("000\u00A0de "));
  for (const char* language : {"Spanish", "Portuguese (Brazil)"}) {
    ASSERT_TRUE(Localization::SetLanguage(language));
    for (const char* key : counts) {
      EXPECT_THAT(Localization::Message(key, 1'000'000), ofThings) << language << " " << key;
      EXPECT_THAT(Localization::Message(key, 2'500'000), Not(ofThings)) << language << " " << key;
    }
  }
  Localization::Reset();
}

}  // namespace
