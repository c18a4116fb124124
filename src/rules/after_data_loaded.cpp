/*
 * Turns freshly loaded or merged records into the state that the game plays with. AfterDataLoaded
 * stops the old timers, has the records repaired, read and saved, and then starts new timers, so
 * none of them is left running twice.
 */
#include "rules/after_data_loaded.h"

#include "engine/core/saturate.h"
#include "engine/scene/node.h"
#include "player/live_forms.h"
#include "player/repairs.h"
#include "rules/power_saver.h"
#include "rules/tasks.h"

namespace PlayerManager {
namespace {

std::vector<TaskHandle> timers;

void NoteAddedItem(std::int64_t id) {
  const bool newToCollection = DataManager::AddToCollectionSaveEntry_Owned(collectionsSave, id);
  if (newToCollection && onItemAddToInventoryCollection) onItemAddToInventoryCollection(id);
}

void RepairInventory() {
  Inventory3& inventory = Inventory();
  inventory.onItemAdd = NoteAddedItem;
  inventory.RescanItemsToReassign();
  FixMissingInventoryItems();
  RescanDefaultItems();
  // Runs after the repairs, so dropped items are not entered. It bypasses NoteAddedItem, so the
  // listener hears nothing of items already owned.
  for (const std::int64_t id : inventory.wearablesCombined.IDs()) {
    DataManager::AddToCollectionSaveEntry_Owned(collectionsSave, id);
  }
}

}  // namespace

Action onInitAvatarEditor;

void PrepareLoadedRecords() {
  liveFormsCurrent = false;
  LoadCollections();
  RepairInventory();
  // Must precede LoadDailyRewards, because the conversion replaces Data.dailyRewards.
  GameProgressSaveUpdate();
  GetForceUnlockedCities();
  LoadClothesShopStateFromSaveFormat(Data.clothesShopState);
  LoadBoxShopStateFromSaveFormat(Data.boxShopState);
  Data.startCounter = SaturatingAdd(Data.startCounter, 1);
  dailyRewardsCache = LoadDailyRewards();
  basicRewardsCache = LoadBasicRewards();
  Load_shopFreeBoxStartTimerMultiple_Cache();
  rewardShopInstanceTemp = RewardShopInstance::Restore(Data.rewardsShopPurchaseState, Data.rewardsShopItems);
  liveFormsCurrent = true;
  // Brings Data up to date, including a newly drawn shop offer, even before the tutorial is
  // finished, when SaveInternal skips this step.
  ExportLiveForms();
  SaveInternal();
}

Task AfterDataLoaded(Handle<Node> timerHost) {
  co_await NextFrame();
  for (const TaskHandle& timer : std::exchange(timers, {})) timer.Stop();
  PrepareLoadedRecords();
  ReloadPowerSaver();
  co_await NextFrame();
  static constexpr std::array kTimers{DailyTaskTimer,      DailyTaskSingleTimer, ShopFreeBoxTimer,
                                      PopupShopCoinsTimer, PopupShopGemsTimer,   DailyTaskCommonTimer_ResetStore};
  // Without a host no timers start, but the avatar editor's hook still runs.
  if (timerHost) {
    for (const auto timer : kTimers) timers.push_back(timerHost->Start(timer()));
  }
  Run(onInitAvatarEditor);
}

}  // namespace PlayerManager
