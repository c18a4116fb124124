// What the box shop and the reward-points shop offer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/rewards.h"

// Four lists of one length, indexed by shop slot.
struct CaseShopSetting {
  // The values of `priceType`.
  static constexpr int kPaidByAd = -1, kPaidInCoins = 0, kPaidInGems = 1;

  std::string name;
  std::vector<int> levelUnlock;  // Total stars.
  std::vector<int> priceType;
  std::vector<int> price;
  std::vector<std::int64_t> idBox;  // 0 is an empty slot.
};

struct RewardDoubleArray {
  std::vector<EventRewards> rewards;
};

// Two lists of one length, indexed by level. An offer takes one reward from each level.
struct RewardShopSetting {
  std::string name;
  std::vector<int> pointsPerLevel{0};
  std::vector<RewardDoubleArray> rewardPerLevel{1};
};
