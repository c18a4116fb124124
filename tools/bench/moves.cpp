/*
 * Plays the game through a Harness with presses, taps and drags, and steps it in between so that
 * screens can settle. The moves are links of a chain: GoHome ends with the closet button that
 * OpenCloset presses, DressToWin waits for the review button that Submit presses, and LeaveRewards
 * ends at home again. Functions that find something return a place and leave the tap to the
 * caller. Much is read straight from the game's own objects, so the controller and its screens
 * must exist.
 */
#include "moves.h"
#include "rules/tutorial_progress.h"

#include "avatar/character_body.h"
#include "data/data_manager.h"
#include "dressing/game_screen.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "game/game_controller.h"
#include "game/tutorial/tutorial.h"
#include "screens/boxes/case_opening_screen.h"
#include "screens/closet/menu_inventory_ui.h"
#include "screens/menu/game_city_button.h"
#include "screens/menu/menu_event_list_entry.h"
#include "screens/menu/menu_screen.h"
#include "screens/settings/store_rate_popup.h"
#include "ui/screen_fade.h"

namespace Moves {
namespace {

constexpr Vec2 kUpper{270, 300}, kLower{270, 700};

MenuScreen& Menu() { return *Harness::Controller().menuScreen; }

// Goes from the node's centre in the world to the screen, and turns y over for the harness's taps.
Vec2 PixelOf(const Node* node) { return FlipY(Camera::Main().WorldToScreen(node->WorldRect().Center())); }

void Await(Harness& game, const char* what, const std::function<bool()>& condition) {
  if (!game.StepUntil(condition)) throw std::runtime_error(fmt::format("waited in vain for {}", what));
}

}  // namespace

CharacterBody& Heroine() { return *Harness::Controller().gameScreen->characterBody; }

void GoHome(Harness& game) {
  game.Step(1);
  // Closing one dialog may bring up the next, so this repeats, but at most ten times so that a
  // stubborn one can't hang the run.
  for (int i = 0; i < 10 && Menu().ui.commonPopup->Visible(); ++i) {
    Menu().HideDailyRewardsOnlineDialog(true);
    Menu().HideCommonDialog();
    game.Step(3);
  }
  if (Harness::Controller().storeRatePopup->Visible()) game.Back();
  Menu().SetMenuScreen(MenuScreenState::HOME);
  game.WaitFor("closetButton");
}

void OpenCloset(Harness& game) {
  game.Press("closetButton");
  game.WaitFor("filterBtn");
}

void FlingCloset(Harness& game) {
  for (const bool down : {true, true, false, false}) {
    // Going down the list means dragging upwards, from the lower point to the upper.
    game.Drag(down ? kLower : kUpper, down ? kUpper : kLower, 0.2f);
    game.Step(0.4f);
  }
}

void LeafThroughCloset(Harness& game) {
  const ScrollRecycler& grid = *Menu().ui.menuInventoryUI->sRec;
  for (const char* tab : {"headTabBtn", "aestheticsTabBtn", "clothesTabBtn"}) {
    game.Press(tab);
    game.Step(0.3f);
    // Runs from the top at 1 to the bottom at 0, both included: four rows give 1, 0.75, 0.5, 0.25
    // and 0. `rows` is read afresh for each tab.
    for (int row = 0; row <= grid.rows; ++row) {
      grid.scrollRect->SetNormalizedPosition(1 - static_cast<float>(row) / grid.rows);
      game.Step(0.05f);
    }
  }
}

Vec2 FindFirstShow(Harness& game) {
  const MenuScreenUI& menu = Menu().ui;
  // With the events already showing there is no city to tap.
  if (!menu.eventScrollParentGO->Active()) {
    menu.campaingScrollContent->position.y = 0;
    game.Step(1);
    game.Tap(PixelOf(menu.gameEventButtons.at(0)->playBtn->node));
  }
  game.WaitFor("backToMapBtn");
  // Back to the start of the list, and a step for it to take effect, before the first entry's
  // place is read.
  menu.eventScrollContent->position.y = 0;
  game.Step(1);
  return PixelOf(menu.eventScrollContent->Child(0)->Get<MenuEventListEntry>()->playEventBtn->node);
}

void PressCategory(Harness& game, int category) {
  game.Press(fmt::format("inventory_Btns[{}]", category));
  game.Step(0.7f);
}

std::vector<Vec2> TilesInReach() {
  std::vector<Vec2> places;
  for (const Target& target : ReachableTargets()) {
    if (target.item) places.push_back(target.position);
  }
  // Fewer than two is treated as a failure, so callers can count on two different tiles.
  if (places.size() < 2) throw std::runtime_error("no tiles are in reach");
  return places;
}

// Takes the first item of each category until enough are on. It counts what she really has on and
// not what was added, so an item that replaces another doesn't count twice.
void WearItems(size_t count) {
  Heroine().ResetCharacter(false, true);
  for (int category = 0; category < Category::kFirstRecommended && Heroine().itemsOnBody.size() < count; ++category) {
    const ItemList items = Category::Items(category, false, TutorialProgress::Shared());
    if (!items.empty()) Heroine().AddItemToBody(items[0]);
  }
  if (Heroine().itemsOnBody.size() != count) throw std::runtime_error("she cannot wear that many items");
}

void DressToWin(Harness& game) {
  // The gems come first, as the premium outfit is bought with them.
  game.GiveGems(1000);
  game.Press("autodress_ButtonPremium");
  game.Press("autodress_PopupButton_Buy");
  game.WaitFor("btn_Review");
}

void Submit(Harness& game) {
  game.Press("btn_Review");
  game.WaitFor("rewardsPopup_Continue");
}

void LeaveRewards(Harness& game) {
  game.Press("rewardsPopup_Continue");
  if (CaseOpeningScreen::visible) OpenBox(game);
  Await(game, "the menu", [&] {
    // An advert can turn up at any moment of the wait, so the condition itself closes it.
    if (game.Look().Find("adCloseBtn")) game.Press("adCloseBtn");
    // The menu counts as reached only once the fade over it has gone too.
    return Menu().ui.menuCanvas->Enabled() && !Harness::Controller().fade->c->Enabled();
  });
  GoHome(game);
}

Vec2 FindBoxInShop(Harness& game) {
  // Gives exactly the box's price, so the purchase doesn't depend on what was earned before.
  game.GiveCoins(DataManager::loadedCaseShopSetting->price[Tutorial::starterBoxListIndex]);
  game.Press("shopBtn");
  return game.WaitFor(fmt::format("boxesBuyBtns[{}]", Tutorial::starterBoxListIndex)).position;
}

void OpenBox(Harness& game) {
  game.Step(1);
  game.Tap(kUpper);
  game.Press("wearableItem[0]");
  // Returning earlier would leave the box's screen over whatever the next move wants to press.
  Await(game, "the box's end", [] { return !CaseOpeningScreen::visible; });
}

}  // namespace Moves
