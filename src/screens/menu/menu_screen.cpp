#include "screens/menu/menu_screen.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "screens/boxes/shop_menu.h"
#include "screens/closet/menu_inventory_ui.h"
#include "screens/tasks/daily_tasks_screen.h"
#include "ui/sorting.h"

void MenuScreen::Init() {}
void MenuScreen::SetMenuScreen(MenuScreenState, bool) {}
void MenuScreen::RescanEventLocks() {}
void MenuScreen::ShowQuitDialog() {}
void MenuScreen::ShowNewCaseDialog(const WearableItemCase*) {}
void MenuScreen::ShowNewCollectionDialog(const WearableItem*) {}
void MenuScreen::ShowOutfitOfTheDayDialog_Request() {}
void MenuScreen::HideOutfitOfTheDayDialog() {}
bool MenuScreen::ShowDailyRewardsOnlineDialog() { return {}; }
bool MenuScreen::DailyRewardsOnlineDialogVisible() const { return {}; }
void MenuScreen::HideDailyRewardsOnlineDialog(bool) {}

void MenuScreen::Awake() {
  ui.menuCanvas = node->Add<Canvas>(Sort::kMenu.layer, Sort::kMenu.order);
  const auto tab = [this](const char* name) {
    auto* canvas = node->AddChild(name)->Stretch()->Add<Canvas>();
    canvas->SetEnabled(false);
    return canvas;
  };
  ui.dailyTasksScr = tab("dailyTasksScr");
  ui.arenaScr = tab("arenaScr");
  ui.homeScr = tab("homeScr");
  ui.homeScr_EventScrollCanvas = tab("homeScr_EventScrollCanvas");
  ui.shopScr = tab("shopScr");
  ui.closetScr = tab("closetScr");
  ui.gdprCanvas = tab("gdprCanvas");
  ui.dailyTasksUI = ui.dailyTasksScr->node->Add<DailyTasksScreen>();
  ui.shopMenu = ui.shopScr->node->Add<ShopMenu>();
  ui.menuInventoryUI = ui.closetScr->node->Add<MenuInventoryUI>();
}
