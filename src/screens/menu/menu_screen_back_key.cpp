// The back key closes whatever lies on top of the menu, the topmost first.
#include "engine/scene/node.h"
#include "screens/menu/collections_popup.h"
#include "screens/menu/menu_screen.h"
#include "screens/shared/menu_page.h"
#include "ui/popup.h"

bool MenuScreen::CloseMenuPopup() {
  if (ui.commonPopup->Visible()) {
    HideCommonDialog();
    return true;
  }
  // What a page opens covers the tab bar or goes with a switch of tabs, so only the shown tab's page has anything open.
  if (ClosePageTop(menuState)) return true;
  if (ui.collectionsPopup->Visible()) {
    ui.collectionsPopup->Hide();
    return true;
  }
  if (menuState == MenuScreenState::HOME && ui.eventScrollParentGO->Active()) {
    ShowHomeCityList(false);
    return true;
  }
  return false;
}

bool MenuScreen::ClosePageTop(MenuScreenState tab) const {
  MenuPage* page = PageOf(tab);
  return page && page->CloseOnTop();
}
