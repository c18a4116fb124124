/*
 * Runs the content check on the shipped content, where a single problem fails the test, and on
 * damaged copies, where it must name the damage. The fixture builds a copy and points the global
 * content folder at it; a test breaks single values with Set, and ExpectProblems then loads
 * everything anew and looks for the messages. The destructor points the folder back, so later
 * tests see the shipped content.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "content/content_check.h"
#include "engine/core/files.h"
#include "support/folders.h"
#include "support/log_capture.h"

namespace fs = std::filesystem;

TEST(Content, ShippedContentIsSound) {
  for (const std::string& problem : CheckContent()) ADD_FAILURE() << problem;
}

// A copy of the baked content, whose German is a copy of its English, that a test may damage.
class DamagedContent : public testing::Test {
 protected:
  DamagedContent() {
    // Links are enough for the folders that no test writes to. The records and data must be real
    // copies, or Set would write through into the shipped files.
    for (const char* folder : {"sprites", "fonts"})
      fs::create_directory_symlink(shipped_ / folder, copy_.Path() / folder);
    for (const char* folder : {"records", "data"})
      fs::copy(shipped_ / folder, copy_.Path() / folder, fs::copy_options::recursive);
    fs::create_directory(copy_.Path() / "languages");
    for (const char* file : {"languages/English.json", "languages/German.json"})
      fs::copy(shipped_ / "languages/English.json", copy_.Path() / file);
    // Comes last, once the copy is complete. From here on, CheckContent reads the copy.
    SetContentFolder(copy_.Path());
  }
  ~DamagedContent() override { SetContentFolder(shipped_); }

  // The file must exist in the copy and hold valid JSON. The pointer may name a new key of an
  // object, which is then added, and "~1" in it stands for a slash: "/Countdown~1Days" is the term
  // "Countdown/Days".
  void Set(const std::string& file, const std::string& pointer, const Json& value) {
    Json json = Json::parse(*ReadFile(copy_.Path() / file));
    json[Json::json_pointer(pointer)] = value;
    // The stream is a temporary, so the file is written out and closed by the end of this line,
    // before any check reads it.
    std::ofstream(copy_.Path() / file) << json;
  }

  // Each text needs to be part of some problem, in any order. Further problems do not fail the
  // test, since one damaged value often breaks several rules.
  void ExpectProblems(const std::vector<std::string>& expected) {
    LogCapture quiet;
    const std::vector<std::string> problems = CheckContent();
    for (const std::string& problem : expected) EXPECT_THAT(problems, testing::Contains(testing::HasSubstr(problem)));
  }

 private:
  // Set before the constructor's body runs, so it still holds the folder that was in use before
  // the copy.
  const fs::path shipped_ = ContentFolder();
  TempFolder copy_;
};

TEST_F(DamagedContent, NamesEachBrokenRecordAndTheReason) {
  const std::string paris = "records/Campaigns/paris.json";
  // CheckCities lets the second event need up to 3 stars, so this one has to be caught by the
  // tutorial's rule.
  Set(paris, "/events/1/unlockedAtStars", 1);
  Set(paris, "/events/2/fashionTips_WearableItems/0", 4242);
  Set(paris, "/events/3/recommendedKeywords", "Spacesuit");
  Set(paris, "/events/4/ID", 63723419504045);
  // A collection of one, where nine are needed.
  Set("records/Campaigns/tokyo.json", "/collectionItems", {63724371653872});
  Set("records/Campaigns/london.json", "/unlockedAtStars", 61);
  Set("records/Cases/starter.json", "/caseItems", {63724371653872, 63724371946341});
  // These add up to 0.955, and 0.045 is 4.5 percent, so this one edit breaks both the rule on
  // whole percents and the one on the sum.
  Set("records/Cases/street.json", "/probabilityPerRarity", {0.5, 0.2, 0.1, 0.1, 0.045, 0.01});
  Set("records/Cases/gala.json", "/sprites/1/spritePath", "boxes/lost");
  Set("records/Wearables/Hats/left_bank_beret.json", "/0/ID", 63724371653872);
  Set("records/CaseShopSetting.json", "/price/6", 5000);
  Set("records/RewardShopSetting.json", "/pointsPerLevel/8", 121);
  Set("data/calendar/week_2.json", "/6/lootboxItemsID", {77});
  // One item costs too little to pass kFreeOutfitCoins, so the outfit counts as free.
  Set("data/server/outfits.json", "/outfits/0/items", {63724371653872});
  ExpectProblems(
      {"tutorial: the second event must be open",
       "paris.json: \"Paris\": fashionTips_WearableItems: nothing of that kind has the ID 4242",
       "Paris, Left Bank Café: needs a dress or else a top and a bottom",
       "Paris, Flower Market Stroll: no tip meets the recommendation",
       "Paris, Interview at the Atelier: its ID is taken", "Tokyo: its collection needs nine different items",
       "London: needs more stars than the cities before give", "Starter Box: has too few items for its four cards",
       "Starter Box: has a chance but no item of COMMON", "Street Box: the chance of MAJESTIC is not a whole percent",
       "Street Box: the chances sum to", "Gala Box: there is no sprite boxes/lost",
       "\"Red Left Bank Beret\": has the ID of", "give enough coins for the starter box",
       "RewardShopSetting, level 8: cannot be reached in 30 days", "week_2.json: no box has the ID 77",
       "Riviera morning: would be free"});
}

TEST_F(DamagedContent, NamesEachBrokenTranslation) {
  const std::string english = "languages/English.json", german = "languages/German.json";
  // Written to the English alone, after the German was copied from it, so the German lacks the
  // term.
  Set(english, "/Untranslated", "Hello");
  Set(english, "/Count", "{0} stars");
  Set(german, "/Count", "{1} Sterne");
  Set(english, "/Tagged", "<color=white>New</color>");
  // The English closes its tag and the German does not, so their tags differ.
  Set(german, "/Tagged", "<color=white>Neu");
  Set(german, "/Play", "Spielen 𓀀");
  // A count's forms must read as a message, and name the English's arguments.
  Set(german, "/Countdown~1Days", "{0, plural, one {# Tag} other {# Tage}");
  // Unlike the message above, this one closes its braces and can be read; only the number of its
  // argument is wrong.
  Set(german, "/Points~1Count", "{1, plural, one {# Punkt} other {# Punkte}}");
  // The German descriptions are still English text, so a show with this tag now lacks its German
  // word.
  Set(german, "/Attrib_CUTE", "Süß");
  Set("records/Campaigns/paris.json", "/events/5/eventDescription", "Nowhere");
  // A marked description must mark each key attribute and close its marks; the English word is then not needed.
  Set(german, "/EventDescription~163800001000002",
      "Ein <attr=FANCY>schickes</attr> Kleid, <attr=FORMAL>elegante</attr> Manieren, ein <attr=CUTE>süßes Detail.");
  ExpectProblems({"German, Untranslated: is missing", "German, Count: its placeholders or tags differ",
                  "German, Tagged: its placeholders or tags differ", "German, Play: no font has 𓀀",
                  "German, Countdown/Days: its message cannot be read",
                  "German, Points/Count: its placeholders or tags differ",
                  "German, Paris, Macaron Morning: its description lacks the word \"süß\"",
                  "German, Paris, First Date on the Seine: its description has a broken style mark",
                  "English, Nowhere: is missing"});
}
