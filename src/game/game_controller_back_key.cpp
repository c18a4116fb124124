// The back key closes whatever lies on top, across the screens.
#include "dressing/game_screen.h"
#include "engine/ui/canvas.h"
#include "game/game_controller.h"
#include "screens/boxes/case_opening_screen.h"
#include "screens/currency/free_coins_gems_popup.h"
#include "screens/currency/shop_popup.h"
#include "screens/menu/menu_screen.h"
#include "screens/settings/avatar_popup.h"
#include "screens/settings/settings_screen.h"
#include "screens/settings/store_rate_popup.h"
#include "services/anti_cheat_utils.h"
#include "ui/popup.h"

// The order of the tests decides what counts as topmost, and one press closes one thing. With the
// avatar selector open over the settings, the first press hides the selector and the second the
// settings.
bool GameController::HandleBackKey() {
  const MenuScreenUI& menu = menuScreen->ui;
  // True marks the key as used, which keeps Update from offering the quit dialog.
  if (!AntiCheatUtils::IS_ONLINE || menu.gdprCanvas->Enabled() || CaseOpeningScreen::visible) return true;

  if (menu.quitDialog->Visible()) {
    menuScreen->HideQuitDialog();
  } else if (storeRatePopup->Visible()) {
    storeRatePopup->Hide();
  } else if (settingsScreen->avatarSelectorPopup->Visible()) {
    settingsScreen->avatarSelectorPopup->Hide();
  } else if (settingsScreen->Visible()) {
    settingsScreen->SetVisible(false);
  } else if (shopPopup->Visible()) {
    shopPopup->Hide();
  } else if (freeCoinsGemsPopup->Visible()) {
    freeCoinsGemsPopup->Hide();
  } else if (menu.menuCanvas->Enabled()) {
    // The menu's own answer is passed on: false, when it had nothing to close, lets Update offer
    // to quit.
    return menuScreen->CloseMenuPopup();
  } else if (DressingShows()) {
    gameScreen->OnBackKey();
  } else {
    return false;
  }
  return true;
}
