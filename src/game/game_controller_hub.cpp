/*
 * Relays what the screens ask of the controller to the screen, popup or rule that can answer it.
 * Few of the methods do more than forward: RetranslateShownTab and MenuSlotNode choose among the
 * menu's parts, and ShowCaseOpeningThenMenu arranges what follows a box. The controller keeps no
 * copy of the answers, so each call reads the present state. Whatever goes through a screen
 * pointer needs BuildScene to have run.
 */
#include "dressing/game_screen.h"
#include "engine/ui/canvas.h"
#include "game/game_controller.h"
#include "game/purchases.h"
#include "game/tutorial/tutorial.h"
#include "game/tutorial/tutorial_ui.h"
#include "screens/boxes/case_opening_screen.h"
#include "screens/boxes/shop_menu.h"
#include "screens/closet/menu_inventory_ui.h"
#include "screens/currency/free_coins_gems_popup.h"
#include "screens/menu/menu_screen.h"
#include "screens/settings/store_rate_popup.h"

// The canvas itself is the record of whether the dressing screen shows, so there is no second flag
// to keep in step.
bool GameController::DressingShows() const { return gameScreen->ui.gameCanvas->Enabled(); }

void GameController::RetranslateShownTab() {
  const MenuScreenUI& ui = menuScreen->ui;
  // While the menu's canvas is off nothing is refreshed, even if a tab's own canvas is still
  // enabled.
  if (!ui.menuCanvas->Enabled()) return;
  // The three tests are independent of one another, so each of these tabs that is enabled gets
  // refreshed. The tasks and arena tabs are not touched here.
  if (ui.shopScr->Enabled()) ui.shopMenu->RescanShop();
  if (ui.homeScr->Enabled()) menuScreen->RescanEventLocks();
  if (ui.closetScr->Enabled()) ui.menuInventoryUI->ReloadFromInventory();
}

void GameController::ShowStoreRatePopup() { storeRatePopup->Show(); }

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
    case MenuSlot::CALENDAR_POPUP:
      return ui.dailyRewardsPopupContentGO;
  }
  // Reached only by a value outside the four cases. With no default in the switch, a compiler can
  // warn when a new slot is left out.
  return nullptr;
}

void GameController::ShowOutfitOfTheDayDialog() { menuScreen->ShowOutfitOfTheDayDialog_Request(); }

void GameController::HideOutfitOfTheDayDialog() { menuScreen->HideOutfitOfTheDayDialog(); }

bool GameController::ShowDailyRewardsOnlineDialog() { return menuScreen->ShowDailyRewardsOnlineDialog(); }

void GameController::HideDailyRewardsOnlineDialog(bool force) { menuScreen->HideDailyRewardsOnlineDialog(force); }

bool GameController::DailyRewardsOnlineDialogVisible() const { return menuScreen->DailyRewardsOnlineDialogVisible(); }

void GameController::SetCalendarCloseButton(Button* button) { menuScreen->ui.dailyRewardsPopup_CloseBtn = button; }

void GameController::SetTabBadge(MenuScreenState tab, bool on) { menuScreen->SetTabBadge(tab, on); }

void GameController::ReloadCloset() { menuScreen->ui.menuInventoryUI->ReloadFromInventory(); }

void GameController::SetTutorialStage(int stage) { Tutorial::SetTutorialStage(stage); }

bool GameController::TutorialRunning() const { return Tutorial::IN_PROGRESS; }

int GameController::CurrentTutorialStage() const { return Tutorial::currentStage; }

// The null stands where a completion action could go: the caller is not told when the overlay has
// gone.
void GameController::HideTutorialOverlay(bool instant) { tutorial->ui->Hide(nullptr, instant); }

void GameController::HideTutorialArrow() { tutorial->ui->HideArrow(); }

void GameController::NextTutorialStage() { Tutorial::SetTutorialStage(Tutorial::kNextStage); }

void GameController::RescanShop() { menuScreen->ui.shopMenu->RescanShop(); }

void GameController::ShowCaseOpening(const WearableItemCase* box, bool dontRemove) {
  caseOpeningScreen->Show(box, dontRemove);
}

// The one `quietly` fills both of the flags that the check takes, so they cannot be set apart from
// here.
bool GameController::CanBuyCoins(int price, bool quietly) { return PlayerManager::CanBuy(price, quietly, quietly); }

// The delay is the second argument here but the last one in the call below; keep the two orders
// apart when changing either.
bool GameController::CanBuyDiamonds(int price, float shopDelay, bool quietly) {
  return PlayerManager::CanBuyDiamonds(price, quietly, quietly, shopDelay);
}

int GameController::GemsForCoins(int coins) const { return GameScreen::FashionTipsPriceCalculator(coins); }

// What the home menu asks of the game.

void GameController::OfferFreeCurrency() { freeCoinsGemsPopup->TryShow(); }

void GameController::SetDressingTips(const EventItem& event) { gameScreen->SetTipsFor(event); }

// What the dressing screen asks.

void GameController::ShowCaseOpeningThenMenu(const WearableItemCase* box) {
  // Set before Show, so that it is in place however soon the opening completes. The two arguments
  // skip the fade and say that the player comes from gameplay.
  caseOpeningScreen->onComplete = [this] { ShowMenuScreen(true, true); };
  caseOpeningScreen->Show(box, false);
}

void GameController::ShowNewCaseDialog(const WearableItemCase* box) { menuScreen->ShowNewCaseDialog(box); }
