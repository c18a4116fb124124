/*
 * Brings the player's records in line with the loaded catalogue and with the present scale of
 * stars. The repairs work directly on the live inventory and gameProgress. PrepareLoadedRecords
 * drops unknown items first, then restores missing default ones, then converts old results.
 */
#include "player/repairs.h"

#include "engine/core/log.h"
#include "platform/preferences.h"
#include "player/player_manager.h"

namespace PlayerManager {
namespace {

constexpr char kProgressVersionKey[] = "GameProgressSaveVersion";

ItemList DefaultItems() {
  using namespace DataManager;
  ItemList items(loadedWearableCases.begin(), loadedWearableCases.end());
  std::ranges::copy(GetAllLoadedHeadBodyAestheticsItems(), std::back_inserter(items));
  std::erase_if(items, [](const WearableItem* item) { return !item->default_item; });
  return items;
}

// The array is indexed by the old count, so 5 becomes 3, 4 becomes 2, and 1 to 3 become 1. A count
// outside 0 to 5 becomes 0.
int OutOfThreeStars(int outOfFive) {
  constexpr std::array kByOldStars{0, 1, 1, 1, 2, 3};
  return outOfFive >= 0 && outOfFive < std::ssize(kByOldStars) ? kByOldStars[outOfFive] : 0;
}

}  // namespace

void CreateNewInventory() {
  Log::Debug("PlayerManager : CreateNewInventory");
  Inventory3& inventory = Inventory() = {};
  inventory.timestamp = TimeUtils::CurrentTimeMillisUnixUtc();
  for (const WearableItem* item : DefaultItems()) {
    if (item->AsHead() && DataManager::HasAnyBodyItemWithID(inventory, item->ID)) Log::Error("DOUBLE ID ERROR");
    inventory.AddItem(*item, true);
  }
}

void FixMissingInventoryItems() {
  IdList orphans = Inventory().wearablesCombined.IDs();
  // FindItem's pointer serves as the condition: IDs that it finds are erased, which leaves the
  // orphans.
  std::erase_if(orphans, DataManager::FindItem);
  Log::Debug("FixMissingInventoryItems : Items to remove Count: {}", orphans.size());
  if (orphans.empty()) return;
  Inventory().Drop(orphans);
  SaveInventory();
}

void RescanDefaultItems() {
  Inventory3& inventory = Inventory();
  for (const WearableItem* item : DefaultItems()) {
    if (item->notForSale && !inventory.wearablesCombined.contains(item->ID)) inventory.AddItem(*item);
  }
}

void GameProgressSaveUpdate() {
  // The version is kept in the record and in the preferences, and the higher one counts. Either
  // marker therefore stops a second conversion, which would turn 3 stars into 1.
  gameProgress.version = std::max(gameProgress.version, Preferences::GetInt(kProgressVersionKey));
  if (gameProgress.version != 0) return;
  gameProgress.version = 1;
  for (EventSaveItem& item : gameProgress.eventsSaveItems) {
    item.highestStarsCount = OutOfThreeStars(item.highestStarsCount);
    item.previousHighestStarsCount = OutOfThreeStars(item.previousHighestStarsCount);
  }
  Data.dailyRewards = PlayerData::kNoDailyTasks;
  // The marker must not reach the disk without the results, or the old stars would stay for good.
  if (!gameProgress.eventsSaveItems.empty()) SaveGameProgress();
  Preferences::SetInt(kProgressVersionKey, 1);
}

}  // namespace PlayerManager
