/*
 * Checks the sums and choices behind rewards, prices, outfits and box draws. The fixture's
 * catalogue supplies the events, items and boxes, and a test that needs another limit or
 * probability changes its own copy. Prices and rewards are compared with fixed tables, while
 * random draws are repeated until the set of possible results can be judged.
 */
#include "rules/autodress.h"
#include "rules/box_draw.h"
#include "rules/event_rewards.h"
#include "support/small_catalogue.h"

using testing::ElementsAre;
using testing::Pair;
using Economy = SmallCatalogue;

TEST_F(Economy, AShowPaysEachStarLevelOnceAndATenthForAReplay) {
  struct Case {
    int stars, previous;
    bool first;
    std::array<int, 4> paid;  // Coins, gems, boxes, wearables.
  };
  // From one star to three, only the second and third levels are paid: 500 coins, a box and a
  // wearable. Repeating three stars pays 30 coins, and falling back to one pays 10. The gem comes
  // only with the first show.
  const Case cases[] = {{2, 0, true, {355, 1, 1, 0}},
                        {0, 0, true, {5, 1, 0, 0}},
                        {3, 1, false, {500, 0, 1, 1}},
                        {3, 3, false, {30, 0, 0, 0}},
                        {1, 3, false, {10, 0, 0, 0}}};
  for (const Case& c : cases) {
    const EventRewards reward = RewardFor(FirstEvent(), c.stars, c.previous, c.first);
    EXPECT_EQ((std::array<int, 4>{reward.money, reward.diamonds, static_cast<int>(reward.lootboxItems.size()),
                                  static_cast<int>(reward.wearableItems.size())}),
              c.paid)
        << c.stars << " after " << c.previous;
  }
}

TEST_F(Economy, PremiumAutodressGrowsDearerUpToItsLimit) {
  std::vector<float> prices;
  for (const int bought : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 5000})
    prices.push_back(Autodress::PremiumPrice(bought).price);
  // Each price is 5 times 1.5 to the power of the purchases, rounded up from the unrounded
  // product: 11.25 gives 12 and 16.875 gives 17. The eleventh would be 289 and is held at 200, as
  // is the one for 5000, where the power exceeds a float's range.
  EXPECT_THAT(prices, ElementsAre(5, 8, 12, 17, 26, 38, 57, 86, 129, 193, 200, 200));
}

TEST_F(Economy, AutodressPicksTheBetterOutfitAndAddsAccessoriesWhileTheyHelp) {
  const auto outfit = [](const IdList& owned, int maxScoreSum = 2000) {
    Inventory3 closet;
    for (const std::int64_t id : owned) closet.AddItem(Item(id));
    EventItem event = FirstEvent();
    event.maxScoreSum = maxScoreSum;
    return Autodress::GetAutodressNormal(closet, event);
  };
  EXPECT_THAT(outfit({}), ElementsAre());
  EXPECT_THAT(outfit({kPlainTop, kRedTop, kFlats}), ElementsAre(kRedTop, kFlats));
  EXPECT_THAT(outfit({kPlainTop, kGown, kFlats, kCrown}), ElementsAre(kGown, kFlats, kCrown));
  // With a limit of 500 the crown is left out: accessories are added only while they raise the
  // result.
  EXPECT_THAT(outfit({kRedTop, kRedSkirt, kCrown}, 500), ElementsAre(kRedTop, kRedSkirt));
  // The gown and the red separates tie: the dress wins, unless accessories break the tie for the separates.
  EXPECT_THAT(outfit({kRedTop, kRedSkirt, kGown}), ElementsAre(kGown));
  EXPECT_THAT(outfit({kRedTop, kRedSkirt, kGown, kCrown}), ElementsAre(kRedTop, kRedSkirt, kCrown));
}

TEST_F(Economy, EachRarityWinsExactlyThePercentThatThePopupShows) {
  using enum RarityItem;
  std::map<RarityItem, int> rolls, shown;
  for (int roll = 0; roll < BoxDraw::kRolls; ++roll) ++rolls[BoxDraw::RarityForRoll(Box(kMixedBox), roll)];
  EXPECT_THAT(rolls, ElementsAre(Pair(COMMON, 55), Pair(RARE, 30), Pair(MAJESTIC, 10), Pair(LEGENDARY, 5)));
  // The popup lists a percentage for each item, so the shares of one rarity are added up before
  // they are compared with the rolls.
  for (const auto& [item, percent] : BoxDraw::Contents(Box(kMixedBox))) shown[item->rarity] += std::lround(percent);
  EXPECT_EQ(shown, rolls);
  EXPECT_EQ(BoxDraw::Contents(Box(kMixedBox)).front().item->ID, kCrown);
  EXPECT_EQ(BoxDraw::Contents(Box(kCommonBox)).front().percent, 25);

  WearableItemCase box = Box(kMixedBox);
  // Half a percent is half of one roll in a hundred, yet the legendary items still get roll 0. The
  // rarest take the lowest rolls, and the common ones begin at 1.
  box.probabilityPerRarity = {0.995f, 0, 0, 0, 0, 0.005f};
  EXPECT_EQ(BoxDraw::RarityForRoll(box, 0), LEGENDARY);
  EXPECT_EQ(BoxDraw::RarityForRoll(box, 1), COMMON);
}

TEST_F(Economy, ADrawAlwaysFillsFourCards) {
  WearableItemCase tiny = Box(kCommonBox);
  tiny.rarity = RarityItem::LEGENDARY;
  WearableItemCase allRare = Box(kMixedBox), noneOfItsRarity = allRare;
  allRare.probabilityPerRarity = {0, 0, 1, 0, 0, 0};
  noneOfItsRarity.probabilityPerRarity = {0, 1, 0, 0, 0, 0};
  std::set<std::int64_t> rare, any;
  for (int i = 0; i < 100; ++i) {
    BoxDraw::Result draw = BoxDraw::Draw(Box(kCommonBox));
    // With the reward put back among the alternatives, the four cards must be the box's four
    // items, none of them twice.
    draw.alternativeItems.push_back(draw.reward);
    ASSERT_THAT(IDsOf(draw.alternativeItems), testing::UnorderedElementsAre(kPlainTop, kRedSkirt, kFlats, kBob));
    rare.insert(BoxDraw::Draw(allRare).reward->ID);
    // No item of the box has the rarity that was rolled, so the draw falls back on all five. At
    // even odds, a hundred draws practically never miss one of them.
    any.insert(BoxDraw::Draw(noneOfItsRarity).reward->ID);
  }
  EXPECT_THAT(rare, ElementsAre(kRedTop, kGown));
  EXPECT_EQ(any.size(), 5U);
  // One item is all there is to draw from, so it is repeated to fill the cards. With no item at
  // all, the reward is null.
  EXPECT_THAT(IDsOf(BoxDraw::Draw(tiny).alternativeItems), ElementsAre(kCrown, kCrown, kCrown));
  tiny.rarity = RarityItem::NOBLE;
  EXPECT_EQ(BoxDraw::Draw(tiny).reward, nullptr);
}
