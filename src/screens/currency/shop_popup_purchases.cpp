// Coin packs and the two free videos.
#include "rules/tasks.h"
#include "screens/currency/free_coins_gems_popup.h"
#include "screens/currency/shop_popup.h"
#include "services/ads_controller.h"
#include "services/analytics_events.h"
#include "ui/currency_sprite_anim.h"
#include "ui/price_text_fade.h"
#include "util/delay.h"

namespace {

// The counter waits for the burst to reach it.
constexpr float kCountDelaySeconds = 0.45f;
// How long the offer stays up, with input blocked, after its reward is granted.
constexpr float kOfferLingersSeconds = 1.5f;

}  // namespace

bool ShopPopup::CanClaimCoins() { return PlayerManager::GetFreeCoinsRemainingMillis() <= 0; }

bool ShopPopup::CanClaimGems() { return PlayerManager::GetFreeGemsRemainingMillis() <= 0; }

std::int64_t ShopPopup::SaleMillisLeft(int pack) {
  // The ends are UTC, so this clock must be too. An end left at 0 gives a negative result, which
  // means no sale.
  return coinsSaleEndMillis[pack] - TimeUtils::CurrentTimeMillisUnixUtc();
}

int ShopPopup::PackPrice(int pack) {
  return SaleMillisLeft(pack) > 0 ? buyCoinsGemPriceSale[pack] : buyCoinsGemPrice[pack];
}

// Indexes below kPacks buy a pack and kFreeVideo asks for a video; any other only rescans. The
// cooldown is checked here as well, because the free offer calls this without going through the
// shop's own button.
void ShopPopup::BuyCoins(int i, const std::string& analyticsParameterOverride) {
  if (i >= 0 && i < kPacks) {
    BuyPack(i);
  } else if (i == kFreeVideo && AdsController::HasRewarded() && CanClaimCoins()) {
    // Nothing is credited yet: the reward waits for the callback, which rescans the tabs again.
    AdsController::ShowRewardedVideo(OwnedBy(*this, [this] { GrantVideoReward(false); }),
                                     analyticsParameterOverride.empty() ? "coinShop" : analyticsParameterOverride);
  }
  tabs_.RescanShop();
}

void ShopPopup::BuyGems(int i, const std::string& analyticsParameterOverride) {
  if (i != kFreeVideo || !AdsController::HasRewarded() || !CanClaimGems()) return;
  AdsController::ShowRewardedVideo(OwnedBy(*this, [this] { GrantVideoReward(true); }),
                                   analyticsParameterOverride.empty() ? "diamondShop" : analyticsParameterOverride);
}

void ShopPopup::BuyPack(int pack) {
  // Read once, so the check, the charge and the analytics agree even if the sale ends in between.
  const int price = PackPrice(pack);
  if (!wallet_.CanBuyDiamonds(price, 0)) return;
  // Charged before Credit, whose save then holds both sides of the purchase.
  PlayerManager::Data.currentDiamonds -= price;
  Credit(buyCoinsAmounts[pack], false);
  // Reported names count from 1, so pack 0 is "coins1".
  AnalyticsEvents::TrackCurrencySpent("coins" + std::to_string(pack + 1), "coinShop", 1, price, true);
}

void ShopPopup::Credit(int amount, bool gems) {
  (gems ? PlayerManager::Data.currentDiamonds : PlayerManager::Data.currentMoney) += amount;
  AnalyticsEvents::TrackCurrencyIncome(amount, gems, true);
  wallet_.ReloadTopPanelData(kCountDelaySeconds);
  PlayerManager::SaveInternal();
  gems ? CurrencySpriteAnim::ShowGemsAnim() : CurrencySpriteAnim::ShowCoinsAnim();
  PriceTextFade::ShowText(amount, gems);
}

// Restarts the currency's cooldown first, so the same save keeps the timer, the task progress and
// the reward together.
void ShopPopup::GrantVideoReward(bool gems) {
  PlayerData& data = PlayerManager::Data;
  (gems ? data.popupShopFreeGemsStartTimer : data.popupShopFreeCoinsStartTimer) = TimeUtils::CurrentTimeMillis();
  // Before the credit, whose save then holds it.
  PlayerManager::ProcessDailyTask_Add(
      gems ? DailyRewardType::LIVE_CLAIM_FREE_GEMS : DailyRewardType::LIVE_CLAIM_FREE_COINS, 1);
  Credit(gems ? videoGemsAmount : videoCoinsAmount, gems);

  // The video may have been started from the shop itself, with no offer open or none set.
  if (FreeCoinsGemsPopup* offer = freeOffer_; offer && offer->Visible()) {
    navigation_.BlockInput(true);
    const auto closeOffer = [this, offer] {
      offer->Hide();
      // Pairs with the block above; without it input would stay blocked after the offer closes.
      navigation_.BlockInput(false);
    };
    Delay::Execute(*this, closeOffer, kOfferLingersSeconds);
  }
  tabs_.RescanShop();
}
