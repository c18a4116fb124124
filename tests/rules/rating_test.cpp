/*
 * Checks how worn items become attribute sums, stars and scores. The first two tests call
 * AttributeSum directly with a weight; the last goes through CalculateRating, which leaves its
 * result in the shared currentRating that the other score functions read. The helpers build an
 * item and an event with just the values that matter.
 */
#include <gtest/gtest.h>

#include "rules/rating_system.h"

using namespace RatingSystem;
using enum EventItemAttribute;

namespace {

WearableBody Cute(int score, RatingCategory category, WearableBodyType type = WearableBodyType::TOP) {
  WearableBody item;
  item.cute = score;
  item.ratingCategory = category;
  item.bodyType = type;
  return item;
}

EventItem Show() {
  return {.keyAttribute1 = CUTE,
          .keyAttribute2 = FORMAL,
          .keyAttribute3 = COOL,
          .recommendedType = RecommendedWearableType::SHOES,
          .maxScoreSum = 1000};
}

}  // namespace

TEST(Rating, SecondaryItemsDiluteEachOther) {
  const WearableBody item = Cute(1000, RatingCategory::SECONDARY);
  // Each item's share falls as the count grows: two items of 1000 count 60 percent each, three 40,
  // four 25. From eight on the share stays at 7.5 percent, so the sum climbs again from 600 to 675
  // and 750.
  const int sumByCount[] = {0, 1000, 1200, 1200, 1000, 1000, 900, 700, 600, 675, 750};
  for (std::size_t count = 0; count < std::size(sumByCount); ++count) {
    EXPECT_EQ(AttributeSum(CUTE, ItemList(count, &item), Show(), 1), sumByCount[count]) << count;
  }
}

TEST(Rating, DressesCountTwiceAndTheBonusIsTruncatedBeforeTheWeight) {
  const WearableBody dress = Cute(501, RatingCategory::PRIMARY, WearableBodyType::DRESS);
  const WearableBody scarf = Cute(101, RatingCategory::SECONDARY);
  const WearableBody uncounted = Cute(900, RatingCategory::NONE);
  const WearableBody shoes = Cute(0, RatingCategory::NONE, WearableBodyType::SHOES);
  // The dress gives 2 × 501 and the scarf 101, together 1103; the item of category NONE adds
  // nothing.
  EXPECT_EQ(AttributeSum(CUTE, {&dress, &scarf, &uncounted}, Show(), 3), 1103 * 3);
  // Shoes are the recommended type and raise the sum by a quarter, once for both pairs. 1378.75 is
  // cut to 1378 before the weight of 3, giving 4134; cutting afterwards would give 4136.
  EXPECT_EQ(AttributeSum(CUTE, {&shoes, &shoes, &dress, &scarf}, Show(), 3), 1378 * 3);
  EXPECT_EQ(AttributeSum(NONE, {&dress}, Show(), 3), 0);
  EXPECT_EQ(GetAttributePct(dress, CUTE), 501 / 2000.0f);
}

TEST(Rating, StarsAndScoresOutOfTen) {
  struct Case {
    int cute, formal, cool;
    std::array<int, 4> stars;  // The three keys', then the total.
    bool perfect;
  };
  // With a limit of 1000, stars begin at 300, 600 and 900, and one point less loses the star. A
  // perfect rating needs all three keys at the limit, so 999 fails despite full stars.
  const Case cases[] = {{0, 0, 0, {0, 0, 0, 0}, false},         {1000, 0, 0, {3, 0, 0, 1}, false},
                        {900, 600, 300, {3, 2, 1, 2}, false},   {899, 599, 299, {2, 1, 0, 2}, false},
                        {2000, 1000, 999, {3, 3, 3, 3}, false}, {2000, 1000, 1000, {3, 3, 3, 3}, true}};
  for (const Case& c : cases) {
    WearableBody item = Cute(c.cute, RatingCategory::PRIMARY);
    // The FORMAL key is read from the field elegant.
    item.elegant = c.formal;
    item.cool = c.cool;
    CalculateRating(Show(), {&item});
    const EventRating& rating = *currentRating;
    EXPECT_EQ((std::array{rating.stars1, rating.stars2, rating.stars3, rating.totalStars}), c.stars) << c.cute;
    EXPECT_EQ(Is_10_10_10_Rating(), c.perfect) << c.cute;
  }
  // These read the last case's rating. 2000 against a limit of 1000 leaves ratio1 at 2, while the
  // score out of ten and the total ratio stop at their maximum.
  EXPECT_EQ(currentRating->ratio1, 2);
  EXPECT_EQ(currentRating->key1scoreNormalized10(), 10);
  EXPECT_EQ(GetTotalScore(), 9000);
  EXPECT_EQ(GetTotalScoreRatio(), 1);
}
