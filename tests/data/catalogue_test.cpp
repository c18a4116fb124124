/*
 * Checks the item catalogue from loading to the queries that run on it. The fixture supplies a
 * small set of records and named IDs. Loading fills shared lists of items, boxes and campaigns,
 * and the lookups and recommendations then read from those lists. One test writes its own damaged
 * files and points the content folder at them before loading, since the files have to exist by
 * then. Results are mostly compared by ID and in order, so a change of sorting fails here too.
 */
#include "data/color_utils.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "support/small_catalogue.h"

using namespace DataManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using Catalogue = SmallCatalogue;

TEST_F(Catalogue, LoadsOverSevenFramesWithFieldsReferencesAndOrder) {
  const TaskHandle loading = Scenes::Load("Loading")->Start(LoadData());
  int frames = 0;
  // The counter goes up after each step, so 7 is the number of frames stepped before the task
  // stopped running. Spreading the load over more or fewer frames changes it.
  for (; loading.Running(); ++frames) Frame::Step();
  EXPECT_EQ(frames, 7);
  EXPECT_THAT(LoadProblems(), testing::IsEmpty());

  EXPECT_THAT(IDsOf(GetAllLoadedHeadBodyAestheticsCaseItems()),
              ElementsAre(kPlainTop, kRedTop, kRedSkirt, kGown, kFlats, kBob, kCrown, kTan, kMixedBox, kCommonBox));
  EXPECT_THAT(IDsOf(loadedCampaignItems), ElementsAre(kNearCity, kFarCity, 503));
  // A box keeps the order of its own record: kRedSkirt comes before kRedTop here, though the list
  // of all items has them the other way round.
  EXPECT_THAT(IDsOf(Box(kMixedBox).caseItems), ElementsAre(kRedSkirt, kRedTop, kGown, kTan, kCrown));
  EXPECT_EQ(Item(kPlainTop).sprites.at(0).parentOffset, Vec2(0.5, 2));
  EXPECT_EQ(GetHeadItemByID(kCrown)->maskAngle, 12.5f);
  EXPECT_EQ(GetAestheticsItemByID(kTan)->color, (Color32{200, 150, 100, 255}));
  // This compares addresses: the reward has to point at the loaded box itself, not at an equal
  // copy.
  EXPECT_EQ(FirstEvent().star2rewards.lootboxItems.at(0), &Box(kCommonBox));
  EXPECT_EQ(GetCampaignByID(kFarCity)->events.at(0).maxScoreSum, 21000);
  // Boxes are in the combined list above, but this lookup does not find them.
  EXPECT_EQ(GetHeadBodyAestheticsItemByID(kMixedBox), nullptr);
}

TEST_F(Catalogue, ReportsAndSkipsDamagedRecordsAndKeepsTheRest) {
  // Only IDs 1 and 5 survive. Price 3000000000 is above the 32-bit signed limit of 2147483647, and
  // the last record repeats ID 1, so it is reported yet replaces "Old" in the first place of the
  // list.
  WriteFile("records/Wearables/a.json", R"([
    {"recordType": "WearableBody", "ID": 1, "name": "Old"},
    {"recordType": "WearableBody", "ID": 2, "name": "Odd", "rarity": "SHINY"},
    {"recordType": "WearableBody", "ID": 3, "name": "Dear", "price": 3000000000},
    {"recordType": "WearableBody", "name": "Nameless"},
    {"recordType": "WearableAesthetics", "ID": 4, "name": "Lost"},
    {"recordType": "WearableBody", "ID": 5, "name": "Fine"},
    {"recordType": "WearableBody", "ID": 1, "name": "Twin"}])");
  WriteFile("records/Wearables/b.json", "[{");
  // Item 2 was dropped for its rarity, so the box keeps item 5 alone and the lost reference is
  // reported.
  WriteFile("records/Cases/box.json", R"({"ID": 6, "name": "Box", "caseItems": [5, 2]})");
  // The problem names this event by its position counted from one, "event 1", and not by its ID 8.
  WriteFile("records/Campaigns/city.json", R"({"ID": 7, "events": [{"ID": 8, "maxScoreSum": 0}]})");
  // One box against no prices: the lists cannot be paired, so the whole setting stays unloaded.
  WriteFile("records/CaseShopSetting.json", R"({"idBox": [6], "price": []})");
  SetContentFolder(folder.Path());
  LoadDataAtOnce();

  EXPECT_THAT(IDsOf(loadedWearableBody), ElementsAre(1, 5));
  EXPECT_EQ(Item(1).name, "Twin");
  EXPECT_THAT(IDsOf(Box(6).caseItems), ElementsAre(5));
  EXPECT_FALSE(loadedCaseShopSetting);
  // The matcher wants exactly ten problems, one for each pattern, so an extra or repeated report
  // fails as well.
  EXPECT_THAT(
      LoadProblems(),
      UnorderedElementsAre(HasSubstr("Wearables/a.json: \"Odd\": rarity"), HasSubstr("price: out of range"),
                           HasSubstr("ID: missing"), HasSubstr("\"Lost\""), HasSubstr("has the ID of \"Old\""),
                           HasSubstr("Wearables/b.json"), HasSubstr("caseItems"), HasSubstr("event 1: maxScoreSum"),
                           HasSubstr("differ in length"), HasSubstr("RewardShopSetting.json: cannot be read")));
}

