// The cool-downs of the shops' free rewards. Each is a claim time, which the shop screens set, plus a fixed period.
// A time left of 0 or less means that the reward is ready.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "util/time_utils.h"

class Task;

namespace PlayerManager {

constexpr std::int64_t kFreeCoinsPeriodMillis = TimeUtils::ConvertHMStoMillis(0, 4, 59);
constexpr std::int64_t kFreeGemsPeriodMillis = TimeUtils::ConvertHMStoMillis(0, 14, 59);
constexpr std::int64_t kFreeBoxPeriodMillis = TimeUtils::ConvertHMStoMillis(0, 4, 59);

// The bonus boxes' claim times, one for each slot of the box shop.
extern std::vector<std::int64_t> shopFreeBoxStartTimerMultiple_Cache;

// They hear the milliseconds left on every tick.
using FloatUpdater = std::function<void(std::int64_t)>;
using FloatUpdaterArray = std::function<void(const std::vector<std::int64_t>&)>;
extern FloatUpdater timeLeftDel_PopupShopCoins, timeLeftDel_PopupShopGems;
extern FloatUpdaterArray timeLeftDel_ShopFreeBox;

std::int64_t GetFreeCoinsRemainingMillis();
std::int64_t GetFreeGemsRemainingMillis();
std::vector<std::int64_t> GetFreeBoxRemainingMillis();

// Runs `tick` at once and then four times a second, for ever.
Task PeriodicTimer(void (*tick)());
// Takes a copy, so that a listener may replace itself.
void TellTimeLeft(auto listener, const auto& timeLeft) {
  if (listener) listener(timeLeft);
}

Task PopupShopCoinsTimer();
Task PopupShopGemsTimer();
Task ShopFreeBoxTimer();

void Load_shopFreeBoxStartTimerMultiple_Cache();
std::string Export_shopFreeBoxStartTimerMultiple_Cache();

// The reserved shop flags, a "1" or a "0" each.
void LoadClothesShopStateFromSaveFormat(std::string_view text);
void LoadBoxShopStateFromSaveFormat(std::string_view text);
std::string GetClothesShopStateSaveFormat();
std::string GetBoxShopStateSaveFormat();

}  // namespace PlayerManager
