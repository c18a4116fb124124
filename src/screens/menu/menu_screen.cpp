// The menu's set-up and its tabs.
#include "screens/menu/menu_screen.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "game/game_controller.h"
#include "game/tutorial/tutorial.h"
#include "game/tutorial/tutorial_ui.h"
#include "platform/preferences.h"
#include "player/player_manager.h"
#include "rules/rating_system.h"
#include "screens/boxes/box_detail_popup.h"
#include "screens/boxes/shop_menu.h"
#include "screens/closet/menu_inventory_ui.h"
#include "screens/currency/free_coins_gems_popup.h"
#include "screens/settings/store_rate_popup.h"
#include "screens/tasks/daily_tasks_screen.h"
#include "services/ads_controller.h"
#include "ui/state_button.h"
#include "ui/top_panel.h"
#include "util/delay.h"

namespace {

constexpr char kRatePromptOfferedKey[] = "ratingPassed";

}  // namespace

void MenuScreen::Init() {
  GameController* game = GameController::game;
  BindTabButtons();
  ui.menuInventoryUI->Init();
  ui.arena_FreeStylingBtn->onClick.Set([game] { game->ShowGameScreenArena(); });
  ui.shopMenu->Init();
  BuildCityList();
  ui.backToMapBtn->onClick.Set([this] { ShowHomeCityList(false); });
  ui.collectionBtn->onClick.Set([this] { OpenCollection(); });
  ui.eventScrollRect->onValueChanged.Set([this](Vec2) { OnEventsScrollChanged(); });
  ui.dailyTasksUI->InitRewardShop();
  ui.dailyTasksUI->UpdateBasicRewardsUI(true);
  SwitchTabCanvases({});
  game->backBtnAction = [this] { return HandleBackKey(); };
  game->ReloadTopPanelData();
}

void MenuScreen::BindTabButtons() {
  const auto bind = [this](StateButton* button, int tutorialStage, MenuScreenState tab) {
    button->OnClick([this, tutorialStage, tab] {
      if (Tutorial::IN_PROGRESS) Tutorial::SetTutorialStage(tutorialStage);
      SetMenuScreen(tab);
    });
  };
  bind(ui.dailyTasksBtn, TutorialStage::kRewardStore, MenuScreenState::DAILY_TASKS);
  bind(ui.homeButton, Tutorial::kNextStage, MenuScreenState::HOME);
  bind(ui.shopBtn, TutorialStage::kStarterBox, MenuScreenState::SHOP);
  bind(ui.closetButton, Tutorial::kNextStage, MenuScreenState::CLOSET);
}

void MenuScreen::SetMenuScreen(MenuScreenState newState, bool fromGameplay) {
  if (newState == menuState && !fromGameplay) return;
  GameController* game = GameController::game;
  SetAllBtnsInactiveImg();
  if (menuState == MenuScreenState::CLOSET) ui.menuInventoryUI->RescanNewTags();
  menuState = newState;
  ShowTopPanel();
  game->HideAllMenuPopupScreens();
  // A new collection item leads home from under these.
  ui.shopMenu->boxDetailPopup->Hide();
  if (ui.dailyTasksUI->visiblePopup && !Tutorial::IN_PROGRESS) ui.dailyTasksUI->HidePopup();

  switch (newState) {
    case MenuScreenState::DAILY_TASKS:
      SwitchTabCanvases({ui.dailyTasksScr});
      ui.dailyTasksUI->OnTabShown();
      AdsController::ShowInterstitial("tabPress");
      SetTabColor(0);
      break;
    case MenuScreenState::ARENA:
      SwitchTabCanvases({ui.arenaScr});
      AdsController::ShowInterstitial("tabPress");
      SetTabColor(1);
      break;
    case MenuScreenState::HOME:
      game->ReloadTopPanelData();
      ShowHomeCityList(fromGameplay);
      ui.homeButton->SetActive(true);
      game->tutorial->ui->Hide(nullptr, PlayerManager::Data.tutorialFinished == 1);
      SwitchTabCanvases({ui.homeScr, ui.homeScr_EventScrollCanvas});
      AdsController::ShowInterstitial(fromGameplay ? "gameplayEnd" : "tabPress");
      SetTabColor(2);
      if (fromGameplay) ScheduleRatePrompt();
      break;
    case MenuScreenState::SHOP:
      SwitchTabCanvases({ui.shopScr});
      ui.shopMenu->RescanShop();
      if (!Tutorial::IN_PROGRESS) ui.shopMenu->scrollRect->SetNormalizedPosition(1);
      AdsController::ShowInterstitial("tabPress");
      SetTabColor(4);
      game->freeCoinsGemsPopup->TryShow();
      break;
    case MenuScreenState::CLOSET:
      SwitchTabCanvases({ui.closetScr});
      ui.menuInventoryUI->ReloadFromInventory();
      AdsController::ShowInterstitial("tabPress");
      SetTabColor(3);
      game->freeCoinsGemsPopup->TryShow();
      break;
  }
}

void MenuScreen::ShowTopPanel() {
  topPanelHide_.Stop();
  GameController::game->topPanel->ShowPanel();
}

void MenuScreen::SetAllBtnsInactiveImg() {
  for (StateButton* button : {ui.dailyTasksBtn, ui.homeButton, ui.shopBtn, ui.closetButton}) button->SetActive(false);
}

void MenuScreen::SetTabColor(int tab) {
  for (Image* ground : ui.tabsBotttomBg) {
    Tween(ground).Kill();
    Tween(ground).Color(ui.tabsBottomBgColors[tab], 0.7f);
  }
}

void MenuScreen::SwitchTabCanvases(const std::vector<Canvas*>& shown) {
  for (Canvas* tab :
       {ui.dailyTasksScr, ui.arenaScr, ui.homeScr, ui.homeScr_EventScrollCanvas, ui.shopScr, ui.closetScr})
    tab->SetEnabled(std::ranges::count(shown, tab) > 0);
}

void MenuScreen::ScheduleRatePrompt() {
  const auto& rating = RatingSystem::currentRating;
  if (!rating || rating->totalStars < popupRateDialog_MinStars || Preferences::GetInt(kRatePromptOfferedKey) != 0)
    return;
  // Another city may have been opened since that show.
  const EventItem* event = GameController::game->FindCurrentEvent();
  if (!event || event->level < popupRateDialog_MinLevel) return;
  Delay::Execute(
      node, [] { GameController::game->storeRatePopup->Show(); }, 0.3f);
  Preferences::SetInt(kRatePromptOfferedKey, 1);
}
