/*
 * Feeds damaged saves and preferences to the code that loads them, then runs the game's repairs
 * and rules on whatever came out. The fixture's helpers turn each way in into a target for Fuzz: a
 * file counts as understood when its `found` flag is set, a text when nothing at Warning or above
 * was logged. The targets share the game's global records, so several of them put back or remove
 * what would disturb the next input.
 */
#include "fuzz/fuzzer.h"
#include "platform/preferences.h"
#include "player/live_forms.h"
#include "player/record_json.h"
#include "player/repairs.h"
#include "rules/after_data_loaded.h"
#include "rules/login_calendar.h"
#include "rules/tasks.h"
#include "support/small_catalogue.h"

namespace {

using namespace PlayerManager;

const std::string kOutfit =
    R"({"bodyItems":[101],"headItems":[201],"combinedItems":[102,202],"hairColor":{"x":1,"y":0.5,"z":0,"w":1},"ID":7})";
// Item 402 has neither counter nor insertionOrder, so the seed also covers entries with members
// left out.
const std::string kOwned = R"("wearablesCombined":{"102":{"counter":2,"type":"BODY","insertionOrder":1},)"
                           R"("301":{"counter":0,"type":"HEAD","insertionOrder":2},"402":{"type":"CASE"}})";

class FuzzedSaves : public SmallCatalogue {
 protected:
  FuzzedSaves() {
    Log::SetLevel(kNoLog);
    Log::SetListener([this](Log::Level level, const std::string&) { complained |= level >= Log::Level::Warning; });
    LoadAtOnce();
    PrepareLoadedRecords();
  }

  // A file either yields its record or is kept aside as it was.
  FuzzTarget File(std::string name, const bool* found, std::string seed) {
    // The lambda copies the pointer, not the flag: the flag is read only after the load of each
    // input.
    return {seed, [=, this](const std::string& input) {
              WriteFile(name, input);
              LoadAtOnce();
              const std::string keptAs = *found ? name : name + ".damaged";
              EXPECT_EQ(FileText(keptAs), input);
              remove(folder.Path() / keptAs);

              // The repairs run after a refused file too, since the records must be usable then as
              // well. Further down, the first letter of the name picks the record to save again:
              // 'i' for the closet, anything else for the results.
              Inventory3& closet = PlayerManager::Inventory();
              closet.RescanItemsToReassign();
              FixMissingInventoryItems();
              GameProgressSaveUpdate();
              for (const OwnedItem& owned : DataManager::GetAllHeadBodyAestheticsCaseItems(closet))
                closet.AddItem(*owned);
              DataManager::GetAllUnlockedCaseItemsID();
              // What was read can be saved, and reads again.
              name[0] == 'i' ? void(FromJson<Inventory3>(ToJson(closet)))
                             : void(FromJson<GameProgressSave>(ToJson(gameProgress)));
              return *found;
            }};
  }

  // In the format string doubled braces stand for single ones. `members` follows a first member
  // and its comma, so it must not start with one.
  FuzzTarget Closet(const std::string& name, const std::string& type, const std::string& members) {
    return File(
        name, &foundOnDevice.inventory,
        fmt::format(R"({{"inventoryes3":{{"type":"{}","value":{{"wearableBodyNew":[102],{}}}}}}})", type, members));
  }

  // The first result names a campaign and an event, the second a campaign only, so both shapes are
  // read.
  FuzzTarget Results(const std::string& name, int version) {
    return File(name, &foundOnDevice.progress,
                fmt::format(R"({{"progresses3":{{"type":"GameProgressSave","value":{{"version":{},"eventsSaveItems":[)"
                            R"({{"campaignID":{},"eventID":{},"highestOriginality":0.5,"highestStarsCount":3}},)"
                            R"({{"campaignID":502,"playCount":2,"highestStarsCount":2,"score":812}}]}}}}}})",
                            version, kNearCity, kFirstEvent));
  }

  // A text is understood when it draws no complaint.
  FuzzTarget Text(std::string seed, std::function<void(const std::string&)> use) {
    return {seed, [=, this](const std::string& input) {
              // Cleared before use, so that a complaint from an earlier input or from the set-up
              // doesn't count against this one.
              complained = false;
              use(input);
              return !complained;
            }};
  }

  // `field` is kept by reference and must outlive the run, while the seed is a copy taken now.
  FuzzTarget Field(std::string& field, std::string seed, Action use) {
    return Text(seed, [&field, use](const std::string& input) {
      field = input;
      use();
    });
  }

