// The menu's set-up and its tabs.
#include "screens/menu/menu_screen.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "platform/preferences.h"
#include "player/player_manager.h"
#include "rules/rating_system.h"
#include "screens/menu/menu_tabs.h"
#include "screens/shared/menu_page.h"
#include "services/ads_controller.h"
#include "ui/state_button.h"
#include "ui/top_panel.h"
#include "util/delay.h"

namespace {

// Holds 1 once the rating prompt has been scheduled; any value but 0 keeps it from being scheduled
// again.
constexpr char kRatePromptOfferedKey[] = "ratingPassed";

}  // namespace

// Binds with Set rather than Add, so that a repeated run replaces the handlers instead of stacking
// them. It leaves all tab canvases off, and a call of SetMenuScreen has to follow to show one.
void MenuScreen::Init() {
  BindTabButtons();
  ui.arena_FreeStylingBtn->onClick.Set([this] { roles_.navigation.ShowGameScreenArena(); });
  BuildCityList();
  ui.backToMapBtn->onClick.Set([this] { ShowHomeCityList(false); });
  ui.collectionBtn->onClick.Set([this] { OpenCollection(); });
  ui.eventScrollRect->onValueChanged.Set([this](Vec2) { OnEventsScrollChanged(); });
  SwitchTabCanvases({});
  roles_.wallet.ReloadTopPanelData();
}

// The tab's enum value is the index into the five pages, and `at` throws for a value outside 0 to
// 4.
void MenuScreen::SetTabPage(MenuScreenState tab, MenuPage* page) { pages_.at(static_cast<std::size_t>(tab)) = page; }

MenuPage* MenuScreen::PageOf(MenuScreenState tab) const { return pages_.at(static_cast<std::size_t>(tab)); }

// Each handler keeps a reference to its entry, so the list from MenuTabs must outlive the buttons.
void MenuScreen::BindTabButtons() {
  for (const MenuTab& tab : MenuTabs()) {
    if (!tab.button) continue;
    (ui.*tab.button)->OnClick([this, &tab] {
      if (roles_.progress.IN_PROGRESS) roles_.guide.SetTutorialStage(tab.tutorialStage);
      SetMenuScreen(tab.state);
    });
  }
}

void MenuScreen::SetMenuScreen(MenuScreenState newState, bool fromGameplay) {
  // A tap on the open tab changes nothing, but a return from gameplay goes on even when home is
  // already the state, to refresh the wallet and the cities.
  if (newState == menuState && !fromGameplay) return;
  SetAllBtnsInactiveImg();
  // The page being left is told while menuState still names its tab.
  if (MenuPage* left = PageOf(menuState)) left->OnTabLeft();
  menuState = newState;
  ShowTopPanel();
  roles_.navigation.HideAllMenuPopupScreens();
  // A new collection item leads home from under what the pages opened.
  for (MenuPage* page : pages_)
    if (page) page->OnTabsSwitch();

  // Called after SwitchTabCanvases in the cases below, so a page's OnTabShown runs with its canvas
  // already on.
  const auto showPage = [this, newState] {
    if (MenuPage* page = PageOf(newState)) page->OnTabShown();
  };
  switch (newState) {
    case MenuScreenState::DAILY_TASKS:
      SwitchTabCanvases({ui.dailyTasksScr});
      showPage();
      AdsController::ShowInterstitial("tabPress");
      break;
    case MenuScreenState::ARENA:
      SwitchTabCanvases({ui.arenaScr});
      AdsController::ShowInterstitial("tabPress");
      break;
    case MenuScreenState::HOME:
      roles_.wallet.ReloadTopPanelData();
      ShowHomeCityList(fromGameplay);
      // SetAllBtnsInactiveImg has just switched this button off, and home is also entered without
      // a tap on it, as after gameplay.
      ui.homeButton->SetActive(true);
      roles_.guide.HideTutorialOverlay(PlayerManager::Data.tutorialFinished == 1);
      SwitchTabCanvases({ui.homeScr, ui.homeScr_EventScrollCanvas});
      AdsController::ShowInterstitial(fromGameplay ? "gameplayEnd" : "tabPress");
      if (fromGameplay) ScheduleRatePrompt();
      break;
    case MenuScreenState::SHOP:
      SwitchTabCanvases({ui.shopScr});
      showPage();
      AdsController::ShowInterstitial("tabPress");
      roles_.wallet.OfferFreeCurrency();
      break;
    case MenuScreenState::CLOSET:
      SwitchTabCanvases({ui.closetScr});
      showPage();
      AdsController::ShowInterstitial("tabPress");
      roles_.wallet.OfferFreeCurrency();
      break;
  }
  SetTabColor(newState);
}

void MenuScreen::SetTabBadge(MenuScreenState tab, bool on) {
  if (Node* MenuScreenUI::*badge = TabOf(tab).badge) (ui.*badge)->SetActive(on);
}

void MenuScreen::ShowTopPanel() {
  // A hide still waiting from a collection's reward would otherwise take away the bar that is
  // shown here.
  topPanelHide_.Stop();
  roles_.wallet.TopBar().ShowPanel();
}

void MenuScreen::SetAllBtnsInactiveImg() {
  for (const MenuTab& tab : MenuTabs())
    if (tab.button) (ui.*tab.button)->SetActive(false);
}

void MenuScreen::SetTabColor(MenuScreenState tab) {
  for (Image* ground : ui.tabsBotttomBg) {
    // Ends a fade left from the last switch, so that two quick switches do not pull the colour
    // towards different tabs.
    Tween(ground).Kill();
    Tween(ground).Color(TabOf(tab).ground, 0.7f);
  }
}

void MenuScreen::SwitchTabCanvases(const std::vector<Canvas*>& shown) {
  const auto show = [&shown](Canvas* canvas) { canvas->SetEnabled(std::ranges::count(shown, canvas) > 0); };
  for (const MenuTab& tab : MenuTabs()) show(ui.*tab.canvas);
  // The event list's canvas is a second one on the home tab, which `tab.canvas` does not reach.
  // Without this line it would stay on over the other tabs.
  show(ui.homeScr_EventScrollCanvas);
}

void MenuScreen::ScheduleRatePrompt() {
  const auto& rating = RatingSystem::currentRating;
  // Goes on only with a rating of enough stars and no earlier offer. With the starting limits, 3
  // stars on an event of level 4 are enough, while 2 stars or level 3 are not.
  if (!rating || rating->totalStars < popupRateDialog_MinStars || Preferences::GetInt(kRatePromptOfferedKey) != 0)
    return;
  // Another city may have been opened since that show.
  const EventItem* event = roles_.choice.FindCurrentEvent();
  if (!event || event->level < popupRateDialog_MinLevel) return;
  Delay::Execute(
      *this, [this] { roles_.popups.ShowStoreRatePopup(); }, 0.3f);
  // Stored at once, not when the popup opens 0.3 seconds later, so the offer counts as made even
  // if the popup never gets to show.
  Preferences::SetInt(kRatePromptOfferedKey, 1);
}
