/*
 * Finds the outfit that scores best for an event without trying every combination. Items are
 * ranked by a weighted worth, cut to a shortlist with few rivals for each slot, and built into a
 * handful of outfits that RatingSystem scores. Each rating replaces the one before in
 * RatingSystem, so the total or stars are read straight after it.
 */
#include "simulate/stylist.h"

#include "data/data_manager.h"
#include "rules/box_draw.h"
#include "rules/rating_system.h"

namespace {

using Body = WearableBodyType;

// A fourth accessory dilutes the others by more than it adds.
constexpr std::size_t kMostAccessories = 3;

int TotalScore(const EventItem& event, const ItemList& outfit) {
  RatingSystem::CalculateRating(event, outfit);
  return RatingSystem::GetTotalScore();
}

// A dress excludes tops and bottoms and the reverse, so each build settles on one of the two;
// beyond that, one item for each subtype.
bool FitsWith(const WearableItem& item, const ItemList& outfit, bool withDress) {
  if (withDress ? item.Is(Body::TOP) || item.Is(Body::BOTTOM) : item.Is(Body::DRESS)) return false;
  return std::ranges::none_of(outfit, [&](const WearableItem* worn) { return worn->SubType() == item.SubType(); });
}

}  // namespace

ItemList StartingCloset() {
  ItemList closet = DataManager::GetAllLoadedHeadBodyAestheticsItems();
  std::erase_if(closet, [](const WearableItem* item) { return !item->default_item; });
  return closet;
}

// Scores of 5, 3 and 2 give 15 + 6 + 2 = 23. A dress doubles that to 46, as it fills the place of
// both top and bottom.
int WorthFor(const EventItem& event, const WearableItem& item) {
  const int score =
      3 * item.Score(event.keyAttribute1) + 2 * item.Score(event.keyAttribute2) + item.Score(event.keyAttribute3);
  return item.Is(Body::DRESS) ? 2 * score : score;
}

ItemList Shortlist(const EventItem& event, const ItemList& closet) {
  std::vector<std::pair<int, const WearableItem*>> ranked;
  // Negated so that the ascending stable sort puts the best first and keeps closet order among
  // equals.
  for (const WearableItem* item : closet) ranked.emplace_back(-WorthFor(event, *item), item);
  std::ranges::stable_sort(ranked, {}, [](const auto& entry) { return entry.first; });

  ItemList shortlist;
  std::set<WearableSubType> slots;
  bool hasRecommended = false;
  for (const auto& [worth, item] : ranked) {
    const bool firstRecommended = !hasRecommended && event.Recommends(*item);
    // The insert has to run first, so that a recommended item also claims its slot. A recommended
    // hat worth 25 is kept behind a plain one worth 30.
    if (slots.insert(*item->SubType()).second || firstRecommended) shortlist.push_back(item);
    hasRecommended |= firstRecommended;
  }
  return shortlist;
}

ItemList BestOutfit(const EventItem& event, const ItemList& closet) {
  ItemList shortlist = Shortlist(event, closet);
  ItemList best;
  int bestScore = -1;
  for (const bool recommendedFirst : {false, true}) {
    // Moves recommended items to the front for the second round, so they take their slot ahead of
    // a better rival.
    if (recommendedFirst) std::ranges::stable_partition(shortlist, [&](auto* item) { return event.Recommends(*item); });
    for (const bool withDress : {false, true}) {
      ItemList outfit;
      for (const WearableItem* item : shortlist)
        if (item->ratingCategory == RatingCategory::PRIMARY && FitsWith(*item, outfit, withDress))
          outfit.push_back(item);
      const std::size_t full = outfit.size() + kMostAccessories;
      for (const WearableItem* item : shortlist) {
        if (item->ratingCategory != RatingCategory::SECONDARY || !FitsWith(*item, outfit, withDress)) continue;
        outfit.push_back(item);
        // Scored after each accessory, so an outfit with one can beat the same outfit with three.
        if (const int score = TotalScore(event, outfit); score > bestScore) {
          bestScore = score;
          best = outfit;
        }
        if (outfit.size() == full) break;
      }
    }
  }
  return best;
}

// Leaves this outfit's rating in RatingSystem, where OpenShows picks up the ratio.
int StarsFor(const EventItem& event, const ItemList& outfit) {
  RatingSystem::CalculateRating(event, outfit);
  return RatingSystem::GetTotalStars();
}

// Weighs each price by its chance: 200 coins at 25 percent and 100 at 75 give 50 + 75 = 125.
float MeanResale(const WearableItemCase& box) {
  float coins = 0;
  for (const auto& [item, percent] : BoxDraw::Contents(box)) coins += static_cast<float>(item->price) * percent / 100;
  return coins;
}
