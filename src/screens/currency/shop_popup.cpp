// The shop's coming and going, and what its timers show.
#include "screens/currency/shop_popup.h"

#include "engine/text/localization.h"
#include "engine/text/numbers.h"
#include "engine/tween/tween.h"
#include "engine/ui/localize.h"
#include "engine/ui/scroll_view.h"
#include "player/shop_timers.h"
#include "screens/currency/popup_shop_button.h"
#include "screens/shared/currency_icons.h"
#include "ui/popup.h"
#include "ui/rays.h"
#include "ui/skin.h"
#include "util/delay.h"

void ShopPopup::Awake() {
  // Comes first, since everything below uses the nodes it creates.
  BuildLayout();
  ResetTabs();
  for (int i = 0; i < kPacks; ++i) popupShopBtnCoins[i]->btn->onClick.Set([this, i] { BuyCoins(i); });
  coins.videoBtn->onClick.Set([this] { BuyCoins(kFreeVideo); });
  diamonds.videoBtn->onClick.Set([this] { BuyGems(kFreeVideo); });
  // The time passed in belongs to the free coins video, but the same call also refreshes the
  // packs' prices and sale clocks.
  PlayerManager::timeLeftDel_PopupShopCoins =
      OwnedBy(*this, [this](std::int64_t timeLeft) { UpdatePopupShopCoins(timeLeft); });
  PlayerManager::timeLeftDel_PopupShopGems =
      OwnedBy(*this, [this](std::int64_t timeLeft) { UpdateVideoButton(diamonds, timeLeft); });
}

bool ShopPopup::Visible() const { return popup->Visible(); }

void ShopPopup::ShowCoins() {
  // Cancels a waiting ShowDiamonds, which would otherwise switch the shop to the gems tab later.
  delayedShow_.Stop();
  Show(coins);
}

void ShopPopup::ShowDiamonds(float showDelay) {
  delayedShow_.Stop();
  delayedShow_ = Delay::Execute(
      *this, [this] { Show(diamonds); }, showDelay);
}

// One popup serves both tabs: the reset hides both, then the title, height and content of the
// chosen one are put in place.
void ShopPopup::Show(const Tab& tab) {
  ResetTabs();
  tab.contentGO->SetActive(true);
  title->node->Get<Localize>()->SetTerm(tab.titleTerm);
  popup->content->size.y = tab.panelHeight;
  tab.scrollRect->SetNormalizedPosition(1);
  // Scrolling, turned off by the reset, comes back only when the popup has finished appearing.
  popup->Show([view = tab.scrollRect] { view->SetEnabled(true); });
  TurnRays(mainRay, 0.35f);
  float delay = 0;
  // Each start is 0.05 s after the one before. The seven entries of the coins tab start from 0.05
  // to 0.35 s, and the last is done at 0.5 s.
  for (Node* button : tab.rtBtns) Tween(button).Scale(1, 0.15f).Ease(Ease::OutBack).Delay(delay += 0.05f);
}

void ShopPopup::Hide() {
  // Must precede the visibility check, because a show that is still waiting has nothing visible
  // yet.
  delayedShow_.Stop();
  if (!Visible()) return;
  popup->Hide([this] {
    StopRays(mainRay);
    // Left until the popup is gone, so its content does not vanish while it closes.
    ResetTabs();
  });
}

void ShopPopup::ResetTabs() {
  for (const Tab* tab : {&coins, &diamonds}) {
    tab->contentGO->SetActive(false);
    tab->scrollRect->SetEnabled(false);
    for (Node* button : tab->rtBtns) {
      // A pop-in that is still running would scale the button up again after the reset.
      Tween(button).Kill();
      button->SetScale(0);
    }
  }
}

void ShopPopup::LateUpdate() {
  if (!Visible()) return;
  // Only the open tab's rays follow mainRay, whose single turn drives them all.
  for (Node* rays : (coins.contentGO->Active() ? coins : diamonds).rays) rays->rotation = mainRay->rotation;
}

void ShopPopup::UpdatePopupShopCoins(std::int64_t timeLeft) {
  for (int i = 0; i < kPacks; ++i) {
    PopupShopButton* pack = popupShopBtnCoins[i];
    const std::int64_t saleLeft = SaleMillisLeft(i);
    pack->SetSaleMode(saleLeft > 0);
    pack->coinsPriceTexts->SetText(kGemIcon + Localization::FormatNumber(PackPrice(i)));
    // Without a sale the old price and clock are hidden, so their old texts may stay.
    if (saleLeft <= 0) continue;
    pack->saleOldPrice->SetText(kGemIcon + Localization::FormatNumber(buyCoinsGemPrice[i]));
    pack->timerText->SetText(TimeUtils::ConvertMillisToStringHMS(saleLeft));
  }
  UpdateVideoButton(coins, timeLeft);
}

void ShopPopup::UpdateVideoButton(const Tab& tab, std::int64_t timeLeft) {
  const bool claimable = timeLeft <= 0;
  tab.videoBtn->SetInteractable(claimable);
  tab.videoImageBG->sprite = ContentStore::Get(claimable ? "ui/button_pink" : "ui/button_grey");
  tab.videoAdText->SetText(claimable ? Localization::Translate("VideoAd")
                                     : TimeUtils::ConvertMillisToStringHMS(timeLeft));
  tab.btnNotifIcon->SetActive(claimable);
  tab.topPanelNotif->SetActive(claimable);
}
