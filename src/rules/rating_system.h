// Rates an outfit for a fashion show: a score on each of the event's three key attributes, weighted 3, 2 and 1, and
// stars. The arithmetic is single precision on purpose.
#pragma once

#include <optional>

#include "data/campaign.h"
#include "engine/core/json_fwd.h"

struct EventRating {
  int key1maxScore = 0, key2maxScore = 0, key3maxScore = 0;
  int key1score = 0, key2score = 0, key3score = 0, key4score = 0;
  int stars1 = 0, stars2 = 0, stars3 = 0;
  float ratio1 = 0, ratio2 = 0, ratio3 = 0;  // May pass 1.
  int totalStars = 0;

  // The scores out of 10 that the player sees.
  float key1scoreNormalized10() const;
  float key2scoreNormalized10() const;
  float key3scoreNormalized10() const;
};

Json ToJson(const EventRating& rating);

namespace RatingSystem {

// The score at which an item's attribute bar is full.
constexpr int primary_Max = 2000;
constexpr int secondary_Max = 2000;

// The last rating made.
extern std::optional<EventRating> currentRating;

// Stores the outfit's rating in `currentRating`.
void CalculateRating(const EventItem& ev, const ItemList& w);

int AttributeSum(EventItemAttribute att, const ItemList& w, const EventItem& ev, int multiplier);

// 1.25 for an item that the event recommends, else 1.
float GetRecommendedBonus(const WearableItem& wi, const EventItem& ev);
bool CheckRecommendedBonus(const WearableItem& wi, const EventItem& ev);

// What the sum of that many secondary items is multiplied by.
float GetSecondaryMultiplier(int count);

int GetStars(float pct);

// Of `currentRating`; they throw std::bad_optional_access before the first rating.
int GetTotalScore();
int GetTotalScore_Max();
int GetTotalStars();
float GetTotalScoreRatio();
bool Is_10_10_10_Rating();

// How full the item's bar for that attribute is, from 0 to 1.
float GetAttributePct(const WearableItem& item, EventItemAttribute attribute);

}  // namespace RatingSystem
