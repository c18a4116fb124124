// Versions 1 and 2 of the closet. They are only ever read from an old save and upgraded to Inventory3.
#pragma once

#include <cstdint>
#include <vector>

#include "player/inventory.h"

struct Inventory {
  struct Copy {
    std::int64_t ID = 0;
    WearableType type = WearableType::CASE;
  };

  IdList wearableHeadNew, wearableBodyNew, wearableCasesNew;
  IdList shopClothesBody, shopClothesHead;
  std::vector<OutfitSave> outfitSaves;
  std::vector<Copy> wearablesCombined;  // One for each owned copy.
  Vector4Save skinColor;
  Vector4Save hairColor = kDefaultHairColor;
};

// It knows no aesthetics: they are CASE entries until the next upgrade.
struct Inventory2 {
  IdList wearableHeadNew, wearableBodyNew, wearableCasesNew;
  std::vector<OutfitSave> outfitSaves;
  OwnedMap wearablesCombined;
  std::uint32_t insertionOrder = 0;
  Vector4Save skinColor;
  Vector4Save hairColor = kDefaultHairColor;

  void AddItem(const WearableItem& item, bool dontAddToNew);

  // Fills a freshly made inventory.
  void UpgradeFromOldInventory(const Inventory& old);
};
