// The fashion tips and the autodress offer.
#include "data/campaign.h"
#include "dressing/game_screen.h"
#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "engine/text/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "player/player_manager.h"
#include "rules/autodress.h"
#include "rules/gem_prices.h"
#include "services/ads_controller.h"
#include "services/analytics_events.h"
#include "ui/inventory_item_button.h"
#include "ui/popup.h"
#include "ui/tween_animator.h"
#include "ui/ui_utils.h"

namespace {

// A cheaper tip is had for a video instead.
constexpr int kLeastGemPrice = 10;
constexpr char kGemIcon[] = "<sprite=\"Gem_icon\" index=0>";

// Goes by the item's ID, so it does not matter whether the inventory holds the same object.
bool Owned(const WearableItem& item) {
  return DataManager::HasAnyHeadBodyAestheticsItemWithID(PlayerManager::Inventory(), item.ID);
}

}  // namespace

// Connects the handlers once; the items come later through SetFashionTipsItem. The handlers look
// up the slot's item when they are tapped, so a changed tip needs no new binding here.
void GameScreen::BindFashionTips() {
  ui.fashionTips_Button->onClick.Set([this] {
    const int tips = Category::RecommendedOf(tab_);
    if (!ui.inventory->middle) return SlideCategory(tips);
    // The panel's return outlasts the slide, and lowers the input blocker.
    SwitchSidePanelVisibility();
    if (lastSlidePosition != tips) SlideCategory(tips, nullptr, true);
  });
  for (int i = 0; i < GameScreenUI::kTipSlots; ++i) {
    UiUtils::OnClick(ui.fashionTips_BuyButton[i], [this, i] { BuyTipWithGems(i); });
    UiUtils::OnClick(ui.fashionTips_BuyButtonAd[i], [this, i] {
      // The item is fixed at the tap, so the one granted is the one she chose, even if the slot
      // gets another while the video plays.
      const WearableItem* item = ui.fashionTips_InventoryItems[i]->wiRef;
      AdsController::ShowRewardedVideo(OwnedBy(*this, [this, item] { GrantTip(*item); }), "recommended_get");
    });
    RescanFashionTipsSingleItem(i);
  }

  ui.autodress_Normal_Button->onClick.Set([this] { AutodressPopupShow(false); });
  ui.autodress_Premium_Button->onClick.Set([this] { AutodressPopupShow(true); });
  ui.autodress_PopupClose->onClick.Set([this] { AutodressPopupHide(); });
  ui.autodress_Popup->OnBackdropTap([this] { AutodressPopupHide(); });
  // A closing popup takes no taps, so a second one buys nothing.
  for (Button* buy : {ui.autodress_PopupButton_Buy, ui.autodress_PopupButton_BuyAd}) {
    // The popup is told to close before the purchase starts. premiumOffer_ tells which kind was
    // open, so one handler serves both buttons.
    UiUtils::OnClick(buy, [this] {
      AutodressPopupHide();
      AutodressBuyClick(premiumOffer_);
    });
  }
}

// Puts an item in a tip slot, or empties the slot when wi is null, in which case the price text is
// left alone because the buttons are hidden. The rescan comes last, as it works from the item just
// set.
void GameScreen::SetFashionTipsItem(const WearableItem* wi, int pos) {
  ui.fashionTips_InventoryItems.at(pos)->SetItemAuto(wi, false, false);
  if (wi) {
    const int gems = GemPrices::FashionTipsPriceCalculator(wi->price);
    Log::Debug("OLD PRICE: {} GEM PRICE: {}", wi->price, gems);
    ui.fashionTips_Price[pos]->SetText(kGemIcon + Localization::FormatNumber(gems));
  }
  RescanFashionTipsSingleItem(pos);
}

void GameScreen::RescanFashionTipsItemsBuyBtns() {
  Log::Debug("GameScreen : RescanFashionTipsItemsBuyBtns");
  for (int i = 0; i < GameScreenUI::kTipSlots; ++i) RescanFashionTipsSingleItem(i);
  ui.FitFashionTips();
}

