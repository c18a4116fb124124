// The item's dialog, and selling.
#include "engine/scene/time.h"
#include "engine/text/localization.h"
#include "engine/text/message.h"
#include "engine/text/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "player/player_manager.h"
#include "screens/closet/menu_inventory_ui.h"
#include "services/analytics_events.h"
#include "services/game_sounds.h"
#include "ui/currency_sprite_anim.h"
#include "ui/inventory_item_button.h"
#include "ui/price_text_fade.h"
#include "ui/text_utils.h"

namespace {

// A sale, and each of the two dialogs, may bring a sell button under the finger, which a double tap must not hit.
constexpr double kPauseBetweenSalesSeconds = 0.35;
// Given to the wallet's reload, so the money counter starts only after the coin burst has had time
// to travel.
constexpr float kCountDelaySeconds = 0.45f;

std::string SellLabel(const WearableItem& item) {
  return fmt::format("{} <sprite=\"Coin_icon_new\" index=0>{}", Localization::Translate("Sell"),
                     Localization::FormatNumber(item.price));
}

// Compares the ID with the five default body parts in the player's data. A match only makes
// SellAction ask first; it does not forbid the sale.
bool IsDefaultPart(const WearableItem& item) {
  const PlayerData& data = PlayerManager::Data;
  const std::array parts{data.defaultEyesID, data.defaultTattooID, data.defaultUnderwearID, data.defaultSkinID,
                         data.defaultHairID};
  return std::ranges::find(parts, item.ID) != parts.end();
}

}  // namespace

void MenuInventoryUI::BindDialogs() {
  infoWindow_Close->onClick.Set([this] { CloseInfoDialog(); });
  // The item is read from the tile at the moment of the tap, so one binding serves whatever item
  // the dialog shows by then.
  itemDetail_SellItem->onClick.Set([this] { SellAction(infoWindow_InventoryBtn->wiRef); });
  sellConfirm_CloseButton->onClick.Set([this] { ConfirmSell_Hide(); });
  sellConfirm_SellBtn->onClick.Set([this] { SellAction(sellConfirm_Tile->wiRef); });
  // The settings can be opened over either dialog.
  Localization::OnLanguageChanged().Add(*this, [this] {
    // A hidden dialog can be skipped, because opening it fills it again in the current language.
    if (InfoDialogVisible()) FillInfoDialog(infoWindow_InventoryBtn->wiRef);
    if (ConfirmSellVisible()) FillConfirmation(sellConfirm_Tile->wiRef);
  });
}

void MenuInventoryUI::ShowInfoDialog(const WearableItem* item) {
  guide_.NextTutorialStage();
  FillInfoDialog(item);
  infoWindow->Show();
  nextSaleAt_ = Time::Now() + kPauseBetweenSalesSeconds;
}

// Only writes content, without showing anything or touching the guide, so a language change can
// run it again on an open dialog.
void MenuInventoryUI::FillInfoDialog(const WearableItem* item) {
  infoWindow_InventoryBtn->SetItemAuto(item);
  infoWindow_Title->SetText(TextUtils::GetWearableTranslation(*item));
  infoWindow_Rarity->SetText(Localization::Message("Rarity/Line", Localization::Translate(EnumName(item->rarity))));
  ShowAttributes(*item);
  PaintInfoDialog(item->rarity);
  itemDetail_SellItem->node->SetActive(!item->notForSale);
  itemDetail_NotForSale->SetActive(item->notForSale);
  TextUtils::SetText_RTLfix(itemDetail_BuyBtnPrice, SellLabel(*item));
}

void MenuInventoryUI::CloseInfoDialog() {
  guide_.NextTutorialStage();
  HideInfoDialog();
}

// Both sell buttons end here. For a default part the first call opens the confirmation and sells
// nothing; its button then calls again, finds the confirmation visible and goes on to Sell. Other
// items are sold at once.
void MenuInventoryUI::SellAction(const WearableItem* item) {
  // After a sale at 10.00 s a tap at 10.20 s is dropped, and one at 10.40 s goes through.
  if (Time::Now() < nextSaleAt_) return;
  // Set before the branch, so that opening the confirmation starts the pause as well as a sale
  // does.
  nextSaleAt_ = Time::Now() + kPauseBetweenSalesSeconds;
  if (ConfirmSellVisible() || !IsDefaultPart(*item)) return Sell(*item);
  FillConfirmation(item);
  sellConfirm_GO->Show();
}

void MenuInventoryUI::FillConfirmation(const WearableItem* item) {
  sellConfirm_Tile->SetItemAuto(item);
  TextUtils::SetText_RTLfix(sellConfirm_SellBtnTxt, SellLabel(*item));
}

void MenuInventoryUI::Sell(const WearableItem& item) {
  // A cloud copy may have replaced the closet since the tile was shown.
  if (PlayerManager::Inventory().wearablesCombined.contains(item.ID)) {
    Log::Debug("SELL ACTION");
    AnalyticsEvents::TrackCurrencyIncome(item.price, false, false);
    PlayerManager::Data.currentMoney += item.price;
    PlayerManager::Inventory().RemoveItem(item);
    // Follows both the credit and the removal, so one save holds the whole sale.
    PlayerManager::Save();
    CurrencySpriteAnim::ShowCoinsAnim();
    PriceTextFade::ShowText(item.price, false);
    wallet_.ReloadTopPanelData(kCountDelaySeconds);
    GameSounds::PlaySfx_PurchaseSuccess();
  }
  // Runs even when the item was no longer owned, so the list drops the stale tile and both dialogs
  // close.
  ReloadFromInventory();
  CloseInfoDialog();
  ConfirmSell_Hide();
}
