// Keeps everything the player owns and has done, for the whole run. Screens and rules change the records in place and
// then call SaveInternal for the player record or Save for everything. Until the tutorial is finished only the consent
// flags and the credentials are stored.
//
// The namespace goes on in "player/shop_timers.h", "rules/tasks.h" and "rules/after_data_loaded.h".
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "player/collections.h"
#include "player/daily_reward.h"
#include "player/game_progress.h"
#include "player/inventory.h"
#include "player/owned_items.h"
#include "player/player_data.h"
#include "player/reward_shop_instance.h"
#include "player/unlocks.h"

class Task;

namespace PlayerManager {

// The four records. The cloud merge may assign any of them; AfterDataLoaded must run after that.
extern PlayerData Data;
extern GameProgressSave gameProgress;
extern OutfitSave avatarOutfit;
// Shows the inventory to `onInventoryAccess` first.
Inventory3& Inventory();

// The live forms of the player record's texts, filled by AfterDataLoaded and written back by every save.
extern CollectionEntries collectionsSave;
extern RewardShopInstance rewardShopInstanceTemp;
extern IdList forceUnlockedCities;                    // Bought with gems.
extern std::array<DailyReward, 4> dailyRewardsCache;  // The three daily tasks, then the single task.
extern std::vector<DailyReward> basicRewardsCache;    // In display order.

using ActionInventory = std::function<void(Inventory3&)>;
extern ActionInventory onInventoryAccess;
// Hears of an added item that was new to a city's collection.
extern std::function<void(std::int64_t id)> onItemAddToInventoryCollection;

// Each schedules the cloud copy of its record, at once when `instant`. The online services install them.
struct CloudHooks {
  std::function<void(bool instant)> saveInternal, saveInventory, saveGameProgress, saveAvatar;
  // The inventory's copy is scheduled only after its file is written; this comes before.
  std::function<void()> beforeInventoryWrite;
};
extern CloudHooks cloudHooks;

// Reads the four records from the device. What is damaged is logged and made new.
Task Load();
// The same without the wait for the next frame, for tools and tests.
void LoadAtOnce();

// Which records the last load could read; the others were made new.
struct FoundRecords {
  bool player = false, inventory = false, progress = false, avatar = false;
};
inline FoundRecords foundOnDevice;

// A save reaches the disk in the background after the frame. Save(true), which is for quitting and losing focus,
// returns only when everything is there.
void Save(bool cloudInstant = false);
void SaveInternal(bool cloudInstant = false);
void SaveInventory(bool cloudInstant = false);
void SaveGameProgress(bool cloudInstant = false);
// Refreshes `avatarOutfitItems`, which the next SaveInternal stores.
void SaveAvatar(bool cloudInstant = false);

CloudSave ExportPrefsToCloudSave();
void ImportPrefsFromCloudSave(const CloudSave& cloudSave);

// Adds and saves the event's record when there is none yet.
EventSaveItem& GetEventSaveItem(std::int64_t campaignID, std::int64_t eventID);
int GetTotalStars();
int GetTotalStarsForCampaign(std::int64_t campaignID);

// Applies the language chosen in the settings, if one was.
void ChangeLanguageFromSave();

}  // namespace PlayerManager
