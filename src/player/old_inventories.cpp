/*
 * Upgrades a closet read from an old save one version at a time, Inventory into Inventory2 and
 * Inventory2 into Inventory3. Both steps copy the new-item lists and outfits first, then look up
 * the owned IDs in the catalogue and add what is found through the target's AddItem, so entries
 * are rebuilt and not copied. An ID that the catalogue lacks drops out of the owned items on the
 * way.
 */
#include "player/old_inventories.h"

#include "data/data_manager.h"
#include "engine/core/log.h"

namespace {

const WearableItem* LookUp(std::int64_t id) {
  const WearableItem* wearable = DataManager::GetHeadBodyAestheticsItemByID(id);
  return wearable ? wearable : DataManager::GetCaseItemByID(id);
}

void CarryOver(const auto& old, auto& upgraded) {
  upgraded.wearableHeadNew = DistinctIds(old.wearableHeadNew);
  upgraded.wearableBodyNew = DistinctIds(old.wearableBodyNew);
  upgraded.wearableCasesNew = DistinctIds(old.wearableCasesNew);
  upgraded.outfitSaves = old.outfitSaves;
}

// The exchanges empty both old lists as they are read. Head items go first: head {5, 7} and body
// {7, 9} are joined as {5, 7, 7, 9} before DistinctIds.
void MergeLists(OutfitSave& outfit) {
  IdList both = std::exchange(outfit.headItems, {});
  std::ranges::copy(std::exchange(outfit.bodyItems, {}), std::back_inserter(both));
  outfit.combinedItems = DistinctIds(both);
}

}  // namespace

void Inventory2::AddItem(const WearableItem& item, bool dontAddToNew) {
  const WearableType kind = item.AsAesthetics() ? WearableType::CASE : WearableTypeOf(item);
  const WearablesCombinedEntry& entry = AddCopy(wearablesCombined, insertionOrder, item.ID, kind);
  Log::Debug("INVENTORY - ADD Item | Counter: {} T: {} || {} {}", entry.counter, EnumName(entry.type), item.name,
             EnumName(item.Type()));
  if (dontAddToNew) return;
  // Whatever is neither a head nor a body item lands in the cases list, aesthetics included.
  AddIdOnce(item.AsHead() ? wearableHeadNew : item.AsBody() ? wearableBodyNew : wearableCasesNew, item.ID);
}

void Inventory2::UpgradeFromOldInventory(const Inventory& old) {
  Log::Debug("UpgradeFromOldInventory 1 >> 2 - START");
  Log::Debug("UpgradeFromOldInventory 1 : wearablesCombined : {}", old.wearablesCombined.size());
  CarryOver(old, *this);
  for (const Inventory::Copy& copy : old.wearablesCombined) {
    // An item owned three times has three records here, so AddItem runs three times for it.
    // Passing true leaves the new-item lists as CarryOver set them; otherwise old belongings would
    // be listed as new.
    if (const WearableItem* item = LookUp(copy.ID)) AddItem(*item, true);
  }
  Log::Debug("UpgradeFromOldInventory 1 : wearablesCombined TRANSFERED: {}", wearablesCombined.size());
  Log::Debug("UpgradeFromOldInventory 1 >> 2 - END");
}

void Inventory3::UpgradeFromOldInventory(const Inventory2& old) {
  Log::Debug("UpgradeFromOldInventory 2 >> 3 - START");
  Log::Debug("UpgradeFromOldInventory 2 : wearablesCombined : {}", old.wearablesCombined.size());
  CarryOver(old, *this);
  MarkMovedAesthetics(old.wearablesCombined);
  // The counter leaves out the first copy, so an entry with counter 2 is added as 3 copies.
  for (const auto& [id, entry] : old.wearablesCombined.Entries()) {
    // All its copies in one step: a damaged record may claim the most copies of every item.
    if (const WearableItem* item = LookUp(id)) AddItem(*item, true, entry.counter + 1U);
  }
  std::ranges::for_each(outfitSaves, MergeLists);
  // Never below the entries' own numbers, or items found later would sort as the oldest.
  insertionOrder = std::max(insertionOrder, old.insertionOrder);
  hairColor = old.hairColor;
  Log::Debug("UpgradeFromOldInventory 1 : wearablesCombined TRANSFERED: {}", wearablesCombined.size());
  Log::Debug("UpgradeFromOldInventory 2 >> 3 - END");
}