// Brings one slot in line with its item. An empty slot is hidden; an unowned item shows one of the
// two buy buttons; an owned one can be put on by a tap. Run it again whenever the item, the
// inventory or the gems change.
void GameScreen::RescanFashionTipsSingleItem(int i) {
  InventoryItemButton* tile = ui.fashionTips_InventoryItems[i];
  const WearableItem* item = tile->wiRef;
  const bool onSale = item && !Owned(*item);
  const int gems = onSale ? GemPrices::FashionTipsPriceCalculator(item->price) : 0;
  tile->node->SetActive(item != nullptr);
  // Exactly one button shows for an item on sale: at 9 gems it is the video, at 10 the gem button.
  // An owned item shows neither.
  ui.fashionTips_BuyButtonAd[i]->node->SetActive(onSale && gems < kLeastGemPrice);
  ui.fashionTips_BuyButton[i]->node->SetActive(onSale && gems >= kLeastGemPrice);
  // Cleared before the early returns, so a tile that last held an owned item cannot still put it
  // on.
  tile->OnClick = nullptr;
  if (!item) return;

  // Has to stay below the null check, because RefreshTile reads the item through wiRef.
  RefreshTile(tile);
  tile->OnHold = [this, item] { ShowItemDetail(item); };
  // Returning here leaves the tile without a tap handler, so a tip that is not yet owned cannot be
  // worn. The gem button is greyed out when the price cannot be paid.
  if (onSale) return ui.fashionTips_BuyButton[i]->SetInteractable(roles_.wallet.CanBuyDiamonds(gems, 0, true));
  tile->OnClick = [this, item] { Wear(item); };
}

// The gems are taken before GrantTip, whose save then holds both the payment and the item, and
// whose reload shows the lower balance. The slot must hold an item.
void GameScreen::BuyTipWithGems(int slot) {
  const WearableItem& item = *ui.fashionTips_InventoryItems[slot]->wiRef;
  const int gems = GemPrices::FashionTipsPriceCalculator(item.price);
  if (!roles_.wallet.CanBuyDiamonds(gems)) return;
  PlayerManager::Data.currentDiamonds -= gems;
  GrantTip(item);
  AnalyticsEvents::TrackCurrencySpent(item.name, "itemBuy", 1, gems, true);
}

// The end of both ways to get a tip, by gems and by video. The item is added before the save and
// before the rescan, which asks whether it is owned to swap the buy button for a wearable tile.
void GameScreen::GrantTip(const WearableItem& item) {
  roles_.wallet.ReloadTopPanelData();
  PlayerManager::Inventory().AddItem(item);
  PlayerManager::Save();
  // Passing false also ends the use of the tutorial's list. The open category is filled again at
  // once, so the new item appears there.
  ReAddItemsToScrollView(false);
  RescanFashionTipsItemsBuyBtns();
}

void GameScreen::AutodressPopupShow(bool premium) {
  // Set before the refresh, which picks the texts and pictures by it. The buy buttons read it
  // again when tapped.
  premiumOffer_ = premium;
  RefreshAutodressOffer();
  ui.autodress_Popup->Show();
}

void GameScreen::AutodressPopupHide() { ui.autodress_Popup->Hide(); }

// Also called when the texts are refreshed, so it rebuilds the whole offer from premiumOffer_ and
// the current price without opening the popup.
void GameScreen::RefreshAutodressOffer() const {
  using Localization::Translate;
  ui.autodress_PopupText->SetText(Translate(premiumOffer_ ? "AutodressPremiumPopupText" : "AutodressPopupText"));
  const PriceEntry price = Autodress::GetCurrentAutodressPremiumPrice();
  ui.autodress_PopupButton_Text->SetText(
      fmt::format("{}  {} {}", Translate("Buy"), kGemIcon, Localization::FormatNumber(price.price)));
  // The two loops use opposite conditions, so the premium picture with its gem button and the
  // normal one with its video button never show together.
  for (Node* part : {ui.autodress_PremiumArt, ui.autodress_PopupButton_Buy->node}) part->SetActive(premiumOffer_);
  for (Node* part : {ui.autodress_NormalArt, ui.autodress_PopupButton_BuyAd->node}) part->SetActive(!premiumOffer_);
}
