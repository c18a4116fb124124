/*
 * Adds item IDs to an outfit's combined list; the overload that takes an item also logs a
 * duplicate.
 */
#include "player/outfit_save.h"

#include "engine/core/log.h"
#include "player/id_list.h"

void OutfitSave::AddItem(const WearableItem& item) {
  if (!AddIdOnce(combinedItems, item.ID)) Log::Debug("OutfitSave : AddItem : Same item already in list!");
}

void OutfitSave::AddItem(std::int64_t id) { AddIdOnce(combinedItems, id); }
