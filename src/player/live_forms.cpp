/*
 * Writes the lists and objects used during play into the player record's texts, and reads two of
 * those texts back. The export covers all of them in one go and depends on liveFormsCurrent, so
 * whoever replaces the record must clear that flag first.
 */
#include "player/live_forms.h"

#include "engine/core/log.h"
#include "player/player_manager.h"
#include "player/shop_timers.h"
#include "util/delimited_text.h"

namespace PlayerManager {
namespace {

// Three separators nest: "|" between tasks, ";" between fields and "!" inside specialData.
std::string ExportTasks(const auto& tasks) {
  return DelimitedText::Join(tasks, '|', std::mem_fn(&DailyReward::ExportReward));
}

}  // namespace

bool liveFormsCurrent = false;

void ExportLiveForms() {
  if (!liveFormsCurrent) return;
  Data.dailyRewards = ExportTasks(dailyRewardsCache);
  Data.basicRewardsNew = ExportTasks(basicRewardsCache);
  Data.clothesShopState = GetClothesShopStateSaveFormat();
  Data.boxShopState = GetBoxShopStateSaveFormat();
  Data.shopFreeBoxStartTimerMultiple = Export_shopFreeBoxStartTimerMultiple_Cache();
  Data.city_unlock_force.clear();
  for (const std::int64_t id : forceUnlockedCities) Data.city_unlock_force += fmt::format("{};", id);
  Data.collections_owned = MyJsonHelper::ToJson(collectionsSave);
  Data.rewardsShopItems = rewardShopInstanceTemp.ExportRewardItems();
  Data.rewardsShopPurchaseState = rewardShopInstanceTemp.ExportPurchaseState();
}

void LoadCollections() {
  try {
    collectionsSave = MyJsonHelper::FromJson(Data.collections_owned);
  } catch (const std::exception& error) {
    Log::Warning("The preference \"collections_owned\" is damaged; its default is used: {}", error.what());
    // Damage costs only the collections; the loop below then gives each city an empty entry.
    collectionsSave.clear();
  }
  for (const CampaignItem* city : DataManager::loadedCampaignItems) DataManager::Current(collectionsSave, *city);
}

void GetForceUnlockedCities() {
  forceUnlockedCities.clear();
  for (const std::string& part : DelimitedText::Split(Data.city_unlock_force, ';')) {
    // Parts that are not numbers are dropped, such as an empty one after the closing ";" that the
    // export writes.
    if (const auto id = DelimitedText::Parse<std::int64_t>(part)) forceUnlockedCities.push_back(*id);
  }
}

}  // namespace PlayerManager
