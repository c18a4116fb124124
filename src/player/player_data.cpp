/*
 * Gives a new record its starting values: sounds, music, notifications and instaBoxOpen at 1,
 * timers at -1, and shop flags as texts of zeros.
 */
#include "player/player_data.h"

PlayerData::PlayerData() {
  sounds = music = notifications = instaBoxOpen = 1;
  dailyRewardsCommonStartTimer = shopFreeBoxStartTimer = -1;
  popupShopFreeCoinsStartTimer = popupShopFreeGemsStartTimer = -1;
  clothesShopStartTimer = mainMenuFreeBoxStartTimer = -1;
  dailyRewards = kNoDailyTasks;
  basicRewards = kNoOldBasicTasks;
  collections_owned = "{}";
  clothesShopState.assign(kClothesShopFlags, '0');
  boxShopState.assign(kBoxShopFlags, '0');
}
