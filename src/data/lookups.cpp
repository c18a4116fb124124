/*
 * Finds records by ID in the catalogue's maps, in its campaign list or in a list that the caller
 * brings. Lookups across several kinds try one map after another, so an ID that two kinds share
 * gives the earlier kind. The variants that log a miss add only that to a silent search.
 */
#include "data/data_manager.h"
#include "engine/core/log.h"

namespace DataManager {

const WearableBody* GetBodyItemByID(std::int64_t id) {
  const WearableBody* item = loadedWearableBody.Find(id);
  if (!item) Log::Debug("GetBodyItemByID :: ID: {} ", id);
  return item;
}

const WearableHead* GetHeadItemByID(std::int64_t id) { return loadedWearableHead.Find(id); }

const WearableAesthetics* GetAestheticsItemByID(std::int64_t id) { return loadedWearableAesthetics.Find(id); }

const WearableItemCase* GetCaseItemByID(std::int64_t id) {
  const WearableItemCase* box = loadedWearableCases.Find(id);
  if (!box) Log::Debug("GetCaseItemByID FAIL ID: {} (IF ID == 0, probably empty spot in shop)", id);
  return box;
}

const WearableItem* GetHeadBodyAestheticsItemByID(std::int64_t id) {
  const WearableItem* item = FindWearable(id);
  if (!item) Log::Warning("GetHeadBodyItemByID | Not found by ID: {}", id);
  return item;
}

const CampaignItem* GetCampaignByID(std::int64_t campaignID) {
  // A search from the front, since the list is sorted by stars and not by ID.
  const auto found = std::ranges::find(loadedCampaignItems, campaignID, &CampaignItem::ID);
  return found == loadedCampaignItems.end() ? nullptr : *found;
}

// Skips null entries, and the first match wins when an ID occurs twice.
const WearableItem* GetItemByID(const ItemList& items, std::int64_t id) {
  for (const WearableItem* item : items) {
    if (item && item->ID == id) return item;
  }
  Log::Warning("NO ITEM FOUND!! || {} WearableItem", id);
  return nullptr;
}

const WearableItem* FindWearable(std::int64_t id) {
  if (const auto* body = loadedWearableBody.Find(id)) return body;
  if (const auto* head = loadedWearableHead.Find(id)) return head;
  return loadedWearableAesthetics.Find(id);
}

// Wearables are tried first, so a loot box that shares its ID with one is reached only through
// GetCaseItemByID.
const WearableItem* FindItem(std::int64_t id) {
  if (const auto* wearable = FindWearable(id)) return wearable;
  return loadedWearableCases.Find(id);
}

}  // namespace DataManager
