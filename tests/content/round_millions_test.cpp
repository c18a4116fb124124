// A round million takes "de" (Italian "di") before its noun in French, Italian, Spanish and Portuguese, a plural form of
// its own in ICU; the coin milestones reach ten million.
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
      {"French", " de pièces", " pièces"},
      {"Italian", " di monete", " monete"},
      {"Spanish", " de monedas", " monedas"},
      {"Portuguese (Brazil)", " de moedas", " moedas"},
  };
  using testing::EndsWith;
  using testing::Not;
  for (const auto& [language, ofCoins, coins] : cases) {
    ASSERT_TRUE(Localization::SetLanguage(language));
    for (const int million : {1'000'000, 10'000'000})
      EXPECT_THAT(Localization::Message("COLLECT_X_COINS", million), EndsWith(ofCoins)) << language;
    for (const int count : {500'000, 1'000'001, 2'500'000}) {
      EXPECT_THAT(Localization::Message("COLLECT_X_COINS", count), EndsWith(coins)) << language;
      EXPECT_THAT(Localization::Message("COLLECT_X_COINS", count), Not(EndsWith(ofCoins))) << language;
    }
  }
  Localization::Reset();
}

}  // namespace
