/*
 * Builds the main scene in code: the shared services, the root canvas, the covers and panels, then
 * the screens. BuildScene runs from what others need to those that need it, since a screen is
 * handed its roles and neighbours while it is being made. AddScreen and AddCover do the repeated
 * node work, and AddTabPages puts three pages on nodes that the menu already has.
 */
#include "dressing/game_screen.h"
#include "engine/tween/tween.h"
#include "game/game_controller.h"
#include "game/tutorial/tutorial.h"
#include "rules/tutorial_progress.h"
#include "screens/arena/arena_menu_screen.h"
#include "screens/boxes/case_opening_screen.h"
#include "screens/boxes/shop_menu.h"
#include "screens/calendar/daily_reward_online.h"
#include "screens/closet/menu_inventory_ui.h"
#include "screens/currency/free_coins_gems_popup.h"
#include "screens/currency/shop_popup.h"
#include "screens/menu/menu_screen.h"
#include "screens/outfit_of_the_day/outfit_of_the_day.h"
#include "screens/settings/settings_screen.h"
#include "screens/settings/store_rate_popup.h"
#include "screens/tasks/daily_tasks_screen.h"
#include "services/game_sounds.h"
#include "ui/font_swapper.h"
#include "ui/loading_overlay.h"
#include "ui/screen_fade.h"
#include "ui/screen_scaling.h"
#include "ui/skin.h"
#include "ui/sorting.h"
#include "ui/top_panel.h"

namespace {

// The roles are taken by reference and their types follow from the arguments. Several `*this` in a
// row are all the same controller; each one serves as the role that the screen's constructor names
// in that position.
template <class Screen, class... Roles>
Screen* AddScreen(Node* canvas, const char* name, Roles&... roles) {
  return canvas->AddChild(name)->Stretch()->Add<Screen>(roles...);
}

// The cover has a canvas of its own, so its sorting comes from the given layer and order and not
// from its place among the other children.
Image* AddCover(Node* canvas, const char* name, Sorting sorting, Color color) {
  Node* node = canvas->AddChild(name)->Stretch();
  node->Add<Canvas>(sorting.layer, sorting.order);
  auto* cover = node->Add<Image>(nullptr, color);
  // Makes the image catch touches whatever its color, which the clear input blocker depends on.
  cover->raycastTarget = true;
  return cover;
}

Canvas* AddAdLoader(Node* canvas) {
  Node* node = AddCover(canvas, "adLoader", Sort::kAdCover, Palette::kShade.WithAlpha(0.9f))->node;
  Node* spinner = Skin::Picture(node, "ui/spinner")->node->Place(Anchor::Center, {0, 90}, {160, 160});
  // A full turn at an even rate ends at the angle where it began, so the endless loop shows no
  // jump.
  Tween(spinner).Rotation(-360, 1).Ease(Ease::Linear).Loops(kForever);
  Skin::Term(node, "AdBreak", 54, Skin::Ink::Light)->node->Place(Anchor::Center, {0, -100}, {900, 140});
  auto* cover = node->Get<Canvas>();
  // Switches off the canvas and not just the image, so the shade, spinner and text go together.
  // The canvas is also what the caller gets, to switch them back on.
  cover->SetEnabled(false);
  return cover;
}

}  // namespace

// The screens that fill the menu's tasks, shop and closet tabs.
void GameController::AddTabPages() {
  // Needs the menu screen to exist, and must run before Init, which calls all three pages through
  // these pointers.
  MenuScreen& menu = *menuScreen;
  MenuScreenUI& ui = menu.ui;
  const TutorialProgress& progress = TutorialProgress::Shared();
  ui.dailyTasksUI = ui.dailyTasksScr->node->Add<DailyTasksScreen>(*this, *this, *this, progress);
  ui.shopMenu = ui.shopScr->node->Add<ShopMenu>(*this, *this, *this, *this, progress);
  ui.menuInventoryUI = ui.closetScr->node->Add<MenuInventoryUI>(*this, *this, *this);
  menu.SetTabPage(MenuScreenState::DAILY_TASKS, ui.dailyTasksUI);
  menu.SetTabPage(MenuScreenState::SHOP, ui.shopMenu);
  menu.SetTabPage(MenuScreenState::CLOSET, ui.menuInventoryUI);
}

void GameController::BuildScene() {
  node->Add<GameSounds>();
  node->Add<FontSwapper>();
  // The canvas hangs from the controller's parent, which makes it a sibling of the controller's
  // node and not a child.
  mainCanvas = MakeRootCanvas(node->Parent(), "mainCanvas", SortingLayer::Game);
  Node* canvas = mainCanvas->node;

  // What every screen may use while it builds itself comes first.
  uiBlocker = AddCover(canvas, "uiBlocker", Sort::kInputBlocker, kClear);
  // Only the image is switched off here, and BlockUI reads and sets that same switch.
  uiBlocker->SetEnabled(false);
  fade = ScreenFade::Build(canvas);
  loginOverlay = LoadingOverlay::Build(canvas);
  adLoader = AddAdLoader(canvas);
  topPanel = TopPanel::Build(canvas);

  // Each screen is handed the roles of this controller that it uses, and what it reads of the tutorial and the chosen
  // event.
  TutorialProgress& progress = TutorialProgress::Shared();
  // This is a local, so a screen must not keep a reference to the struct itself after BuildScene
  // returns. The controller, progress and choice named in it live on.
  const ScreenRoles roles{*this, *this, *this, *this, progress, choice};
  gameScreen = AddScreen<GameScreen>(canvas, "gameScreen", roles);
  menuScreen = AddScreen<MenuScreen>(canvas, "menuScreen", roles);
  AddTabPages();
  arenaMenuScreen = menuScreen->ui.arenaScr->node->Add<ArenaMenuScreen>(*this);
  dailyRewardOnline = AddScreen<DailyRewardOnline>(canvas, "dailyRewardOnline", *this, *this, *this, *this);
  menuScreen->SetCalendarPage(dailyRewardOnline);
  AddScreen<OutfitOfTheDay>(canvas, "outfitOfTheDay", *this, *this, *this, *this);
  shopPopup = AddScreen<ShopPopup>(canvas, "shopPopup", *this, *this, *this);
  // The two popups need each other. The shop is made first and passed in here, then gets the free
  // offer through a setter, as it could not have it when it was made.
  freeCoinsGemsPopup = AddScreen<FreeCoinsGemsPopup>(canvas, "freeCoinsGemsPopup", *shopPopup, progress);
  shopPopup->SetFreeOffer(freeCoinsGemsPopup);
  settingsScreen = AddScreen<SettingsScreen>(canvas, "settingsScreen", *this, *this, *this, *this);
  storeRatePopup = AddScreen<StoreRatePopup>(canvas, "storeRatePopup");
  caseOpeningScreen = AddScreen<CaseOpeningScreen>(canvas, "caseOpeningScreen", *this, *this, *this, progress);
  tutorial = AddScreen<Tutorial>(canvas, "tutorial");
}
