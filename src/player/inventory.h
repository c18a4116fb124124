// The player's closet: which items are owned and how often, which are still marked new, the saved outfits, and the
// skin and hair tints.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "data/items.h"
#include "player/outfit_save.h"
#include "player/owned_map.h"

struct Inventory2;

constexpr Vector4Save kDefaultHairColor{1, 0.7607843f, 0.4509804f};

// The kind of entry that an item gets: CASE for anything but a wearable.
WearableType WearableTypeOf(const WearableItem& item);

// Counts more copies of an item, as that many additions one after another would: each takes the next insertion
// number, and the entry keeps the last.
const WearablesCombinedEntry& AddCopy(OwnedMap& owned, std::uint32_t& insertionOrder, std::int64_t id,
                                      WearableType type, std::uint32_t copies = 1);

struct Inventory3 {
  IdList wearableHeadNew, wearableBodyNew, wearableCasesNew, wearableAestheticsNew;
  std::vector<OutfitSave> outfitSaves;
  OwnedMap wearablesCombined;
  std::uint32_t insertionOrder = 0;
  std::int64_t timestamp = 0;  // Of the last save, in Unix milliseconds.
  int version = 3;
  Vector4Save skinColor;
  Vector4Save hairColor = kDefaultHairColor;

  // Hears the ID after every addition.
  std::function<void(std::int64_t)> onItemAdd;

  // The owned IDs of one kind, in map order.
  IdList wearableHead() const { return wearablesCombined.IDs(WearableType::HEAD); }
  IdList wearableBody() const { return wearablesCombined.IDs(WearableType::BODY); }
  IdList wearableCases() const { return wearablesCombined.IDs(WearableType::CASE); }
  IdList wearableAesthetics() const { return wearablesCombined.IDs(WearableType::AESTHETICS); }
  // How many different wearables are owned.
  std::size_t WearableCount() const { return wearablesCombined.size() - wearableCases().size(); }

  // `copies` at once count as that many additions, but for a single log line and call of `onItemAdd`.
  void AddItem(const WearableItem& item, bool dontAddToNew = false, std::uint32_t copies = 1);

  // Removes one copy and the new mark. With the last copy the item stops being a default part.
  void RemoveItem(const WearableItem& item);
  void RemoveCaseItem(const WearableItem& item) { RemoveItem(item); }

  void RemoveNew(const WearableItem& item);
  bool IsNew(const WearableItem& item) const;
  bool HasNewBody() const { return !wearableBodyNew.empty(); }
  bool HasNewHead() const { return !wearableHeadNew.empty(); }
  bool HasNewAesthetics() const { return !wearableAestheticsNew.empty(); }
  // New loot boxes do not count.
  bool HasAnyNew() const { return HasNewBody() || HasNewHead() || HasNewAesthetics(); }

  // Forgets these IDs with all their copies and their new marks.
  void Drop(const IdList& ids);

  // Moves the body and head entries that the catalogue now holds as aesthetics, and marks them new.
  void RescanItemsToReassign();

  // Fills a freshly made inventory.
  void UpgradeFromOldInventory(const Inventory2& old);

 private:
  IdList MarkMovedAesthetics(const OwnedMap& owned);
};
