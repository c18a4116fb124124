/*
 * Scores an outfit against an event and turns the scores into stars. CalculateRating starts a
 * fresh currentRating, fills in the three key attributes through AttributeSum, and takes the total
 * stars from them last. The functions for totals read that shared rating, so they describe
 * whichever outfit was rated most recently. The scores are summed in 64 bits and saturated to int
 * at the end.
 */
#include "rules/rating_system.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/saturate.h"

namespace {

constexpr float kRecommendedBonus = 1.25f;

// Not clamped, so a score above its maximum passes 1; callers that need a limit apply it
// themselves.
float Ratio(int score, int maxScore) { return static_cast<float>(score) / static_cast<float>(maxScore); }

float OutOfTen(int score, int maxScore) { return std::clamp(Ratio(score, maxScore) * 10, 0.0f, 10.0f); }

std::int64_t Scaled(float factor, std::int64_t sum) {
  // Drops the fraction after a single-precision product: 0.6 of 1001 gives 600.
  return static_cast<std::int64_t>(factor * static_cast<float>(sum));
}

}  // namespace

float EventRating::key1scoreNormalized10() const { return OutOfTen(key1score, key1maxScore); }

float EventRating::key2scoreNormalized10() const { return OutOfTen(key2score, key2maxScore); }

float EventRating::key3scoreNormalized10() const { return OutOfTen(key3score, key3maxScore); }

Json ToJson(const EventRating& rating) {
  return {{"key1maxScore", rating.key1maxScore},
          {"key2maxScore", rating.key2maxScore},
          {"key3maxScore", rating.key3maxScore},
          {"key1score", rating.key1score},
          {"key2score", rating.key2score},
          {"key3score", rating.key3score},
          {"key4score", rating.key4score},
          {"stars1", rating.stars1},
          {"stars2", rating.stars2},
          {"stars3", rating.stars3},
          {"ratio1", rating.ratio1},
          {"ratio2", rating.ratio2},
          {"ratio3", rating.ratio3},
          {"totalStars", rating.totalStars}};
}

namespace RatingSystem {

std::optional<EventRating> currentRating;

void CalculateRating(const EventItem& ev, const ItemList& w) {
  EventRating& rating = currentRating.emplace();
  // The weight multiplies both score and maximum, so it barely touches a key's own ratio and shows
  // in the total. With a maxScoreSum of 1000 and keys scoring 3000, 1000 and 0 after weighting,
  // the total is 4000 of 6000, or two stars.
  const auto rateKey = [&](EventItemAttribute attribute, int weight) {
    const int score = AttributeSum(attribute, w, ev, weight);
    const int maxScore = SaturatedInt(std::int64_t{ev.maxScoreSum} * weight);
    return std::tuple(score, maxScore, Ratio(score, maxScore), GetStars(Ratio(score, maxScore)));
  };
  std::tie(rating.key1score, rating.key1maxScore, rating.ratio1, rating.stars1) = rateKey(ev.keyAttribute1, 3);
  std::tie(rating.key2score, rating.key2maxScore, rating.ratio2, rating.stars2) = rateKey(ev.keyAttribute2, 2);
  std::tie(rating.key3score, rating.key3maxScore, rating.ratio3, rating.stars3) = rateKey(ev.keyAttribute3, 1);
  // Must come last: GetTotalStars reads the scores just stored, through currentRating.
  rating.totalStars = GetTotalStars();
}

// A primary dress of 500 counts 1000. Secondary items of 300 and 200 add 0.6 * 500 = 300, a
// recommended item lifts 1300 to 1625, and a multiplier of 3 gives 4875.
int AttributeSum(EventItemAttribute att, const ItemList& w, const EventItem& ev, int multiplier) {
  std::int64_t primary = 0, secondary = 0;
  int secondaryCount = 0;
  float bonus = 1;
  for (const WearableItem* item : w) {
    // A dress fills the top and the bottom.
    const std::int64_t value = std::int64_t{item->Score(att)} * (item->Is(WearableBodyType::DRESS) ? 2 : 1);
    if (item->ratingCategory == RatingCategory::PRIMARY) primary += value;
    if (item->ratingCategory == RatingCategory::SECONDARY) {
      secondary += value;
      ++secondaryCount;
    }
    // The largest bonus counts once for the whole sum, so a second recommended item adds nothing.
    bonus = std::max(bonus, GetRecommendedBonus(*item, ev));
  }
  const std::int64_t sum = primary + Scaled(GetSecondaryMultiplier(secondaryCount), secondary);
  // The fraction is dropped before the multiplier applies; swapping the two could change scores.
  const int result = SaturatedInt(Scaled(bonus, sum) * multiplier);
  Log::Debug("RatingSystem :: {} AttributeSum: {} | Primary only: {} Mul: {}", EnumName(att), result, primary,
             multiplier);
  return result;
}

float GetRecommendedBonus(const WearableItem& wi, const EventItem& ev) {
  return ev.Recommends(wi) ? kRecommendedBonus : 1;
}

bool CheckRecommendedBonus(const WearableItem& wi, const EventItem& ev) { return GetRecommendedBonus(wi, ev) > 1; }

// The factor shrinks as the count grows: two or three equal items are worth 1.2 times one, four
// are worth one, and eight just 0.6. Counts above eight keep the last factor.
float GetSecondaryMultiplier(int count) {
  constexpr std::array kByCount{0.0f, 1.0f, 0.6f, 0.4f, 0.25f, 0.2f, 0.15f, 0.1f, 0.075f};
  return kByCount[std::clamp<int>(count, 0, kByCount.size() - 1)];
}

// Each threshold passed adds one star, limits included: 0.6 gives two, 0.59 one.
int GetStars(float pct) { return (pct >= 0.3f) + (pct >= 0.6f) + (pct >= 0.9f); }

int GetTotalScore() {
  const EventRating& rating = currentRating.value();
  return SaturatedInt(std::int64_t{rating.key1score} + rating.key2score + rating.key3score);
}

int GetTotalScore_Max() {
  const EventRating& rating = currentRating.value();
  return SaturatedInt(std::int64_t{rating.key1maxScore} + rating.key2maxScore + rating.key3maxScore);
}

int GetTotalStars() {
  const int stars = GetStars(GetTotalScoreRatio());
  Log::Debug("RatingSystem :: GetTotalStars : {}", stars);
  return stars;
}

float GetTotalScoreRatio() { return Clamp01(Ratio(GetTotalScore(), GetTotalScore_Max())); }

bool Is_10_10_10_Rating() {
  const EventRating& rating = currentRating.value();
  // Comparing floats exactly works because OutOfTen caps at 10, which a score at or above its
  // maximum reaches.
  return rating.key1scoreNormalized10() == 10 && rating.key2scoreNormalized10() == 10 &&
         rating.key3scoreNormalized10() == 10;
}

// Takes the item's bare score, without weight or bonus: 500 of 2000 fills a quarter of the bar.
float GetAttributePct(const WearableItem& item, EventItemAttribute attribute) {
  return Clamp01(
      Ratio(item.Score(attribute), item.ratingCategory == RatingCategory::PRIMARY ? primary_Max : secondary_Max));
}

}  // namespace RatingSystem
