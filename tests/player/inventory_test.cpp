/*
 * Exercises the closet record against a small catalogue, from single additions and removals to the
 * upgrade of an older record and the finds kept for each city. Each test fills a fresh Inventory3
 * and reads the outcome partly from its members and partly through DataManager's views. Counters,
 * insertion numbers and freed places belong to that one closet, so the order of calls within a
 * test decides the expected values.
 */
#include "player/old_inventories.h"
#include "player/player_manager.h"
#include "player/record_json.h"
#include "support/small_catalogue.h"

using testing::ElementsAre;
using Closet = SmallCatalogue;

TEST_F(Closet, CountsCopiesAndForgetsADefaultPartWithTheLast) {
  Inventory3 closet;
  IdList heard;
  closet.onItemAdd = [&](std::int64_t id) { heard.push_back(id); };
  PlayerManager::Data.defaultSkinID = kTan;
  // The second argument keeps an addition from being marked new. The box is added without it and
  // still does not raise HasAnyNew; the second tan does.
  closet.AddItem(Item(kTan), true);
  closet.AddItem(Item(kCommonBox));
  EXPECT_FALSE(closet.HasAnyNew());
  closet.AddItem(Item(kTan));
  EXPECT_TRUE(closet.HasNewAesthetics());
  EXPECT_THAT(heard, ElementsAre(kTan, kCommonBox, kTan));
  const OwnedItem tan = DataManager::GetAllHeadBodyAestheticsItems(closet).at(0);
  // The counter holds the copies beyond the first, so two copies read 1. The entry carries the
  // number of its latest addition: 1 at first, then 3, as the box took 2.
  EXPECT_EQ(tan.counterOfSameItems, 1);
  EXPECT_EQ(tan.insertionOrder, 3U);

  closet.RemoveItem(Item(kTan));
  EXPECT_FALSE(closet.IsNew(Item(kTan)));
  EXPECT_EQ(PlayerManager::Data.defaultSkinID, kTan);
  // Only the removal of the last copy clears the default skin; the one before left a copy behind.
  closet.RemoveItem(Item(kTan));
  EXPECT_EQ(PlayerManager::Data.defaultSkinID, 0);
  closet.RemoveItem(Item(kTan));
  EXPECT_TRUE(log.Contains("Inventory : Remove Item Failed Tan"));

  closet.wearablesCombined.Find(kCommonBox)->counter = 65535;
  // The counter stops at 65535 instead of wrapping to 0, which would read as a single copy.
  closet.AddItem(Item(kCommonBox));
  EXPECT_EQ(closet.wearablesCombined.Find(kCommonBox)->counter, 65535);
}

TEST_F(Closet, NewItemsTakeTheLastFreedPlaceInEveryView) {
  Inventory3 closet;
  for (const auto id : {kPlainTop, kTan, kRedSkirt, kCommonBox}) closet.AddItem(Item(id));
  closet.RemoveItem(Item(kPlainTop));
  closet.RemoveItem(Item(kRedSkirt));
  for (const auto id : {kFlats, kRedTop, kCrown}) closet.AddItem(Item(id));

  using namespace DataManager;
  // The first four items hold places 0 to 3, and the removals free 0, then 2. The flats take 2,
  // the red top takes 0, and the crown, finding none free, is appended.
  EXPECT_THAT(IDsOf(GetAllHeadBodyAestheticsCaseItems(closet)), ElementsAre(kRedTop, kTan, kFlats, kCommonBox, kCrown));
  EXPECT_THAT(IDsOf(GetAllHeadBodyAestheticsItems_NonInstancing(closet)), ElementsAre(kCrown, kRedTop, kFlats, kTan));
  EXPECT_THAT(IDsOf(GetWearablesByType(closet, WearableBodyType::TOP)), ElementsAre(kRedTop));
  EXPECT_FALSE(HasAnyHeadBodyAestheticsItemWithID(closet, kCommonBox));
}

