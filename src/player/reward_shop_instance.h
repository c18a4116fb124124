// The current offer of the reward-points shop: three lists with one position for each reward.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/rewards.h"

struct RewardShopInstance {
  std::vector<bool> purchasedState;
  std::vector<int> rewardPrice;  // In reward points.
  std::vector<EventRewards> rewards;

  // Draws one reward for each level of the shop's settings.
  void CreateNewInstance();

  // "0|1|0". Importing an empty text changes nothing.
  void ImportPurchaseState(std::string_view text);
  std::string ExportPurchaseState() const;

  // "price;coins;gems;box ID;wearable ID|...". Importing an empty text changes nothing; one that is damaged or names
  // an item that no longer exists changes nothing and throws std::invalid_argument.
  void ImportRewardItems(std::string_view text);
  std::string ExportRewardItems() const;

  // The offer of the two saved texts, its lists of one length. One that cannot be used is logged and drawn anew, and
  // what was taken stays taken.
  static RewardShopInstance Restore(std::string_view purchaseState, std::string_view rewardItems);
};
