// The categories of the dressing screen. A category is known by its position: its row in the wardrobe's table (0 to 5
// on the body tab, 6 to 11 on the head tab, 12 to 16 on the aesthetics tab), and then each tab's recommended category,
// which holds the fashion tips.
#pragma once

#include <vector>

#include "data/items.h"
#include "data/wardrobe_categories.h"

class TutorialProgress;

namespace Category {

using Wardrobe::Tab;

constexpr int kNone = -1;
constexpr int kDress = Wardrobe::PositionOf(WearableBodyType::DRESS),
              kShoes = Wardrobe::PositionOf(WearableBodyType::SHOES),
              kHair = Wardrobe::PositionOf(WearableHeadType::HAIR),
              kMakeUp = Wardrobe::PositionOf(WearableHeadType::MAKE_UP),
              kNecklaces = Wardrobe::PositionOf(WearableHeadType::NECKLACES);
constexpr int kFirstRecommended = Wardrobe::kCount, kCount = kFirstRecommended + 3;

constexpr bool IsRecommended(int position) { return position >= kFirstRecommended; }
constexpr int RecommendedOf(Tab tab) { return kFirstRecommended + static_cast<int>(tab); }

Tab TabOf(int position);
// A tab's categories from top to bottom: the recommended one comes first.
std::vector<int> Column(Tab tab);

WearableSubType GetTypeByID(int position);
// What the category offers: the owned items of its type, rarest first, or only those that the tutorial asks for.
ItemList Items(int position, bool tutorialItems, const TutorialProgress& progress);

}  // namespace Category
