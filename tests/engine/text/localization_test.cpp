/*
 * Checks how terms are looked up, how a language change is announced, and how case, reversal,
 * truncation and decoding treat text beyond ASCII. The language tests share a fixture with a
 * complete English file, an Arabic one that lacks a term, and a German one that breaks off inside
 * a string.
 */
#include "engine/text/localization.h"

#include <gmock/gmock.h>

#include "engine/text/unicode.h"
#include "support/languages.h"
#include "support/log_capture.h"

namespace {

using testing::ElementsAre;

class Languages : public testing::Test {
 protected:
  TestLanguages languages_{{{"English", R"({"Play": "Play", "Shop": "Shop"})"},
                            {"Arabic", R"({"Play": "العب"})"},
                            {"German", R"({"Play": "Spie)"}}};
};

TEST_F(Languages, AMissingTermFallsBackToEnglishAndIsNoted) {
  ASSERT_TRUE(Localization::SetLanguage("Arabic"));
  EXPECT_TRUE(Localization::IsRightToLeft());
  EXPECT_EQ(Localization::Translate("Play"), "العب");
  EXPECT_EQ(Localization::Translate("Shop"), "Shop");
  EXPECT_EQ(Localization::Translate("Nowhere"), "Nowhere");
  EXPECT_EQ(Localization::Find("Optional"), std::nullopt);
  // Sorted, not in the order of asking. Find left no note of "Optional".
  EXPECT_THAT(Localization::MissingTerms(), ElementsAre("Arabic: Nowhere", "Arabic: Shop"));
}

TEST_F(Languages, OnlyARealChangeIsAnnouncedAndADamagedFileGivesEnglish) {
  LogCapture log;
  // Static, so the lambda needs no capture; set to zero by hand because it outlives a run of the
  // test.
  static int changes;
  changes = 0;
  const Subscription counting = Localization::OnLanguageChanged().Add([] { ++changes; });
  EXPECT_FALSE(Localization::SetLanguage("../languages/Arabic"));
  EXPECT_TRUE(Localization::SetLanguage("English"));
  EXPECT_EQ(changes, 0);
  // The change succeeds and is announced although the file cannot be read.
  EXPECT_TRUE(Localization::SetLanguage("German"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Localization::Translate("Play"), "Play");
  EXPECT_TRUE(log.Contains("German.json is missing or damaged"));
}

TEST(Unicode, CaseAndReversalWorkOnCharacters) {
  EXPECT_EQ(Unicode::ToUpper("ľúbivé ÿ ёлка straße 한 ÷"), "ĽÚBIVÉ Ÿ ЁЛКА STRASSE 한 ÷");
  EXPECT_EQ(Unicode::ToLower("ŽLTÁ Ÿ ЁЛКА ×"), "žltá ÿ ёлка ×");
  EXPECT_EQ(Unicode::Reverse("aя한😀"), "😀한яa");
  EXPECT_EQ(Unicode::Truncate("я한😀", 2), "я한");
  // One mark stands for the cut-off lead byte, one for the whole encoded surrogate and one for the
  // unfinished tail; the bracket survives.
  EXPECT_EQ(Unicode::Decode("a\xC3(\xED\xA0\x80\xE2\x82"), U"a\uFFFD(\uFFFD\uFFFD");
}

}  // namespace
