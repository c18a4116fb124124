#include "screens/closet/menu_inventory_ui.h"


void MenuInventoryUI::Init() {}
void MenuInventoryUI::ReloadFromInventory() {}
void MenuInventoryUI::RescanNewTags() {}
bool MenuInventoryUI::InfoDialogVisible() const { return {}; }
void MenuInventoryUI::HideInfoDialog() {}
bool MenuInventoryUI::FilterVisible() const { return {}; }
void MenuInventoryUI::FilterHide() {}
