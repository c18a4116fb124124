// The one list of the player record's stored fields, shared by the preference store and the cloud form.
#pragma once

#include "player/player_data.h"

struct PlayerField {
  const char* name;
  const char* key = name;  // In the preference store.
  bool asText = false;     // A 32-bit number that is stored as decimal text, as all 64-bit ones are.
};

// Calls `visit(PlayerField, value)` for each travelling field, in the order of the cloud form.
void ForEachCloudField(auto& record, auto visit) {
  visit({"tutorialFinished"}, record.tutorialFinished);
  visit({"startCounter", "start_count"}, record.startCounter);
  visit({"currentMoney", "penezi"}, record.currentMoney);
  visit({"currentDiamonds", "diamonds"}, record.currentDiamonds);
  visit({"sounds"}, record.sounds);
  visit({"music"}, record.music);
  visit({"notifications"}, record.notifications);
  visit({"dailyRewards"}, record.dailyRewards);
  visit({"dailyRewardsCommonStartTimer"}, record.dailyRewardsCommonStartTimer);
  visit({"clothesShopState"}, record.clothesShopState);
  visit({"clothesShopStartTimer"}, record.clothesShopStartTimer);
  visit({"boxShopState"}, record.boxShopState);
  visit({"mainMenuFreeBoxStartTimer"}, record.mainMenuFreeBoxStartTimer);
  visit({.name = "mainMenuFreeBoxClaimed", .asText = true}, record.mainMenuFreeBoxClaimed);
  visit({"shopFreeBoxStartTimer"}, record.shopFreeBoxStartTimer);
  visit({.name = "shopFreeBoxClaimed", .asText = true}, record.shopFreeBoxClaimed);
  visit({"shopFreeBoxStartTimerMultiple"}, record.shopFreeBoxStartTimerMultiple);
  visit({"popupShopFreeCoinsStartTimer"}, record.popupShopFreeCoinsStartTimer);
  visit({"popupShopFreeGemsStartTimer"}, record.popupShopFreeGemsStartTimer);
  visit({"inappReviewCounter"}, record.inappReviewCounter);
  visit({"city_unlock_force"}, record.city_unlock_force);
  visit({"collections_owned"}, record.collections_owned);
  visit({"instaBoxOpen"}, record.instaBoxOpen);
  visit({"rewardPoints"}, record.rewardPoints);
  visit({"rewardsShopItems"}, record.rewardsShopItems);
  visit({"rewardsShopPurchaseState"}, record.rewardsShopPurchaseState);
  visit({"basicRewards"}, record.basicRewards);
  visit({"basicRewardsNew"}, record.basicRewardsNew);
  visit({"adsRemovalCounter"}, record.adsRemovalCounter);
  visit({"statsToggle"}, record.statsToggle);
  visit({"defaultUnderwearID"}, record.defaultUnderwearID);
  visit({"defaultTattooID"}, record.defaultTattooID);
  visit({"defaultEyesID"}, record.defaultEyesID);
  visit({"defaultSkinID"}, record.defaultSkinID);
  visit({"defaultHairID"}, record.defaultHairID);
  visit({"autodressPremiumCounter"}, record.autodressPremiumCounter);
  visit({"power_saver"}, record.power_saver);
}

// The same for the fields that stay on the device, but for the consent flags and the credentials.
void ForEachDeviceField(auto& record, auto visit) {
  visit({"counter_i"}, record.counter_i);
  visit({"loginProvider"}, record.loginProvider);
  visit({"avatarOutfitItems"}, record.avatarOutfitItems);
  visit({"rewardedAdsCount"}, record.rewardedAdsCount);
}
