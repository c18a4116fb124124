// The catalogue's views of what a player owns. All follow the closet's map order, and leave out an ID that the
// catalogue does not hold.
#pragma once

#include <cstdint>
#include <vector>

#include "data/data_manager.h"
#include "player/inventory.h"

// A catalogue record together with what the closet knows about it, for screens to sort and show.
struct OwnedItem {
  const WearableItem* item = nullptr;
  int counterOfSameItems = 0;  // Copies beyond the first.
  std::uint32_t insertionOrder = 0;

  const WearableItem* operator->() const { return item; }
  const WearableItem& operator*() const { return *item; }
};

namespace DataManager {

// Head items, then body items, then aesthetics.
ItemList GetAllHeadBodyAestheticsItems_NonInstancing(const Inventory3& inventory);
std::vector<OwnedItem> GetAllHeadBodyAestheticsItems(const Inventory3& inventory);

std::vector<OwnedItem> GetAllCaseItems(const Inventory3& inventory);
// All four kinds, mixed as the map has them.
std::vector<OwnedItem> GetAllHeadBodyAestheticsCaseItems(const Inventory3& inventory);

// As in `GetWearablesByType(inventory, WearableHeadType::HAT)`.
ItemList GetWearablesByType(const Inventory3& inventory, WearableSubType subType);

bool HasAnyHeadBodyAestheticsItemWithID(const Inventory3& inventory, std::int64_t id);
bool HasAnyBodyItemWithID(const Inventory3& inventory, std::int64_t id);
bool HasAnyHeadItemWithID(const Inventory3& inventory, std::int64_t id);
bool HasAnyAestheticsItemWithID(const Inventory3& inventory, std::int64_t id);
bool HasAnyCaseItemWithID(const Inventory3& inventory, std::int64_t id);

}  // namespace DataManager
