#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/game_controller.h"
#include "game/tutorial/tutorial.h"
#include "game/tutorial/tutorial_stages.h"
#include "game/tutorial/tutorial_steps.h"
#include "screens/boxes/case_opening_screen.h"
#include "screens/boxes/shop_menu.h"
#include "screens/closet/menu_inventory_ui.h"
#include "screens/menu/menu_screen.h"
#include "screens/tasks/daily_tasks_screen.h"
#include "ui/inventory_item_button.h"
#include "ui/state_button.h"

using namespace TutorialSteps;

namespace {

Task OfferStarterBox(ShopMenu* shop) {
  constexpr int kSlot = Tutorial::starterBoxListIndex;
  Node* buy = shop->boxesBuyBtns[kSlot]->node;
  Node* open = shop->boxesOpenBtns[kSlot]->node;
  shop->scrollRect->SetNormalizedPosition(0.96f);
  co_await HideAndRemoveSpotlights();
  Spotlight(shop->caseImgBtns[kSlot]->node, false);
  Spotlight(buy, true, 5);
  Spotlight(open, true, 5);
  co_await Dialog("TUTORIAL_SHOP_BUY_BOX");
  Point(buy->Active() ? buy : open, Side::RIGHT);
}

}  // namespace

Task TutorialStages::MenuTour(int stage) {
  const MenuScreenUI& menu = GameController::game->menuScreen->ui;
  DailyTasksScreen& tasks = *menu.dailyTasksUI;
  MenuInventoryUI& closet = *menu.menuInventoryUI;
  Block();

  switch (stage) {
    case 9:
      co_await Offer(menu.dailyTasksBtn->node, Side::TOP);
      break;
    case 10:
      RemoveSpotlights();
      co_await Hide();
      co_await Offer(tasks.rewardsStoreBtn->node, Side::TOP, "TUTORIAL_OPEN_REWARD_STORE");
      break;
    case 11:
      RemoveSpotlights();
      co_await Hide();
      if (tasks.coinDiamondBtnCheckbox[0]->Active()) co_return Tutorial::SetTutorialStage(Tutorial::kNextStage);
      Spotlight(tasks.popupItems[0]->node, false, 2);
      Spotlight(tasks.coinDiamondBtn[0]->node, true, 3);
      co_await Dim();
      Point(tasks.coinDiamondBtn[0]->node, Side::RIGHT);
      break;
    case 12:
      co_await HideAndRemoveSpotlights();
      co_await Offer(tasks.popupCloseBtn->node, Side::BOTTOM);
      break;
    case 13:
      co_await HideAndRemoveSpotlights();
      co_await Offer(menu.shopBtn->node, Side::TOP);
      break;
    case 14:
      co_await OfferStarterBox(menu.shopMenu);
      break;
    case 15:
      // First, or the shop's buttons would float over the box opening.
      RemoveSpotlights();
      co_await Hide();
      while (!CaseOpeningScreen::visible) co_await NextFrame();
      DropGuard();
      break;
    case 16:
      co_await Offer(menu.closetButton->node, Side::TOP);
      break;
    case 17:
      co_await HideAndRemoveSpotlights();
      co_await Offer(closet.sRec->scrollBtns.at(0)->node, Side::RIGHT);
      break;
    case 18:
      RemoveSpotlights();
      co_return Tutorial::SetTutorialStage(Tutorial::kNextStage);
    case 19:
      co_await Hide();
      Spotlight(closet.infoWindow_AttribGO, false);
      Spotlight(closet.infoWindow_InventoryBtn->node, false);
      co_await DialogWithTapHint("TUTORIAL_INVENTORY_INFO_DIALOG_ATTRIBS");
      Unblock();
      break;
    case 20:
      co_await HideAndRemoveSpotlights();
      co_await Offer(closet.infoWindow_Close->node, Side::BOTTOM);
      break;
    case 21:
      co_await HideAndRemoveSpotlights();
      co_await Offer(menu.homeButton->node, Side::TOP);
      break;
  }
}
