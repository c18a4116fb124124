/*
 * Tests the tables of stems, then the shipped descriptions against them, and last the check itself
 * on made-up texts. The first two load the catalogue and go through every language, setting it
 * before they translate or compare, since both depend on it. Problems are gathered under the
 * language's name and turned into failures afterwards, so one run shows them all. Each test ends
 * by resetting the localization for those that follow.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/style_words.h"
#include "engine/core/files.h"
#include "engine/text/localization.h"

namespace {

std::vector<EventItemAttribute> KeysOf(const EventItem& event) {
  return {event.keyAttribute1, event.keyAttribute2, event.keyAttribute3};
}

// Reads the loaded cities, so the catalogue must be loaded first. The set keeps a tag that many
// shows ask for from being reported more than once.
std::set<EventItemAttribute> KeysOfAllShows() {
  std::set<EventItemAttribute> keys;
  for (const CampaignItem* city : DataManager::loadedCampaignItems)
    for (const EventItem& event : city->events)
      for (const EventItemAttribute key : KeysOf(event)) keys.insert(key);
  return keys;
}

// Each shipped language has a table with a line for every tag that a show asks for, and the tag's own word passes it.
TEST(StyleWords, EachLanguageHasATableForEveryTag) {
  DataManager::LoadDataAtOnce();
  for (const std::string& language : Localization::Languages()) {
    const std::optional<std::string> table = ReadFile(StyleStemsFile(language));
    // A missing table costs only its own language: the failure is noted and the loop goes on,
    // whereas a failed ASSERT_TRUE would end the test.
    if (!table) {
      ADD_FAILURE() << language << ": has no table of style stems, " << StyleStemsFile(language).filename();
      continue;
    }
    ASSERT_TRUE(Localization::SetLanguage(language));
    const StyleStems stems = ParseStyleStems(*table);
    Problems problems;
    for (const EventItemAttribute key : KeysOfAllShows()) {
      const std::string tag = EnumName(key);
      // The tag must be known to be in the table before stems.at below, which throws for a missing
      // key.
      if (!problems.Require(stems.contains(tag), language, "its table has no line for " + tag)) continue;
      // If even the tag's own word had no stem in it, the table would refuse the plainest
      // colouring of a description.
      const std::string tagWord = Localization::Translate("Attrib_" + tag);
      problems.Require(IsFormOf(tagWord, stems.at(tag)), language + ", Attrib_" + tag,
                       "the tag's own word \"" + tagWord + "\" contains none of its stems");
    }
    for (const std::string& problem : problems.lines) ADD_FAILURE() << problem;
  }
  Localization::Reset();
}

TEST(StyleWords, EveryColouredWordIsAFormOfItsTag) {
  DataManager::LoadDataAtOnce();
  Problems problems;
  for (const std::string& language : Localization::Languages()) {
    const std::optional<std::string> table = ReadFile(StyleStemsFile(language));
    if (!table) continue;  // The test above names it.
    ASSERT_TRUE(Localization::SetLanguage(language));
    const StyleStems stems = ParseStyleStems(*table);
    // The description in the record is a term, translated here into the language set above. The
    // term also goes into the problem's name, so that the line can be found in the language file.
    for (const CampaignItem* city : DataManager::loadedCampaignItems)
      for (const EventItem& event : city->events)
        CheckStyleWords(problems, language + ", " + event.eventDescription,
                        Localization::Translate(event.eventDescription), KeysOf(event), stems);
  }
  Localization::Reset();
  for (const std::string& problem : problems.lines) ADD_FAILURE() << problem;
}

// An empty list of problems means that the text must pass without any.
struct Case {
  const char* language;
  std::string description;
  std::vector<EventItemAttribute> keys;
  std::vector<std::string> problems;  // Each a part of one problem, in order.
};

// The check on descriptions made for it: articles, compounds and capitals pass; another word, a word that only shares
// its root, and a word coloured from its middle do not.
TEST(StyleWords, RefusesAColouredWordThatIsNotAFormOfItsTag) {
  using enum EventItemAttribute;
  // The small table also tries the parser: a line that is all comment, a comment after stems and
  // an empty line must leave just three tags.
  const StyleStems stems = ParseStyleStems(
      "# tag, then its stems\n"
      "FANCY fancy 화려 فاخر\n"
      "CUTE cute 러블리 لطيف  # a comment after the stems\n"
      "\n"
      "SPECIAL special\n");
  // The Arabic "الفاخرة" passes because "فاخر" stands inside it, between article and ending.
  // "الألطف" has the same root as "لطيف" but not its letters in a row, so it is refused.
  const Case cases[] = {
      {"English", "A fancy gown and cute shoes.", {FANCY, CUTE}, {}},
      {"English", "<attr=FANCY>Fancy</attr> frills, <attr=CUTE>so cute</attr>!", {FANCY, CUTE}, {}},
      {"English", "Be especially fancy, and special.", {SPECIAL}, {"the SPECIAL word \"specially\" is coloured inside"}},
      {"Korean", "<attr=FANCY>화려하고</attr> <attr=CUTE>귀여운</attr> 룩", {FANCY, CUTE},
       {"Korean, show: the CUTE word \"귀여운\" is not a form of its tag \"러블리\""}},
      {"Arabic", "فستان <attr=FANCY>الفاخرة</attr> والزهرة <attr=CUTE>الألطف</attr>", {FANCY, CUTE},
       {"the CUTE word \"الألطف\" is not a form of its tag \"لطيف\""}},
      // A tag without a line in the table accepts nothing.
      {"Korean", "<attr=COOL>시크한</attr> 부츠", {COOL}, {"the COOL word \"시크한\" is not a form"}},
  };
  for (const Case& test : cases) {
    ASSERT_TRUE(Localization::SetLanguage(test.language));
    Problems problems;
    CheckStyleWords(problems, std::string(test.language) + ", show", test.description, test.keys, stems);
    std::vector<testing::Matcher<std::string>> expected;
    for (const std::string& part : test.problems) expected.push_back(testing::HasSubstr(part));
    // Stricter than a search for each message: the number of problems and their order must match
    // too, so an extra problem fails the case.
    EXPECT_THAT(problems.lines, testing::ElementsAreArray(expected)) << test.description;
  }
  Localization::Reset();
}

}  // namespace
