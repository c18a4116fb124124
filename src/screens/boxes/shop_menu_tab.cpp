// What the box shop does as the home menu's shop tab.
#include "engine/ui/scroll_view.h"
#include "screens/boxes/box_detail_popup.h"
#include "screens/boxes/shop_menu.h"

void ShopMenu::OnTabsSwitch() { boxDetailPopup->Hide(); }

void ShopMenu::OnTabShown() {
  RescanShop();
  if (!progress_.IN_PROGRESS) scrollRect->SetNormalizedPosition(1);
}

bool ShopMenu::CloseOnTop() {
  if (!boxDetailPopup->visible) return false;
  boxDetailPopup->Hide();
  return true;
}
