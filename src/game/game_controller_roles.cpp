// The controller's answers to what the screens ask of it, each relayed to the screen that owns the thing asked for.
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
#include "screens/currency/shop_popup.h"
#include "screens/menu/menu_screen.h"
#include "screens/settings/store_rate_popup.h"

// Navigation.

bool GameController::DressingShows() const { return gameScreen->ui.gameCanvas->Enabled(); }

// Leaves the screen's onComplete as it stands; ShowCaseOpeningThenMenu is the variant that sets
// it.
void GameController::ShowCaseOpening(const WearableItemCase* box, bool dontRemove) {
  caseOpeningScreen->Show(box, dontRemove);
}

void GameController::ShowCaseOpeningThenMenu(const WearableItemCase* box) {
  // The action holds a plain `this`, so it must not run once the controller is gone.
  caseOpeningScreen->onComplete = [this] { ShowMenuScreen(true, true); };
  // The false is `dontRemove`, which this route does not let its caller choose.
  caseOpeningScreen->Show(box, false);
}

// The home menu's tabs.

MenuScreenState GameController::ShownTab() const { return menuScreen->menuState; }

void GameController::OpenTab(MenuScreenState tab) { menuScreen->SetMenuScreen(tab); }

// Refreshes only what is on view. With the menu open on the shop tab, only RescanShop runs; with
// the dressing screen up and the menu's canvas off, nothing does.
void GameController::RetranslateShownTab() {
  const MenuScreenUI& ui = menuScreen->ui;
  if (!ui.menuCanvas->Enabled()) return;
  if (ui.shopScr->Enabled()) ui.shopMenu->RescanShop();
  if (ui.homeScr->Enabled()) menuScreen->RescanEventLocks();
  if (ui.closetScr->Enabled()) ui.menuInventoryUI->ReloadFromInventory();
}

// Unlike a refresh, this does not ask which tab is showing, so a tab out of view can get its badge
// as well.
void GameController::SetTabBadge(MenuScreenState tab, bool on) { menuScreen->SetTabBadge(tab, on); }

// Runs whether or not the closet tab shows, where RetranslateShownTab makes the same call only for
// an enabled tab.
void GameController::ReloadCloset() { menuScreen->ui.menuInventoryUI->ReloadFromInventory(); }

void GameController::RescanShop() { menuScreen->ui.shopMenu->RescanShop(); }

// The home menu's popups.

Node* GameController::MenuSlotNode(MenuSlot slot) const {
  const MenuScreenUI& ui = menuScreen->ui;
  // The outfit of the day has two slots, the banner's holder and the popup's content, so a caller
  // must name the one it means.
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
  return nullptr;
}

void GameController::ShowOutfitOfTheDayDialog() { menuScreen->ShowOutfitOfTheDayDialog_Request(); }

void GameController::HideOutfitOfTheDayDialog() { menuScreen->HideOutfitOfTheDayDialog(); }

// The menu's answer goes back to the caller unchanged, so the rule for showing the dialog stays in
// the menu screen.
bool GameController::ShowDailyRewardsOnlineDialog() { return menuScreen->ShowDailyRewardsOnlineDialog(); }

void GameController::HideDailyRewardsOnlineDialog(bool force) { menuScreen->HideDailyRewardsOnlineDialog(force); }

bool GameController::DailyRewardsOnlineDialogVisible() const { return menuScreen->DailyRewardsOnlineDialogVisible(); }

void GameController::ShowStoreRatePopup() { storeRatePopup->Show(); }

void GameController::ShowNewCaseDialog(const WearableItemCase* box) { menuScreen->ShowNewCaseDialog(box); }

// The wallet.

bool GameController::CanBuyCoins(int price, bool quietly) { return Purchases::CanBuy(price, quietly, quietly); }

// Reorders the arguments and uses `quietly` twice: a price of 50 with a delay of 0.5 and `quietly`
// true is passed on as 50, true, true, 0.5.
bool GameController::CanBuyDiamonds(int price, float shopDelay, bool quietly) {
  return Purchases::CanBuyDiamonds(price, quietly, quietly, shopDelay);
}

// The same call as a tap on the diamonds in the top panel, so both ways lead to the same page of
// the shop.
void GameController::ShowGemsShop() { shopPopup->ShowDiamonds(); }

void GameController::OfferFreeCurrency() { freeCoinsGemsPopup->TryShow(); }

// The tutorial.

void GameController::SetTutorialStage(int stage) { Tutorial::SetTutorialStage(stage); }

// The marker goes through the same setter as a stage number, so it must never equal the number of
// a real stage.
void GameController::NextTutorialStage() { Tutorial::SetTutorialStage(Tutorial::kNextStage); }

void GameController::HideTutorialOverlay(bool instant) { tutorial->ui->Hide(nullptr, instant); }

// Calls for the arrow alone to go; HideTutorialOverlay is the separate request for the overlay.
void GameController::HideTutorialArrow() { tutorial->ui->HideArrow(); }
