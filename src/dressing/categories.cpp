/*
 * Maps category positions to tabs and item types, and picks the items a category offers. Positions
 * below kFirstRecommended are looked up in the wardrobe's table; those from there on are turned
 * into a tab by subtraction. Items fetches the owned wearables of the type and then either filters
 * them by a tutorial show's picks or sorts them by rarity.
 */
#include "dressing/categories.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "player/player_manager.h"
#include "rules/tutorial_progress.h"
#include "rules/tutorial_stage.h"

namespace Category {
namespace {

// The tutorial's two shows each offer three items, known by a part of their names.
struct TutorialPick {
  int position;
  std::string_view namePart;
};
constexpr TutorialPick kFirstShow[] = {{kDress, "blue lolita"}, {kShoes, "blue open"}, {kMakeUp, "peach"}};
constexpr TutorialPick kSecondShow[] = {{kDress, "emerald flowy"}, {kShoes, "suede clear"}, {kNecklaces, "heart ch"}};
constexpr int kSecondShowStage = TutorialStage::kCity;

ItemList KeepPicks(ItemList items, int position, std::span<const TutorialPick> picks) {
  const auto pick = std::ranges::find(picks, position, &TutorialPick::position);
  // A category that the show has no pick for offers nothing at all.
  if (pick == picks.end()) return {};
  std::erase_if(items, [&](const WearableItem* item) {
    // Only the item's name is lowered, so every namePart in the tables must be written in lower
    // case to match.
    return std::ranges::search(item->name, pick->namePart, {}, [](unsigned char c) { return std::tolower(c); }).empty();
  });
  return items;
}

}  // namespace

Tab TabOf(int position) {
  // Has to come before the table lookup, which has no row for these: position 18 less 17 gives tab
  // 1.
  if (IsRecommended(position)) return static_cast<Tab>(position - kFirstRecommended);
  return Wardrobe::kCategories.at(position).tab;
}

std::vector<int> Column(Tab tab) {
  std::vector<int> column{RecommendedOf(tab)};
  for (int position = 0; position < kFirstRecommended; ++position) {
    if (TabOf(position) == tab) column.push_back(position);
  }
  return column;
}

WearableSubType GetTypeByID(int position) { return Wardrobe::kCategories.at(position).subType; }

ItemList Items(int position, bool tutorialItems, const TutorialProgress& progress) {
  ItemList items = DataManager::GetWearablesByType(PlayerManager::Inventory(), GetTypeByID(position));
  if (tutorialItems) return KeepPicks(std::move(items), position, kFirstShow);
  if (progress.IN_PROGRESS && progress.currentStage >= kSecondShowStage)
    return KeepPicks(std::move(items), position, kSecondShow);
  // A stable sort keeps items of equal rarity in the order they were fetched.
  std::ranges::stable_sort(items, std::greater{}, &WearableItem::rarity);
  return items;
}

}  // namespace Category
