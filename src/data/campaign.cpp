#include "data/campaign.h"

std::optional<WearableSubType> SubTypeOf(RecommendedWearableType type) {
  using Body = WearableBodyType;
  using Head = WearableHeadType;
  using Aesthetics = WearableAestheticsType;
  static constexpr std::array<std::optional<WearableSubType>, EnumeratorNames(RecommendedWearableType{}).size()>
      kByType{std::nullopt,
              Body::TOP,
              Body::BOTTOM,
              Body::DRESS,
              Body::SHOES,
              Body::STOCKINGS,
              Aesthetics::SKIN,
              Body::ACCESSORY,
              Aesthetics::EYES,
              Head::HAIR,
              Head::HAT,
              Head::EARRINGS,
              Head::MAKE_UP,
              Head::GLASSES,
              Head::NECKLACES,
              Aesthetics::TATTOO,
              Aesthetics::UNDERWEAR,
              Aesthetics::FACE_MASKS};
  const auto index = static_cast<std::size_t>(type);
  return index < kByType.size() ? kByType[index] : std::nullopt;
}

bool EventItem::Recommends(const WearableItem& item) const {
  if (recommendedType != RecommendedWearableType::NONE) {
    const std::optional<WearableSubType> wanted = SubTypeOf(recommendedType);
    if (!wanted || !item.Is(*wanted)) return false;
  }
  if (recommendedColorEnabled && item.colorID != recommendedColorID) return false;
  if (recommendedRarity != RarityItem::NONE && item.rarity < recommendedRarity) return false;
  return item.name.find(recommendedKeywords) != std::string::npos;
}

const EventItem* CampaignItem::FindEvent(std::int64_t eventID) const {
  const auto found = std::ranges::find(events, eventID, &EventItem::ID);
  return found == events.end() ? nullptr : &*found;
}
