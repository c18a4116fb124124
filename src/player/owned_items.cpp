/*
 * Joins the closet's entries with the catalogue's loaded items. GetAllHeadBodyAestheticsCaseItems
 * makes the one pass over the map, and the other list functions filter or convert what it returns.
 * The ownership checks look only at the closet's entry, so they can be true for an ID that the
 * lists leave out.
 */
#include "player/owned_items.h"

namespace DataManager {
namespace {

// Searches only the list of the given kind, so an ID that the catalogue holds under another kind
// gives null. A type that matches none of the three tests is looked for among the cases.
const WearableItem* FindOfKind(WearableType type, std::int64_t id) {
  if (type == WearableType::BODY) return loadedWearableBody.Find(id);
  if (type == WearableType::HEAD) return loadedWearableHead.Find(id);
  if (type == WearableType::AESTHETICS) return loadedWearableAesthetics.Find(id);
  return loadedWearableCases.Find(id);
}

// One pass for each kind groups the result in the order of `kinds`. With HEAD 1, BODY 2 and HEAD 3
// in the map, asking for HEAD and BODY gives 1, 3, 2. The kind compared is that of the catalogue
// record, not the one stored in the entry.
std::vector<OwnedItem> OwnedOfKinds(const Inventory3& inventory, std::initializer_list<WearableType> kinds) {
  const std::vector<OwnedItem> all = GetAllHeadBodyAestheticsCaseItems(inventory);
  std::vector<OwnedItem> owned;
  for (const WearableType kind : kinds) {
    std::ranges::copy_if(all, std::back_inserter(owned), [&](OwnedItem one) { return WearableTypeOf(*one) == kind; });
  }
  return owned;
}

bool Owns(const Inventory3& inventory, WearableType type, std::int64_t id) {
  const WearablesCombinedEntry* entry = inventory.wearablesCombined.Find(id);
  return entry && entry->type == type;
}

}  // namespace

ItemList GetAllHeadBodyAestheticsItems_NonInstancing(const Inventory3& inventory) {
  ItemList items;
  for (const OwnedItem& owned : GetAllHeadBodyAestheticsItems(inventory)) items.push_back(owned.item);
  return items;
}

std::vector<OwnedItem> GetAllHeadBodyAestheticsItems(const Inventory3& inventory) {
  return OwnedOfKinds(inventory, {WearableType::HEAD, WearableType::BODY, WearableType::AESTHETICS});
}

std::vector<OwnedItem> GetAllCaseItems(const Inventory3& inventory) {
  return OwnedOfKinds(inventory, {WearableType::CASE});
}

std::vector<OwnedItem> GetAllHeadBodyAestheticsCaseItems(const Inventory3& inventory) {
  std::vector<OwnedItem> owned;
  for (const auto& [id, entry] : inventory.wearablesCombined.Entries()) {
    if (const auto* item = FindOfKind(entry.type, id)) owned.push_back({item, entry.counter, entry.insertionOrder});
  }
  return owned;
}

ItemList GetWearablesByType(const Inventory3& inventory, WearableSubType subType) {
  ItemList items;
  for (const OwnedItem& owned : GetAllHeadBodyAestheticsCaseItems(inventory)) {
    if (owned->Is(subType)) items.push_back(owned.item);
  }
  return items;
}

// An ID has a single entry and so a single type, which makes "owned but not a case" enough to
// cover the other three kinds.
bool HasAnyHeadBodyAestheticsItemWithID(const Inventory3& inventory, std::int64_t id) {
  return inventory.wearablesCombined.contains(id) && !HasAnyCaseItemWithID(inventory, id);
}

bool HasAnyBodyItemWithID(const Inventory3& inventory, std::int64_t id) {
  return Owns(inventory, WearableType::BODY, id);
}

bool HasAnyHeadItemWithID(const Inventory3& inventory, std::int64_t id) {
  return Owns(inventory, WearableType::HEAD, id);
}

bool HasAnyAestheticsItemWithID(const Inventory3& inventory, std::int64_t id) {
  return Owns(inventory, WearableType::AESTHETICS, id);
}

bool HasAnyCaseItemWithID(const Inventory3& inventory, std::int64_t id) {
  return Owns(inventory, WearableType::CASE, id);
}

}  // namespace DataManager
