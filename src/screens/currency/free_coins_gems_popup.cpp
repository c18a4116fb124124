/*
 * Opens an offer for a free gem or coin reward when one can be claimed, and hands the tap on its
 * button to the shop, which plays the video. TryShow is the gate: it does nothing while the offer
 * is up, during the tutorial or within the gap.
 */
#include "screens/currency/free_coins_gems_popup.h"

#include "engine/scene/node.h"
#include "engine/text/message.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/currency/shop_popup.h"
#include "ui/popup.h"
#include "ui/rays.h"
#include "util/time_utils.h"

namespace {

constexpr std::int64_t kGapMillis = 5 * TimeUtils::kMillisPerMinute;

}  // namespace

void FreeCoinsGemsPopup::Awake() {
  BuildLayout();
  startTimer = TimeUtils::CurrentTimeMillis();
}

bool FreeCoinsGemsPopup::Visible() const { return popup->Visible(); }

void FreeCoinsGemsPopup::TryShow() {
  if (Visible() || progress_.IN_PROGRESS || TimeUtils::CurrentTimeMillis() - startTimer <= kGapMillis) return;
  const bool gems = ShopPopup::CanClaimGems();
  if (gems || ShopPopup::CanClaimCoins()) Show(gems);
}

void FreeCoinsGemsPopup::Show(bool gems) {
  coinsGO->SetActive(!gems);
  gemsGO->SetActive(gems);
  valueTxt->SetText(
      Localization::Message("Multiplier", gems ? ShopPopup::videoGemsAmount : ShopPopup::videoCoinsAmount));
  // Bound anew on each show, because the handler carries the currency chosen for this offer.
  collectBtn->onClick.Set([this, gems] {
    ShopPopup& shop = shop_;
    gems ? shop.BuyGems(ShopPopup::kFreeVideo, "popupDiamonds") : shop.BuyCoins(ShopPopup::kFreeVideo, "popupCoins");
  });
  TurnRays(ray, 0.35f);
  popup->Show();
}

void FreeCoinsGemsPopup::Hide() {
  if (!Visible()) return;
  popup->Hide([this] {
    StopRays(ray);
    // Restarted when the hiding ends, so the gap counts from the closing.
    startTimer = TimeUtils::CurrentTimeMillis();
  });
}
