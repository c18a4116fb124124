// An outfit by item IDs: a saved outfit, the profile avatar or the outfit of the day.
#pragma once

#include <cstdint>
#include <vector>

#include "data/items.h"
#include "util/vector4_save.h"

struct OutfitSave {
  // Filled only in outfits saved before inventory version 3.
  std::vector<std::int64_t> bodyItems, headItems;
  std::vector<std::int64_t> combinedItems;
  Vector4Save bodyColor, hairColor;
  std::int64_t ID = TimeUtils::CurrentTimeMillis();

  // An item that the outfit already has is not added again.
  void AddItem(const WearableItem& item);
  void AddItem(std::int64_t id);
};

// The game server's answer about the outfit of the day.
struct OutfitOfTheDayServer {
  OutfitSave data;
  int happyStartHour = 0;
  int happydurationMinutes = 0;
  int minVersion = 0;
  int day = -1;
};