TEST_F(Catalogue, BoxesShowARarityByPriceOrByBeingSoldForGems) {
  using enum RarityItem;
  // The prices sit on both sides of each limit: 12000 is LEGENDARY and 11999 already MAJESTIC.
  // Zero still counts as COMMON, and only a negative price gives NONE.
  const std::pair<int, RarityItem> cases[] = {{12000, LEGENDARY}, {11999, MAJESTIC}, {8000, MAJESTIC}, {7999, NOBLE},
                                              {2000, NOBLE},      {1999, RARE},      {800, RARE},      {799, UNCOMMON},
                                              {200, UNCOMMON},    {199, COMMON},     {0, COMMON},      {-1, NONE}};
  // A copy, so that changing its price leaves the loaded box as it was.
  WearableItemCase box = Box(kMixedBox);
  for (const auto& [price, rarity] : cases) {
    box.price = price;
    EXPECT_EQ(GetAlternativeCaseRarity(box), rarity) << price;
  }
  EXPECT_EQ(GetAlternativeCaseRarity(Box(kCommonBox)), LEGENDARY);
  EXPECT_EQ(GetAlternativeCaseRarity(Item(kRedTop)), RARE);
}

TEST_F(Catalogue, TopAttributesBreakTiesAlphabetically) {
  using enum EventItemAttribute;
  WearableBody item;
  // Three attributes tie at 5 for the two places left after elegant, which is reported as FORMAL.
  // CASUAL and COOL take them by name, and the third drops out.
  item.cute = item.cool = item.casual = 5;
  item.elegant = 9;
  EXPECT_THAT(GetTopThreeAttributes(item), ElementsAre(std::pair(FORMAL, 9), std::pair(CASUAL, 5), std::pair(COOL, 5)));
  EXPECT_EQ(ColorUtils::AttributeColor(FORMAL), ColorUtils::attributeColor.back());
  EXPECT_FALSE(ColorUtils::AttributeColor(NONE));
}

TEST_F(Catalogue, RecommendationNeedsEveryOneOfItsParts) {
  // Each recommended type designates the sub-type of its own name.
  for (int number = 1; const auto type = EnumFromNumber<RecommendedWearableType>(number); ++number) {
    // The sub-types belong to different enums, hence the visit. The loop ends at the first number
    // without an enumerator, and value() throws if a type has no sub-type.
    EXPECT_EQ(std::visit([](auto subType) { return EnumName(subType); }, SubTypeOf(*type).value()), EnumName(*type));
  }
  WearableHead headEyes;
  WearableBody bodySkin;
  // A body item can be of type SKIN too, yet the SKIN recommendation refuses it and accepts kTan
  // below: the kind of item counts, not just the sub-type's name.
  bodySkin.bodyType = WearableBodyType::SKIN;
  EXPECT_FALSE(EventItem{.recommendedType = RecommendedWearableType::EYES}.Recommends(headEyes));
  EXPECT_FALSE(EventItem{.recommendedType = RecommendedWearableType::SKIN}.Recommends(bodySkin));

  // Fields left out of the event set no condition, so each call below tests just the parts it
  // names.
  const auto recommended = [](const EventItem& event) {
    ItemList items = GetAllLoadedHeadBodyAestheticsCaseItems();
    std::erase_if(items, [&](const WearableItem* item) { return !event.Recommends(*item); });
    return IDsOf(items);
  };
  EXPECT_THAT(recommended({.recommendedType = RecommendedWearableType::SKIN}), ElementsAre(kTan));
  EXPECT_THAT(recommended({.recommendedRarity = RarityItem::MAJESTIC}), ElementsAre(kCrown, kTan, kMixedBox));
  EXPECT_THAT(recommended({.recommendedColorEnabled = true, .recommendedColorID = 3, .recommendedKeywords = "Top"}),
              ElementsAre(kRedTop));
  // Keywords are case-sensitive: "top" finds nothing where "Top" found kRedTop.
  EXPECT_THAT(recommended({.recommendedKeywords = "top"}), ElementsAre());
}

TEST_F(Catalogue, RandomPicksAreDistinctAndRefuseAShortList) {
  const std::vector list{1, 2, 3};
  // Drawing three from three must give each element once, which shows that picks do not repeat.
  EXPECT_THAT(GetRandomItemsFromList(list, 3), UnorderedElementsAre(1, 2, 3));
  EXPECT_THAT([&] { GetRandomItemsFromList(list, 4); }, testing::ThrowsMessage<std::out_of_range>("List too short"));
  // Picking a single item from an empty list gives null, whereas asking for too many throws.
  EXPECT_EQ(GetRandomItemFromList(ItemList{}), nullptr);
  EXPECT_EQ(GetIndexOfItem(ColorUtils::hair_Colors, Color32{255, 194, 115}), 2);
  EXPECT_EQ(GetIndexOfItem(avatarEyesIDs, 7), -1);
}
