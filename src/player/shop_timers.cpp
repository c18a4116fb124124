/*
 * Runs the cool-downs of the free rewards and keeps the shop flags. Claim times for coins and gems
 * are read from Data, and those for boxes from a cache that is loaded from and exported to a text.
 * Each timer works out the time left afresh on every tick and tells its listener, so a changed
 * claim time shows on the next tick.
 */
#include "player/shop_timers.h"

#include "engine/core/guarded.h"
#include "engine/scene/task.h"
#include "player/player_manager.h"
#include "util/delimited_text.h"

namespace PlayerManager {
namespace {

constexpr float kTickSeconds = 0.25f;

std::string clothesShopFlags(PlayerData::kClothesShopFlags, '0');
std::string boxShopFlags(PlayerData::kBoxShopFlags, '0');

void LoadFlags(std::string& flags, std::string_view text) {
  // The number of flags never changes: a short text is filled up with '0', the rest of a long one
  // is ignored, and any character but '1' counts as '0'.
  for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = i < text.size() && text[i] == '1' ? '1' : '0';
}

}  // namespace

std::vector<std::int64_t> shopFreeBoxStartTimerMultiple_Cache;
FloatUpdater timeLeftDel_PopupShopCoins, timeLeftDel_PopupShopGems;
FloatUpdaterArray timeLeftDel_ShopFreeBox;

// The period is 299,000 ms, so 100 seconds after a claim 199,000 are left.
std::int64_t GetFreeCoinsRemainingMillis() {
  return TimeUtils::RemainingMillis(Data.popupShopFreeCoinsStartTimer, kFreeCoinsPeriodMillis);
}

std::int64_t GetFreeGemsRemainingMillis() {
  return TimeUtils::RemainingMillis(Data.popupShopFreeGemsStartTimer, kFreeGemsPeriodMillis);
}

std::vector<std::int64_t> GetFreeBoxRemainingMillis() {
  // Works on a copy, since the cache must keep the claim times themselves.
  std::vector<std::int64_t> left = shopFreeBoxStartTimerMultiple_Cache;
  for (std::int64_t& slot : left) slot = TimeUtils::RemainingMillis(slot, kFreeBoxPeriodMillis);
  return left;
}

// A plain function pointer has no captures, so nothing that the tick needs can go out of scope
// while the task waits.
Task PeriodicTimer(void (*tick)()) {
  for (;;) {
    Guarded(tick);
    co_await WaitForSeconds(kTickSeconds);
  }
}

Task PopupShopCoinsTimer() {
  return PeriodicTimer([] { TellTimeLeft(timeLeftDel_PopupShopCoins, GetFreeCoinsRemainingMillis()); });
}

Task PopupShopGemsTimer() {
  return PeriodicTimer([] { TellTimeLeft(timeLeftDel_PopupShopGems, GetFreeGemsRemainingMillis()); });
}

Task ShopFreeBoxTimer() {
  return PeriodicTimer([] { TellTimeLeft(timeLeftDel_ShopFreeBox, GetFreeBoxRemainingMillis()); });
}

void Load_shopFreeBoxStartTimerMultiple_Cache() {
  const auto& shop = DataManager::loadedCaseShopSetting;
  const std::size_t slots = shop ? shop->idBox.size() : 0;
  std::vector<std::int64_t>& times = shopFreeBoxStartTimerMultiple_Cache;
  // A shop with another number of slots starts again from zeros. A claim time of 0 lies so far
  // back that the box is ready. With three new slots, "1000|x" gives 1000, 0 and 0.
  if (times.size() != slots) times.assign(slots, 0);
  const std::vector<std::string> parts = DelimitedText::Split(Data.shopFreeBoxStartTimerMultiple, '|');
  for (std::size_t slot = 0; slot < std::min(slots, parts.size()); ++slot) {
    times[slot] = DelimitedText::Parse<std::int64_t>(parts[slot]).value_or(0);
  }
}

std::string Export_shopFreeBoxStartTimerMultiple_Cache() {
  return DelimitedText::Join(shopFreeBoxStartTimerMultiple_Cache, '|',
                             [](std::int64_t time) { return std::to_string(time); });
}

void LoadClothesShopStateFromSaveFormat(std::string_view text) { LoadFlags(clothesShopFlags, text); }

void LoadBoxShopStateFromSaveFormat(std::string_view text) { LoadFlags(boxShopFlags, text); }

std::string GetClothesShopStateSaveFormat() { return clothesShopFlags; }

std::string GetBoxShopStateSaveFormat() { return boxShopFlags; }

}  // namespace PlayerManager
