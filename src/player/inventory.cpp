/*
 * Adds, removes and reclassifies the closet's entries and keeps the new marks in step with them.
 * An entry's counter holds the copies beyond the first, so 0 still means owned. The marks lie in
 * one list per kind, so an entry that changes its kind must have its mark moved too. Removing a
 * last copy also changes the player record, where the item may be a default part.
 */
#include "player/inventory.h"

#include <unordered_set>

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "player/player_manager.h"

namespace {

// The deduced parameter lets IsNew search a const inventory and the other callers change the same
// lists.
auto& NewMarks(auto& inventory, WearableType type) {
  if (type == WearableType::HEAD) return inventory.wearableHeadNew;
  if (type == WearableType::BODY) return inventory.wearableBodyNew;
  return type == WearableType::AESTHETICS ? inventory.wearableAestheticsNew : inventory.wearableCasesNew;
}

bool CanBeMarked(const WearableItem& item) { return item.Type() != RecordType::WearableItem; }

// Goes through all five fields without stopping, so no default part keeps naming an item that is
// no longer owned.
void ForgetDefaultPart(std::int64_t id) {
  PlayerData& data = PlayerManager::Data;
  for (std::int64_t* part : {&data.defaultEyesID, &data.defaultTattooID, &data.defaultUnderwearID, &data.defaultSkinID,
                             &data.defaultHairID}) {
    if (*part == id) *part = 0;
  }
}

}  // namespace

WearableType WearableTypeOf(const WearableItem& item) {
  if (item.AsHead()) return WearableType::HEAD;
  if (item.AsBody()) return WearableType::BODY;
  return item.AsAesthetics() ? WearableType::AESTHETICS : WearableType::CASE;
}

// With insertionOrder at 10, three copies of an item not yet owned give order 13 and counter 2;
// two more give 15 and 4. An existing entry keeps its type, whatever is passed. `copies` must be
// at least 1, because copies - 1 would wrap around at 0.
const WearablesCombinedEntry& AddCopy(OwnedMap& owned, std::uint32_t& insertionOrder, std::int64_t id,
                                      WearableType type, std::uint32_t copies) {
  insertionOrder = SaturatingAdd(insertionOrder, copies);
  if (WearablesCombinedEntry* entry = owned.Find(id)) {
    entry->counter = SaturatingAdd(entry->counter, copies);
    entry->insertionOrder = insertionOrder;
  } else {
    owned.Put(id, {SaturatingAdd(std::uint16_t{0}, copies - 1), type, insertionOrder});
  }
  return *owned.Find(id);
}

void Inventory3::AddItem(const WearableItem& item, bool dontAddToNew, std::uint32_t copies) {
  const WearablesCombinedEntry entry =
      AddCopy(wearablesCombined, insertionOrder, item.ID, WearableTypeOf(item), copies);
  Log::Debug("INVENTORY - ADD Item | Counter: {} T: {} || {} {} INS: {} MUL: {}", entry.counter, EnumName(entry.type),
             item.name, EnumName(item.Type()), insertionOrder, entry.insertionOrder);
  // The list follows the type stored in the entry, while IsNew and RemoveNew go by the item
  // itself. RescanItemsToReassign makes the two agree for items that became aesthetics.
  if (!dontAddToNew) AddIdOnce(NewMarks(*this, entry.type), item.ID);
  // Comes last, so that the listener finds the item already counted and marked.
  if (onItemAdd) onItemAdd(item.ID);
}

void Inventory3::RemoveItem(const WearableItem& item) {
  WearablesCombinedEntry* entry = wearablesCombined.Find(item.ID);
  if (!entry) return Log::Info("Inventory : Remove Item Failed {}", item.name);
  // Three owned copies are a counter of 2: two removals bring it to 0, and the third erases the
  // entry.
  if (entry->counter > 0) {
    --entry->counter;
  } else {
    wearablesCombined.Erase(item.ID);
    ForgetDefaultPart(item.ID);
  }
  // The mark goes even when copies remain, but an item that was not owned has returned above and
  // keeps its mark.
  RemoveNew(item);
}

void Inventory3::RemoveNew(const WearableItem& item) {
  if (CanBeMarked(item)) std::erase(NewMarks(*this, WearableTypeOf(item)), item.ID);
}

bool Inventory3::IsNew(const WearableItem& item) const {
  return CanBeMarked(item) && ContainsId(NewMarks(*this, WearableTypeOf(item)), item.ID);
}

// Unlike RemoveItem, this leaves the default parts in the player record as they are.
void Inventory3::Drop(const IdList& ids) {
  // In their order, which decides the places that new items take.
  for (const std::int64_t id : ids) wearablesCombined.Erase(id);
  // Once through each list, however many go: a damaged closet may hold hundreds of thousands.
  const std::unordered_set<std::int64_t> dropped(ids.begin(), ids.end());
  for (IdList* marks : {&wearableHeadNew, &wearableBodyNew, &wearableCasesNew, &wearableAestheticsNew}) {
    std::erase_if(*marks, [&](std::int64_t id) { return dropped.contains(id); });
  }
}

void Inventory3::RescanItemsToReassign() {
  // The IDs are gathered by their old type before any type changes. A second run finds none of
  // them, since they are no longer listed as body or head.
  const IdList moved = MarkMovedAesthetics(wearablesCombined);
  for (const std::int64_t id : moved) wearablesCombined.Find(id)->type = WearableType::AESTHETICS;
  Log::Debug("RescanItemsToReassign :: {}", moved.size());
}

// Moves only the marks and leaves the map alone, so the caller has to set the new types from the
// returned IDs.
IdList Inventory3::MarkMovedAesthetics(const OwnedMap& owned) {
  IdList moved;
  for (const WearableType type : {WearableType::BODY, WearableType::HEAD}) {
    for (const std::int64_t id : owned.IDs(type)) {
      if (DataManager::GetAestheticsItemByID(id)) moved.push_back(id);
    }
  }
  const std::unordered_set<std::int64_t> movedSet(moved.begin(), moved.end());
  const auto isMoved = [&](std::int64_t id) { return movedSet.contains(id); };
  std::erase_if(wearableBodyNew, isMoved);
  std::erase_if(wearableHeadNew, isMoved);
  // Starts with the existing marks, so an item that is already marked among the aesthetics is not
  // listed twice.
  std::unordered_set<std::int64_t> marked(wearableAestheticsNew.begin(), wearableAestheticsNew.end());
  for (const std::int64_t id : moved) {
    if (marked.insert(id).second) wearableAestheticsNew.push_back(id);
  }
  return moved;
}
