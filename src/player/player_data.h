// The player record: balances, settings, timer stamps and the saved texts of tasks, collections and shops.
#pragma once

#include <cstdint>
#include <string>

#include "platform/masked_values.h"

// The part of the record that travels to the game server. Stamps are on TimeUtils::CurrentTimeMillis.
struct CloudSave {
  int tutorialFinished = 0;  // Gates every save.
  int startCounter = 0;
  MaskedInt currentMoney;     // Coins.
  MaskedInt currentDiamonds;  // Gems.
  int sounds = 0, music = 0, notifications = 0, power_saver = 0;
  int instaBoxOpen = 0;
  int statsToggle = 0;
  int rewardPoints = 0;
  int adsRemovalCounter = 0;                      // Interstitials closed.
  int autodressPremiumCounter = 0;                // Premium autodresses bought.
  std::int64_t dailyRewardsCommonStartTimer = 0;  // The start of the 30-day period.
  std::int64_t shopFreeBoxStartTimer = 0;
  std::int64_t popupShopFreeCoinsStartTimer = 0, popupShopFreeGemsStartTimer = 0;
  std::int64_t defaultUnderwearID = 0, defaultTattooID = 0, defaultEyesID = 0, defaultSkinID = 0, defaultHairID = 0;

  // Every save writes these anew from PlayerManager's live forms, so change those instead.
  std::string dailyRewards, basicRewardsNew;
  std::string shopFreeBoxStartTimerMultiple;
  std::string city_unlock_force;
  std::string collections_owned;
  std::string rewardsShopItems, rewardsShopPurchaseState;

  std::string basicRewards;  // The older form of the long-term tasks.

  // Reserved: read and written back.
  std::string clothesShopState, boxShopState;
  std::int64_t clothesShopStartTimer = 0, mainMenuFreeBoxStartTimer = 0;
  int mainMenuFreeBoxClaimed = 0, shopFreeBoxClaimed = 0, inappReviewCounter = 0;
};

// The whole record. A new one has a new player's values.
struct PlayerData : CloudSave {
  static constexpr std::size_t kClothesShopFlags = 30, kBoxShopFlags = 12;
  static constexpr const char* kNoDailyTasks = "|||";
  static constexpr const char* kNoOldBasicTasks = "-1";

  PlayerData();

  int gdprConsent = 0, gdprConsentAnswered = 0;
  int rewardedAdsCount = 0;
  std::string avatarOutfitItems;

  // Credentials: never log them. The refresh token is not stored.
  std::string sessionSaved, sessionSavedRefreshToken, sessionDeviceId;
  // The secret id that the account is being moved to, kept until the server has taken it.
  std::string sessionDeviceIdNext;

  // Reserved: read and written back.
  int counter_i = 0, loginProvider = -1;
};
