// A city and its fashion-show events.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/items.h"
#include "data/rewards.h"

namespace RatingSystem {
constexpr int score_MaxSumLimit = 21000;
}

// What a recommended type designates; nothing for NONE.
std::optional<WearableSubType> SubTypeOf(RecommendedWearableType type);

struct EventItem {
  std::int64_t ID = TimeUtils::CurrentTimeMillis();
  int level = 0;
  int unlockedAtStars = 0;  // Counted in this city.
  std::string eventName;
  std::string eventDescription;
  EventItemAttribute keyAttribute1 = EventItemAttribute::NONE;
  EventItemAttribute keyAttribute2 = EventItemAttribute::NONE;
  EventItemAttribute keyAttribute3 = EventItemAttribute::NONE;
  EventRewards star0rewards, star1rewards, star2rewards, star3rewards;
  RecommendedWearableType recommendedType = RecommendedWearableType::NONE;
  RarityItem recommendedRarity = RarityItem::NONE;  // The least rarity; NONE takes any.
  bool recommendedColorEnabled = false;
  int recommendedColorID = -1;
  std::string recommendedKeywords;  // Must occur in the item's name.
  ItemList fashionTips_WearableItems;
  int maxScoreSum = RatingSystem::score_MaxSumLimit;

  // Whether the item meets every part of the recommendation.
  bool Recommends(const WearableItem& item) const;
};

struct CampaignItem {
  std::string name;
  std::int64_t ID = TimeUtils::CurrentTimeMillis();
  std::string campaignName;
  int unlockedAtStars = 0;  // Counted over all cities.
  int unlockBuyCost = 0;    // In gems.
  std::vector<EventItem> events;
  ItemList collectionItems;
  EventRewards collectionRewards;
  std::string spritePathRect;

  // Null when the city has no such event.
  const EventItem* FindEvent(std::int64_t eventID) const;
};