TEST_F(Closet, Version2UpgradesWithMovedAestheticsMergedOutfitsAndItsCounterKept) {
  Inventory3 closet;
  closet.UpgradeFromOldInventory(FromJsonText<Inventory2>(R"({"wearableBodyNew": [301],
    "wearablesCombined": {"301": {"counter": 2, "type": 1}, "999": {"type": "HEAD"}, "402": {"type": "CASE"}},
    "outfitSaves": [{"bodyItems": [101], "headItems": [201], "combinedItems": [5]}],
    "skinColor": {"x": 0.5}, "hairColor": {"x": 0.25}})"));

  // The unknown 999 is dropped. The tan, stored as a body item, moves to the aesthetics and takes
  // its new mark along.
  EXPECT_THAT(closet.wearablesCombined.IDs(), ElementsAre(kTan, kCommonBox));
  EXPECT_THAT(closet.wearableAesthetics(), ElementsAre(kTan));
  EXPECT_EQ(closet.wearablesCombined.Find(kTan)->counter, 2);
  EXPECT_TRUE(closet.IsNew(Item(kTan)));
  EXPECT_FALSE(closet.HasNewBody());
  EXPECT_THAT(closet.outfitSaves.at(0).combinedItems, ElementsAre(kBob, kPlainTop));
  EXPECT_THAT(closet.outfitSaves.at(0).bodyItems, ElementsAre());
  // A counter of 2 means three copies, and the box adds one more: 4.
  EXPECT_EQ(closet.insertionOrder, 4U);
  EXPECT_EQ(closet.skinColor.x, 1);
  EXPECT_EQ(closet.hairColor.x, 0.25f);
}

// An item's copies are counted in one step, not added one by one: a damaged closet may claim 65536 copies of every
// item of the catalogue. The work shows as the additions logged.
TEST_F(Closet, AnOldClosetsCopiesAreCountedInOneStepWithTheSameResult) {
  int additions = 0;
  Log::SetListener([&](Log::Level, const std::string& line) { additions += line.starts_with("INVENTORY - ADD"); });
  Inventory3 closet;
  closet.UpgradeFromOldInventory(FromJsonText<Inventory2>(R"({"insertionOrder": 3, "wearablesCombined":
    {"402": {"counter": 65535, "type": "CASE"}, "201": {"type": "HEAD"}, "301": {"counter": 4, "type": "HEAD"}}})"));
  Log::SetListener(nullptr);

  EXPECT_EQ(additions, 3);
  EXPECT_THAT(closet.wearablesCombined.IDs(), ElementsAre(kCommonBox, kBob, kTan));
  const std::vector<std::pair<std::int64_t, WearablesCombinedEntry>> entries = closet.wearablesCombined.Entries();
  EXPECT_EQ(entries[0].second.counter, 65535);
  // The numbering starts afresh instead of from the stored 3: 65536 copies of the box, one bob and
  // five tans end at 65536, 65537 and 65542.
  EXPECT_EQ(entries[0].second.insertionOrder, 65536U);
  EXPECT_EQ(entries[1].second.insertionOrder, 65537U);
  EXPECT_EQ(entries[2].second.counter, 4);
  EXPECT_EQ(entries[2].second.insertionOrder, 65542U);
  EXPECT_EQ(closet.insertionOrder, 65542U);
}

TEST_F(Closet, CollectionsRecordFindsAndTurnedCardsByCity) {
  using namespace DataManager;
  CollectionEntries entries{{kFarCity}, {77, {kRedTop}}, {kNearCity}};
  // That entry 77 already lists the red top does not make this a repeat; the find goes to the near
  // city's entry.
  EXPECT_TRUE(AddToCollectionSaveEntry_Owned(entries, kRedTop));
  EXPECT_FALSE(AddToCollectionSaveEntry_Owned(entries, kRedTop));
  EXPECT_FALSE(AddToCollectionSaveEntry_Owned(entries, kFlats));
  // A card can be turned only after its item has been recorded as found.
  EXPECT_FALSE(AddToCollectionSaveEntry_Claimed(entries, kPlainTop));
  AddToCollectionSaveEntry_Owned(entries, kPlainTop);
  EXPECT_TRUE(AddToCollectionSaveEntry_Claimed(entries, kPlainTop));
  EXPECT_THAT(GetUncoveredCollectionItems(entries, kNearCity), ElementsAre(kRedTop));
  EXPECT_THAT(GetUncoveredCollectionItems(entries, 77), ElementsAre());
  EXPECT_EQ(MyJsonHelper::ToJson({entries[2]}),
            R"({"Items":[{"campaignID":63722650150700,"IDs":[102,101],"IDsClaimed":[101],"claimed":false}]})");
}
