/*
 * Runs the tutorial stages that lead through the tasks, the box shop and the closet. A stage
 * typically starts with input blocked, lets the old dialog leave, lifts its targets and hands
 * input back through Point or Unblock. Stages with nothing to ask of the player move straight on.
 */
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
using namespace TutorialStage;

namespace {

// Looked up at each use, since a wait may outlast what a reference would hold.
const MenuScreenUI& Menu() { return GameController::game->menuScreen->ui; }
DailyTasksScreen& DailyTasks() { return *Menu().dailyTasksUI; }
MenuInventoryUI& Closet() { return *Menu().menuInventoryUI; }

Task OfferStarterBox() {
  constexpr int kSlot = Tutorial::starterBoxListIndex;
  const ShopMenu& shop = *Menu().shopMenu;
  // Handles, because the shop may replace its buttons during the waits below. They are tested
  // after each wait, and if one is gone the player is let go instead of staying blocked.
  const Handle<Node> buy = shop.boxesBuyBtns[kSlot]->node;
  const Handle<Node> open = shop.boxesOpenBtns[kSlot]->node;
  shop.scrollRect->SetNormalizedPosition(0.96f);
  co_await HideAndRemoveSpotlights();
  if (!buy || !open) co_return Unblock();
  Spotlight(Menu().shopMenu->caseImgBtns[kSlot]->node, false);
  Spotlight(buy, true, 5);
  Spotlight(open, true, 5);
  co_await Dialog("TUTORIAL_SHOP_BUY_BOX");
  if (!buy || !open) co_return Unblock();
  // Both buttons were lifted, but the arrow goes to the one in use: buy while it is active,
  // otherwise open.
  Point(buy->Active() ? buy : open, Side::RIGHT);
}

}  // namespace

Task TutorialStages::MenuTour(int stage) {
  Block();

  switch (stage) {
    case kClaimReward:
      RemoveSpotlights();
      co_await Hide();
      // With the reward already ticked there is nothing to claim, and the stage would wait for a
      // tap that may never come.
      if (DailyTasks().coinDiamondBtnCheckbox[0]->Active()) co_return Tutorial::SetTutorialStage(Tutorial::kNextStage);
      Spotlight(DailyTasks().popupItems[0]->node, false, 2);
      Spotlight(DailyTasks().coinDiamondBtn[0]->node, true, 3);
      co_await Dim();
      Point(DailyTasks().coinDiamondBtn[0]->node, Side::RIGHT);
      break;
    case kStarterBox:
      co_await OfferStarterBox();
      break;
    case kOpenStarterBox:
      // First, or the shop's buttons would float over the box opening.
      RemoveSpotlights();
      co_await Hide();
      while (!CaseOpeningScreen::visible) co_await NextFrame();
      // The guard keeps taps off the shop until the box screen is up; after that it would catch
      // the taps meant for the box.
      DropGuard();
      break;
    case kItemChosen:
      RemoveSpotlights();
      co_return Tutorial::SetTutorialStage(Tutorial::kNextStage);
    case kItemInfo:
      co_await Hide();
      Spotlight(Closet().infoWindow_AttribGO, false);
      Spotlight(Closet().infoWindow_InventoryBtn->node, false);
      co_await DialogWithTapHint("TUTORIAL_INVENTORY_INFO_DIALOG_ATTRIBS");
      // No arrow here: a tap on the overlay moves the stage on through Tutorial::OnTap.
      Unblock();
      break;
  }
}
