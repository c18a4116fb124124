// The wardrobe's categories, one row each. Every list of them is read from this table: the dressing screen's
// categories and their tabs, icons and labels, the closet's filter, the garment type that a show recommends, what
// autodress picks, and how many drawings the content must have. A new category is a row here, its art and its terms.
#pragma once

#include <array>

#include "data/enums.h"
#include "data/items.h"

namespace Wardrobe {

// The tabs of the dressing screen, top to bottom in a tab's column after its recommended category.
enum class Tab { Body, Head, Aesthetics };

// What autodress takes of a category: the best item for a place of its own, or a candidate for the two accessory
// places. `order` is the place, or the rank among candidates that rate the same.
struct AutodressRole {
  enum Kind { None, Own, Accessory } kind = None;
  int order = 0;
};

struct Category {
  WearableSubType subType;
  Tab tab;
  RecommendedWearableType recommended;  // how a show names it
  const char* icon;                     // the sprite ui/icon_<icon>
  const char* term;                     // its label
  int closetOrder;                      // among the closet filter's buttons
  AutodressRole autodress;
  int leastDrawings;  // the content has at least this many drawings of it
};

using Body = WearableBodyType;
using Head = WearableHeadType;
using Aesthetics = WearableAestheticsType;
using Recommended = RecommendedWearableType;
using enum AutodressRole::Kind;

// In the dressing screen's order: a category's position there is its row.
inline constexpr std::array kCategories{
    Category{Body::TOP, Tab::Body, Recommended::TOP, "top", "Top", 0, {Own, 1}, 24},
    Category{Body::BOTTOM, Tab::Body, Recommended::BOTTOM, "bottom", "Bottom", 1, {Own, 2}, 20},
    Category{Body::DRESS, Tab::Body, Recommended::DRESS, "dress", "Dress", 2, {Own, 0}, 30},
    Category{Body::SHOES, Tab::Body, Recommended::SHOES, "shoes", "Shoes", 3, {Own, 3}, 16},
    Category{Body::STOCKINGS, Tab::Body, Recommended::STOCKINGS, "stockings", "Stockings", 4, {Accessory, 5}, 8},
    Category{Body::ACCESSORY, Tab::Body, Recommended::ACCESSORY, "accessory", "Accessory", 5, {Accessory, 4}, 14},
    Category{Head::HAIR, Tab::Head, Recommended::HAIR, "hair", "Hair", 8, {}, 16},
    Category{Head::HAT, Tab::Head, Recommended::HAT, "hat", "Hat", 9, {Accessory, 0}, 12},
    Category{Head::EARRINGS, Tab::Head, Recommended::EARRINGS, "earrings", "Earrings", 11, {Accessory, 2}, 10},
    Category{Head::MAKE_UP, Tab::Head, Recommended::MAKE_UP, "makeup", "Makeup", 7, {}, 10},
    Category{Head::NECKLACES, Tab::Head, Recommended::NECKLACES, "necklace", "Necklaces", 6, {Accessory, 1}, 10},
    Category{Head::GLASSES, Tab::Head, Recommended::GLASSES, "glasses", "Glasses", 10, {Accessory, 3}, 6},
    Category{Aesthetics::TATTOO, Tab::Aesthetics, Recommended::TATTOO, "tattoo", "Tattoos", 12, {}, 6},
    Category{Aesthetics::UNDERWEAR, Tab::Aesthetics, Recommended::UNDERWEAR, "underwear", "Underwear", 13, {}, 4},
    Category{Aesthetics::FACE_MASKS, Tab::Aesthetics, Recommended::FACE_MASKS, "face_mask", "Facemasks", 14, {}, 5},
    Category{Aesthetics::EYES, Tab::Aesthetics, Recommended::EYES, "eyes", "Eyes", 16, {}, 9},
    Category{Aesthetics::SKIN, Tab::Aesthetics, Recommended::SKIN, "skin", "Skin", 15, {}, 0},
};

inline constexpr int kCount = kCategories.size();

// Its row, or -1 for a sub-type that no category offers.
constexpr int PositionOf(WearableSubType subType) {
  for (int position = 0; position < kCount; ++position)
    if (kCategories[position].subType == subType) return position;
  return -1;
}

// The sub-types in the order of the closet filter's buttons.
constexpr std::array<WearableSubType, kCount> ClosetOrder() {
  std::array<WearableSubType, kCount> order{};
  for (const Category& category : kCategories) order[category.closetOrder] = category.subType;
  return order;
}

constexpr bool ClosetOrderIsWhole() {
  std::array<bool, kCount> taken{};
  for (const Category& category : kCategories) {
    if (category.closetOrder < 0 || category.closetOrder >= kCount || taken[category.closetOrder]) return false;
    taken[category.closetOrder] = true;
  }
  return true;
}
static_assert(ClosetOrderIsWhole(), "each category needs a place of its own among the closet's buttons");

}  // namespace Wardrobe
