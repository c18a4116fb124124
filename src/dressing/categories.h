// The categories of the dressing screen. A category is known by its position: 0 to 5 on the body tab, 6 to 11 on the
// head tab, 12 to 16 on the aesthetics tab, and then each tab's recommended category, which holds the fashion tips.
#pragma once

#include <vector>

#include "data/items.h"

namespace Category {

enum class Tab { Body, Head, Aesthetics };

constexpr int kNone = -1, kDress = 2, kShoes = 3, kHair = 6, kMakeUp = 9, kNecklaces = 10;
constexpr int kFirstRecommended = 17, kCount = 20;

constexpr bool IsRecommended(int position) { return position >= kFirstRecommended; }
constexpr int RecommendedOf(Tab tab) { return kFirstRecommended + static_cast<int>(tab); }

Tab TabOf(int position);
// A tab's categories from top to bottom: the recommended one comes first.
std::vector<int> Column(Tab tab);

WearableSubType GetTypeByID(int position);
// What the category offers: the owned items of its type, rarest first, or only those that the tutorial asks for.
ItemList Items(int position, bool tutorialItems);

}  // namespace Category
