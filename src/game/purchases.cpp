/*
 * Compares a price with one of the player's two balances: Covers decides and gives the feedback,
 * and the public functions open the matching shop on a shortfall.
 */
#include "game/purchases.h"

#include "game/game_controller.h"
#include "player/player_manager.h"
#include "screens/currency/shop_popup.h"
#include "services/game_sounds.h"
#include "ui/top_panel.h"

namespace Purchases {
namespace {

// A balance equal to the price is enough: 100 covers 100. The member pointer lets both currencies
// share this code.
bool Covers(int balance, int price, bool nosound, void (TopPanel::*blink)()) {
  const bool covered = balance >= price;
  if (nosound) return covered;
  if (covered) {
    GameSounds::PlaySfx_PurchaseSuccess();
  } else {
    GameSounds::PlaySfx_PurchaseFail();
    std::invoke(blink, GameController::game->topPanel);
  }
  return covered;
}

}  // namespace

bool CanBuy(int price, bool nosound, bool dontShowShop) {
  if (Covers(PlayerManager::Data.currentMoney, price, nosound, &TopPanel::TopPanelBlink_Coins)) return true;
  // `nosound` does not hold the shop back; a fully silent check needs `dontShowShop` as well.
  if (!dontShowShop) GameController::game->shopPopup->ShowCoins();
  return false;
}

bool CanBuyDiamonds(int price, bool nosound, bool dontShowShop, float shopDelay) {
  if (Covers(PlayerManager::Data.currentDiamonds, price, nosound, &TopPanel::TopPanelBlink_Gems)) return true;
  if (!dontShowShop) GameController::game->shopPopup->ShowDiamonds(shopDelay);
  return false;
}

}  // namespace Purchases
