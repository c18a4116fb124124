/*
 * Pins down the exact text of the saved records and what their readers do with text that does not
 * fit. The inventory, progress and cloud records go through ExpectForm, which checks writing and
 * reading together. The reward shop offer and the tasks have delimited forms of their own, where
 * some damage leads to a replacement and some to an exception. A changed expectation here means
 * that records already stored would be read or written differently.
 */
#include "player/player_manager.h"
#include "player/record_json.h"
#include "support/small_catalogue.h"

using SavedForms = SmallCatalogue;

namespace {

// Checks both directions against one text. The second line catches a field that the reader skips:
// it would come back with its default and change the text, provided the record gives that field
// another value.
template <class Record>
void ExpectForm(const Record& record, const std::string& text) {
  EXPECT_EQ(ToJsonText(record), text);
  EXPECT_EQ(ToJsonText(FromJsonText<Record>(text)), text);
}

}  // namespace

TEST_F(SavedForms, InventoryAndOutfit) {
  Inventory3 closet;
  closet.AddItem(Item(kGown));
  closet.AddItem(Item(kBob), true);
  closet.outfitSaves.push_back({.combinedItems = {kGown}, .hairColor = {0.1f, 0, 0.5f}, .ID = 9});
  // The owned items are written in the order they were added, not by ID, so 63724371653872 stands
  // before 201. Only the gown is listed as new, because the bob was added with the flag that
  // prevents the mark.
  ExpectForm(
      closet,
      R"({"wearableHeadNew":[],"wearableBodyNew":[63724371653872],"wearableCasesNew":[],"wearableAestheticsNew":[],)"
      R"("outfitSaves":[{"bodyItems":[],"headItems":[],"combinedItems":[63724371653872],)"
      R"("bodyColor":{"x":1,"y":1,"z":1,"w":1},"hairColor":{"x":0.1,"y":0,"z":0.5,"w":1},"ID":9}],)"
      R"("wearablesCombined":{"63724371653872":{"counter":0,"type":"BODY","insertionOrder":1},)"
      R"("201":{"counter":0,"type":"HEAD","insertionOrder":2}},"insertionOrder":2,"timestamp":0,"version":3,)"
      R"("skinColor":{"x":1,"y":1,"z":1,"w":1},"hairColor":{"x":1,"y":0.7607843,"z":0.4509804,"w":1}})");
  EXPECT_THAT(ToJsonText(Inventory3()), testing::HasSubstr(R"("wearablesCombined":{})"));
}

TEST_F(SavedForms, ProgressAndPlayerRecord) {
  ExpectForm(GameProgressSave{1, {{5, 6}}},
             R"({"version":1,"eventsSaveItems":[{"campaignID":5,"eventID":6,"playCount":-1,"highestOriginality":0,)"
             R"("highestStarsCount":0,"previousHighestStarsCount":0,"zeroStarsRewardReceived":false,"score":0}]})");
  PlayerData data;
  data.currentMoney = 70;
  data.sessionSaved = "secret";
  // Naming CloudSave makes the player's data be written as that record alone, so the session set
  // above must not appear in the text.
  ExpectForm<CloudSave>(
      data,
      R"({"tutorialFinished":0,"startCounter":0,"currentMoney":70,"currentDiamonds":0,"sounds":1,"music":1,)"
      R"("notifications":1,"dailyRewards":"|||","dailyRewardsCommonStartTimer":-1,)"
      R"("clothesShopState":"000000000000000000000000000000","clothesShopStartTimer":-1,)"
      R"("boxShopState":"000000000000","mainMenuFreeBoxStartTimer":-1,"mainMenuFreeBoxClaimed":0,)"
      R"("shopFreeBoxStartTimer":-1,"shopFreeBoxClaimed":0,"shopFreeBoxStartTimerMultiple":"",)"
      R"("popupShopFreeCoinsStartTimer":-1,"popupShopFreeGemsStartTimer":-1,"inappReviewCounter":0,)"
      R"("city_unlock_force":"","collections_owned":"{}","instaBoxOpen":1,"rewardPoints":0,"rewardsShopItems":"",)"
      R"("rewardsShopPurchaseState":"","basicRewards":"-1","basicRewardsNew":"","adsRemovalCounter":0,)"
      R"("statsToggle":0,"defaultUnderwearID":0,"defaultTattooID":0,"defaultEyesID":0,"defaultSkinID":0,)"
      R"("defaultHairID":0,"autodressPremiumCounter":0,"power_saver":0})");
}

TEST_F(SavedForms, ReadersRefuseWhatIsNotTheirRecord) {
  // Besides text that is no object, these hold a key that is no number, a list element of the
  // wrong kind, and values out of range, such as a counter one above 65535.
  for (const char* text : {"", "null", "[]", R"({"wearablesCombined":{"hat":{}}})", R"({"outfitSaves":[3]})",
                           R"({"wearablesCombined":{"1":{"counter":65536}}})",
                           R"({"wearablesCombined":{"1":{"type":4}}})", R"({"insertionOrder":-1})"}) {
    EXPECT_ANY_THROW(FromJsonText<Inventory3>(text)) << text;
  }
  // Unknown keys are skipped, a null list is accepted, and an absent colour keeps its default.
  EXPECT_EQ(FromJsonText<Inventory3>(R"({"later":1,"outfitSaves":null})").hairColor.y, kDefaultHairColor.y);
}

TEST_F(SavedForms, RewardShopOfferSkipsUnusableLevelsAndIsRedrawnWhenDamaged) {
  const std::string drawn = "0;100;0;;|9;0;5;402;202";
  RewardShopInstance offer;
  offer.CreateNewInstance();
  EXPECT_EQ(offer.ExportRewardItems(), drawn);

  offer = RewardShopInstance::Restore("1|yes", "15;0;5;;|20;0;0;402;|30;0;0;;301");
  EXPECT_EQ(offer.ExportRewardItems(), "15;0;5;;|20;0;0;402;|30;0;0;;301");
  // One flag is kept for each level of the offer: the unreadable second and the absent third both
  // count as not bought.
  EXPECT_EQ(offer.ExportPurchaseState(), "1|0|0");

  // In turn: too few fields, a first field that is no number, an unknown box and an unknown item.
  for (const char* damaged : {"15;0", "x;0;5;;", "15;0;0;999;", "15;0;0;;999"}) {
    offer = RewardShopInstance::Restore("1", damaged);
    EXPECT_EQ(offer.ExportRewardItems(), drawn) << damaged;
    // The purchase flags outlive the redrawing and are brought to the new offer's two levels.
    EXPECT_EQ(offer.ExportPurchaseState(), "1|0") << damaged;
  }
}

TEST_F(SavedForms, TasksAsText) {
  const std::string text = fmt::format("1;{};0;200;0;-1;0;20;2;", kLocalNow);
  EXPECT_EQ(DailyReward::CreateInstanceBasic("", 1, 2).ExportReward(), text);
  EXPECT_EQ(DailyReward::CreateInstance(text, 1, true).ExportReward(), text);
  // Text without a readable kind or with too few fields gives a substitute task. An unreadable
  // start time throws instead, so a caller has to be ready for both.
  for (const char* noTask : {"", "word;1;0;1;0;-1;0;0;-1;", "1;2;3"}) {
    EXPECT_EQ(DailyReward::CreateInstance(noTask, 2, true).specialData, "0!6") << noTask;
  }
  EXPECT_THAT([] { DailyReward::CreateInstance("1;soon;0;1;0;-1;0;0;-1;", 1, true); },
              testing::ThrowsMessage<std::invalid_argument>("CONVERT STRING TO MILLIS FAIL!!!"));
}
