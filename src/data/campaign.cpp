/*
 * Decides whether an item meets an event's recommendation, and finds a city's event by ID.
 */
#include "data/campaign.h"

#include "data/wardrobe_categories.h"

std::optional<WearableSubType> SubTypeOf(RecommendedWearableType type) {
  // Takes the first category that names this type; a type without one gives nothing, and
  // Recommends then refuses every item.
  for (const Wardrobe::Category& category : Wardrobe::kCategories)
    if (category.recommended == type) return category.subType;
  return std::nullopt;
}

bool EventItem::Recommends(const WearableItem& item) const {
  if (recommendedType != RecommendedWearableType::NONE) {
    const std::optional<WearableSubType> wanted = SubTypeOf(recommendedType);
    if (!wanted || !item.Is(*wanted)) return false;
  }
  if (recommendedColorEnabled && item.colorID != recommendedColorID) return false;
  if (recommendedRarity != RarityItem::NONE && item.rarity < recommendedRarity) return false;
  // The match is case-sensitive; empty keywords occur in any name and so ask for nothing.
  return item.name.find(recommendedKeywords) != std::string::npos;
}

const EventItem* CampaignItem::FindEvent(std::int64_t eventID) const {
  const auto found = std::ranges::find(events, eventID, &EventItem::ID);
  return found == events.end() ? nullptr : &*found;
}
