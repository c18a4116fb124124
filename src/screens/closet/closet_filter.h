// What the closet's filter window chooses, and the list that follows from it.
#pragma once

#include <array>
#include <set>

#include "data/wardrobe_categories.h"
#include "player/owned_items.h"

enum class ClosetSort { Newest, Price, Rarity };

struct PriceRange {
  float lowest = 0, highest = 0;
};

// A new one hides nothing.
struct ClosetFilter {
  // In the order of their buttons.
  static constexpr auto kRarities = WearableItemCase::kRarities;
  static constexpr auto kSubTypes = Wardrobe::ClosetOrder();
  // The ends of the price handles' track, and how near the handles may come.
  static constexpr float kTrackLeft = 28.9f, kTrackRight = 658.1f, kHandleGap = 49;

  std::set<RarityItem> rarities{kRarities.begin(), kRarities.end()};
  std::set<WearableSubType> subTypes{kSubTypes.begin(), kSubTypes.end()};
  float bottomHandleX = kTrackLeft, topHandleX = kTrackRight;

  // As far as the track and the other handle allow.
  void MoveBottomHandle(float x);
  void MoveTopHandle(float x);
  // The whole prices that the handles pick out of all prices.
  PriceRange Prices(PriceRange all) const;

  // The items of that kind that pass: newest, dearest or rarest first.
  ItemList Select(std::vector<OwnedItem> owned, WearableType kind, PriceRange prices, ClosetSort sortBy) const;
};
