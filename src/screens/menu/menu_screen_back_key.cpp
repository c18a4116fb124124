// The back key closes whatever lies on top.
#include "dressing/game_screen.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/game_controller.h"
#include "screens/boxes/box_detail_popup.h"
#include "screens/boxes/case_opening_screen.h"
#include "screens/boxes/shop_menu.h"
#include "screens/closet/menu_inventory_ui.h"
#include "screens/currency/free_coins_gems_popup.h"
#include "screens/currency/shop_popup.h"
#include "screens/menu/collections_popup.h"
#include "screens/menu/menu_screen.h"
#include "screens/settings/avatar_popup.h"
#include "screens/settings/settings_screen.h"
#include "screens/settings/store_rate_popup.h"
#include "screens/tasks/daily_tasks_screen.h"
#include "services/anti_cheat_utils.h"
#include "ui/popup.h"

bool MenuScreen::HandleBackKey() {
  GameController* game = GameController::game;
  if (!AntiCheatUtils::IS_ONLINE || ui.gdprCanvas->Enabled() || CaseOpeningScreen::visible) return true;

  if (ui.quitDialog->Visible()) {
    HideQuitDialog();
  } else if (game->storeRatePopup->Visible()) {
    game->storeRatePopup->Hide();
  } else if (game->settingsScreen->avatarSelectorPopup->Visible()) {
    game->settingsScreen->avatarSelectorPopup->Hide();
  } else if (game->settingsScreen->Visible()) {
    game->settingsScreen->SetVisible(false);
  } else if (game->shopPopup->Visible()) {
    game->shopPopup->Hide();
  } else if (game->freeCoinsGemsPopup->Visible()) {
    game->freeCoinsGemsPopup->Hide();
  } else if (ui.menuCanvas->Enabled()) {
    return CloseMenuPopup();
  } else if (game->gameScreen->ui.gameCanvas->Enabled()) {
    game->gameScreen->OnBackKey();
  } else {
    return false;
  }
  return true;
}

bool MenuScreen::CloseMenuPopup() {
  MenuInventoryUI* closet = ui.menuInventoryUI;
  if (ui.commonPopup->Visible()) {
    HideCommonDialog();
  } else if (menuState == MenuScreenState::DAILY_TASKS && ui.dailyTasksUI->visiblePopup) {
    ui.dailyTasksUI->HidePopup();
  } else if (ui.collectionsPopup->Visible()) {
    ui.collectionsPopup->Hide();
  } else if (closet->ConfirmSellVisible()) {
    closet->ConfirmSell_Hide();
  } else if (closet->InfoDialogVisible()) {
    closet->HideInfoDialog();
  } else if (closet->FilterVisible()) {
    closet->FilterHide();
  } else if (ui.shopMenu->boxDetailPopup->visible) {
    ui.shopMenu->boxDetailPopup->Hide();
  } else if (menuState == MenuScreenState::HOME && ui.eventScrollParentGO->Active()) {
    ShowHomeCityList(false);
  } else {
    return false;
  }
  return true;
}
