/*
 * Defines the shared records, their live forms and the hooks, with small queries over them. Event
 * records are found by campaign and event in gameProgress, and the star totals are summed from
 * that same list.
 */
#include "player/player_manager.h"

#include "engine/core/saturate.h"
#include "engine/text/localization.h"
#include "platform/preferences.h"

namespace PlayerManager {

PlayerData Data;
GameProgressSave gameProgress;
// The explicit ID keeps the member's default, which asks the clock, from running while globals are
// being set up.
OutfitSave avatarOutfit{.ID = 0};

CollectionEntries collectionsSave;
RewardShopInstance rewardShopInstanceTemp;
IdList forceUnlockedCities;
// These hold no time yet: the clock cannot be asked before the program has started.
std::array<DailyReward, 4> dailyRewardsCache{
    {{.StartTimeMillis = 0}, {.StartTimeMillis = 0}, {.StartTimeMillis = 0}, {.StartTimeMillis = 0}}};
std::vector<DailyReward> basicRewardsCache;

ActionInventory onInventoryAccess;
std::function<void(std::int64_t)> onItemAddToInventoryCollection;
CloudHooks cloudHooks;

// The hook runs on every call and is handed the inventory. It must not call Inventory() itself, or
// it would be called again without end.
Inventory3& Inventory() {
  static Inventory3 inventory;
  if (onInventoryAccess) onInventoryAccess(inventory);
  return inventory;
}

EventSaveItem& GetEventSaveItem(std::int64_t campaignID, std::int64_t eventID) {
  auto& items = gameProgress.eventsSaveItems;
  // The search runs from the back, so the latest of several records for the same event is the one
  // used.
  const auto last = std::find_if(items.rbegin(), items.rend(), [&](const EventSaveItem& item) {
    return item.campaignID == campaignID && item.eventID == eventID;
  });
  if (last != items.rend()) return *last;
  // Adding may move the records in memory, so a reference from an earlier call must not be kept
  // across a call that can add one.
  items.push_back({campaignID, eventID});
  SaveGameProgress();
  return items.back();
}

int GetTotalStars() {
  // Summed in 64 bits: two counts of 2000000000 would already overflow an int.
  std::int64_t stars = 0;
  for (const EventSaveItem& item : gameProgress.eventsSaveItems) stars += item.highestStarsCount;
  return SaturatedInt(stars);
}

int GetTotalStarsForCampaign(std::int64_t campaignID) {
  std::int64_t stars = 0;
  for (const EventSaveItem& item : gameProgress.eventsSaveItems) {
    if (item.campaignID == campaignID) stars += item.highestStarsCount;
  }
  return SaturatedInt(stars);
}

void ChangeLanguageFromSave() {
  const std::string language = Preferences::GetString("language");
  if (!language.empty()) Localization::SetLanguage(language);
}

}  // namespace PlayerManager
