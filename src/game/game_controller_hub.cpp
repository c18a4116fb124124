#include "dressing/game_screen.h"
#include "game/game_controller.h"
#include "game/purchases.h"
#include "screens/menu/menu_screen.h"

MenuScreenState GameController::ShownTab() const { return MenuScreen::menuState; }

void GameController::OpenTab(MenuScreenState tab) { menuScreen->SetMenuScreen(tab); }

Node* GameController::MenuSlotNode(MenuSlot slot) const {
  const MenuScreenUI& ui = menuScreen->ui;
  switch (slot) {
    case MenuSlot::OUTFIT_OF_THE_DAY_BANNER:
      return ui.outfitOfTheDayHolder;
    case MenuSlot::OUTFIT_OF_THE_DAY_POPUP:
      return ui.outfitOfTheDayPopupContentGO;
    case MenuSlot::CHAT_GROUP_POPUP:
      return ui.discordPopupContentGO;
  }
  return nullptr;
}

void GameController::ShowOutfitOfTheDayDialog() { menuScreen->ShowOutfitOfTheDayDialog_Request(); }

void GameController::HideOutfitOfTheDayDialog() { menuScreen->HideOutfitOfTheDayDialog(); }

bool GameController::CanBuyDiamonds(int price, float shopDelay) {
  return PlayerManager::CanBuyDiamonds(price, false, false, shopDelay);
}

int GameController::GemsForCoins(int coins) const { return GameScreen::FashionTipsPriceCalculator(coins); }