  bool complained = false;
};

TEST_F(FuzzedSaves, Files) {
  const std::string outfits = R"("outfitSaves":[)" + kOutfit + "],";
  Fuzz(
      {Closet("i.es3", "Inventory3", outfits + kOwned + R"(,"insertionOrder":2,"timestamp":1700000000000,"version":3)"),
       Closet("i.dat", "Inventory2", outfits + kOwned + R"(,"insertionOrder":2)"),
       Closet("i.dat", "Inventory", R"("wearablesCombined":[{"ID":102,"type":"BODY"},{"ID":102,"type":1},{"ID":402}])"),
       Results("p.es3", 1), Results("p.dat", 0)},
      {"101", "202", "63746052212179"});
}

TEST_F(FuzzedSaves, PreferenceTexts) {
  const auto useDailyTasks = [] {
    dailyRewardsCache = LoadDailyRewards();
    ProcessBoxOpened(Box(kMixedBox), Item(kRedTop));
    GetDailyTaskRemainingMillis();
    for (const DailyReward& task : dailyRewardsCache) EXPECT_TRUE(DailyReward::Parse(task.ExportReward()));
  };
  const auto useBasicTasks = [] {
    basicRewardsCache = LoadBasicRewards();
    ProcessDailyTask_Add(DailyRewardType::COLLECT_X_COINS, 5);
    RescanBasicTasks();
    // However many entries the text held, the list must come out at its defined length.
    EXPECT_EQ(basicRewardsCache.size(), basicRewardsDefinitionCount);
  };
  const auto useOffer = [](const std::string& taken, const std::string& items) {
    const RewardShopInstance offer = RewardShopInstance::Restore(taken, items);
    // The two texts are damaged one at a time and may disagree in length, yet there must be one
    // flag for each reward.
    EXPECT_EQ(offer.purchasedState.size(), offer.rewards.size());
    offer.ExportRewardItems();
  };
  const auto calendar = [this](const char* key, std::string seed) {
    return Text(seed, [=](const std::string& input) {
      Preferences::SetString(key, input);
      LoginCalendar week;
      week.Load();
      week.Advance();
      EXPECT_THAT(week.CurrentDay(), testing::AllOf(testing::Ge(0), testing::Le(LoginCalendar::kDays)));
      // The calendar's keys share one store, so the seed goes back in to keep this damage from the
      // targets that follow.
      Preferences::SetString(key, seed);
    });
  };

  std::vector<FuzzTarget> targets;
  Data.tutorialFinished = 1;
  // Six draws give six seeds, and the call to Fuzz names targets[0] to targets[5], so the two must
  // change together.
  for (int draw = 0; draw < 6; ++draw) {
    GenerateNewDailyRewards_ResetStore();
    targets.push_back(Field(Data.dailyRewards, Data.dailyRewards, useDailyTasks));
  }
  DataFolder::Close();
  SetContentFolder(SourceFolder() / "content");  // For the calendar's tables.
  // Three rewards, to match the three flags of "0|1|0".
  const std::string offer = fmt::format("10;50;0;;|20;0;5;{};|30;0;0;;{}", kMixedBox, kRedTop);
  const std::string twoTiers = basicRewardsCache[0].ExportReward() + "|" + basicRewardsCache[9].ExportReward();
  // Some targets keep references to `offer` and the helpers, which live until Fuzz returns. The
  // one for basicRewards empties basicRewardsNew first, so that the load has only its own text to
  // go by.
  Fuzz({targets[0], targets[1], targets[2], targets[3], targets[4], targets[5],
        Field(Data.basicRewardsNew, Data.basicRewardsNew, useBasicTasks),
        Field(Data.basicRewards, twoTiers, [&] { Data.basicRewardsNew.clear(), useBasicTasks(); }),
        Field(Data.collections_owned,
              R"({"Items":[{"campaignID":502,"IDs":[102,103],"IDsClaimed":[102],"claimed":false},{"campaignID":1}]})",
              [] { LoadCollections(), DataManager::AddToCollectionSaveEntry_Owned(collectionsSave, kRedTop); }),
        Field(Data.city_unlock_force, "502;63722650150700;", GetForceUnlockedCities),
        Field(Data.shopFreeBoxStartTimerMultiple, "63835596800000|0|63835596700000",
              [] { Load_shopFreeBoxStartTimerMultiple_Cache(), GetFreeBoxRemainingMillis(); }),
        Text("010011", LoadBoxShopStateFromSaveFormat),
        Text(offer, [&](const std::string& input) { useOffer("0|1|0", input); }),
        Text("0|1|0", [&](const std::string& input) { useOffer(input, offer); }),
        calendar("dailyReward_StartTime", "1699900000000"), calendar("absoluteStartTimeSaveKey", "1690000000000"),
        calendar("dailyReward_ClaimedStatus", "[true,false,false,false,false,false,false]"),
        Text(kOutfit,
             [](const std::string& input) {
               Preferences::SetString("avatarOutfitItems", input);
               LoadAtOnce();
             })},
       {";", "|", "!", "LIVE_WATCH_AD", "COLLECT_X_GEMS"});
}

TEST_F(FuzzedSaves, PreferenceFile) {
  Fuzz({Text(R"({"tutorialFinished":1,"start_count":4,"shopFreeBoxClaimed":"2","defaultHairID":"201","sounds":1})",
             [this](const std::string& input) {
               DataFolder::Open(folder.Path());
               WriteFile("preferences.json", input);
               LoadAtOnce();
               // The input must still lie under one of the two names; "lost" stands for neither.
               EXPECT_EQ(FileText("preferences.json").value_or(FileText("preferences.json.damaged").value_or("lost")),
                         input);
               remove(folder.Path() / "preferences.json.damaged");
             })});
}

}  // namespace
