// The content catalogue: every record, loaded once at start and read-only afterwards, with lookups, filters and
// rankings. What depends on the player is in "player/owned_items.h", "player/unlocks.h" and "player/collections.h".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/avatar_parts.h"
#include "data/campaign.h"
#include "data/items.h"
#include "data/list_operations.h"
#include "data/record_map.h"
#include "data/shop_settings.h"

class Task;

namespace DataManager {

extern RecordMap<WearableBody> loadedWearableBody;
extern RecordMap<WearableHead> loadedWearableHead;
extern RecordMap<WearableAesthetics> loadedWearableAesthetics;
extern RecordMap<WearableItemCase> loadedWearableCases;
extern std::vector<const CampaignItem*> loadedCampaignItems;  // Ascending by unlockedAtStars.
extern std::optional<CaseShopSetting> loadedCaseShopSetting;
extern std::optional<RewardShopSetting> loadedRewardShopSetting;

// Loads the records under the content folder, a step a frame.
Task LoadData();
// The same in one go, for tools and tests.
void LoadDataAtOnce();
// What was wrong with the records, each as "FILE: reason". A damaged record is left out.
const std::vector<std::string>& LoadProblems();

// A lookup gives null for an ID that is not there. Most of them log that; the Find ones never do.
const WearableBody* GetBodyItemByID(std::int64_t id);
const WearableHead* GetHeadItemByID(std::int64_t id);
const WearableAesthetics* GetAestheticsItemByID(std::int64_t id);
const WearableItemCase* GetCaseItemByID(std::int64_t id);
const WearableItem* GetHeadBodyAestheticsItemByID(std::int64_t id);
const CampaignItem* GetCampaignByID(std::int64_t campaignID);
const WearableItem* GetItemByID(const ItemList& items, std::int64_t id);
const WearableItem* FindWearable(std::int64_t id);
const WearableItem* FindItem(std::int64_t id);  // A wearable or a loot box.

// Body items, then head items, then aesthetics; the second list goes on with the loot boxes.
const ItemList& GetAllLoadedHeadBodyAestheticsItems();
const ItemList& GetAllLoadedHeadBodyAestheticsCaseItems();

// False for null.
inline bool IsBodyType(const WearableItem* item) { return item && item->AsBody(); }
inline bool IsHeadType(const WearableItem* item) { return item && item->AsHead(); }
inline bool IsAestheticsType(const WearableItem* item) { return item && item->AsAesthetics(); }
inline bool IsCaseType(const WearableItem* item) { return item && item->AsCase(); }

ItemList GetWearablesByRarity(const ItemList& items, RarityItem rarity);
inline ItemList GetWearableClothesByRarity(const ItemList& items, RarityItem rarity) {
  return GetWearablesByRarity(items, rarity);
}

// Everything that a loot box can drop: its own list when its rarity is NONE, else all wearables of its rarity.
ItemList GetBoxPool(const WearableItemCase& box);

// The lowest and the highest price; (99999999, 0) for no items.
std::pair<float, float> GetMinMaxPrices(const ItemList& items);
const WearableItemCase* GetCaseIfAny(const ItemList& items);

using AttributeScore = std::pair<EventItemAttribute, int>;
// In the alphabetical order of the attributes, which also breaks ties among the top three.
std::array<AttributeScore, 7> GetAllAttributes(const WearableItem& item);
std::array<AttributeScore, 3> GetTopThreeAttributes(const WearableItem& item);

int GetMaxStarsForCampaign(const CampaignItem& city);

// The rarity that an item is shown with: a wearable's own, and for a loot box one that follows from its price.
RarityItem GetAlternativeCaseRarity(const WearableItem& item);

}  // namespace DataManager
