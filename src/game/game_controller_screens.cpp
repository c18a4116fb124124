/*
 * Switches the game between the home menu and the dressing screen, the latter in its ordinary,
 * tutorial and arena forms. Each switch is packed into one action that changes music, canvases and
 * panels together, and it usually goes through SwitchBehindFade, so the player does not see it
 * half done. A collection find is held back until the menu is free to announce it.
 */
#include "avatar/character_body.h"
#include "data/data_manager.h"
#include "dressing/game_screen.h"
#include "engine/ui/canvas.h"
#include "game/game_controller.h"
#include "game/tutorial/tutorial.h"
#include "player/player_manager.h"
#include "screens/boxes/case_opening_screen.h"
#include "screens/menu/menu_screen.h"
#include "services/ads_controller.h"
#include "services/game_sounds.h"
#include "ui/screen_fade.h"
#include "ui/top_panel.h"
#include "util/delay.h"

namespace {

// How long each holds the next interstitial back.
constexpr float kAdGraceAtMenuSeconds = 5, kAdGraceAtCollectionSeconds = 15;

}  // namespace

// The callback holds copies of `change` and `holdSeconds`, because the fade may run it after the
// caller has returned. The hold counts from the moment the callback runs, not from this call.
void GameController::SwitchBehindFade(Action change, bool instant, float holdSeconds) {
  fade->Show(
      [this, change, holdSeconds] {
        // Arranged first, so that a change that fails cannot leave the screen dark.
        Delay::Execute(
            *this, [this] { fade->Hide(); }, holdSeconds);
        change();
      },
      instant);
}

void GameController::ShowMenuScreen(bool skipFade, bool fromGameplay) {
  if (PlayerManager::Data.tutorialFinished) Tutorial::SetTutorialStage(Tutorial::kStop);
  // Moves the timestamp on instead of setting it, so the grace adds up: two calls push it 10
  // seconds ahead. It happens at the call, before the fade.
  AdsController::lastInterstitialAd += kAdGraceAtMenuSeconds;
  const Action change = [this, fromGameplay] {
    GameSounds::PlayMusicMenu();
    gameScreen->characterBody->AnimatePosition(Framing::kHome, 0);
    menuScreen->SetMenuScreen(MenuScreenState::HOME, fromGameplay);
    menuScreen->ui.menuCanvas->SetEnabled(true);
    gameScreen->ui.gameCanvas->SetEnabled(false);
  };
  // With the fade skipped, the menu is already up when this function returns; Hide also clears a
  // fade left over from an earlier switch.
  if (!skipFade) return SwitchBehindFade(change);
  fade->Hide();
  change();
}

void GameController::SwitchCanvasesToDressing() {
  const MenuScreenUI& menu = menuScreen->ui;
  // With menuCanvas off, OnCollectionItemFound keeps waiting while the player dresses.
  for (Canvas* canvas : {menu.menuCanvas, menu.homeScr_EventScrollCanvas, menu.homeScr}) canvas->SetEnabled(false);
  gameScreen->ui.gameCanvas->SetEnabled(true);
}

void GameController::ShowGameScreen() {
  SwitchBehindFade([this] {
    // The choice is read when the fade runs this action, so the event has to be selected before
    // the switch is asked for.
    GameSounds::PlayMusicGameplay(choice.GetCurrentEvent().keyAttribute1);
    SwitchCanvasesToDressing();
    gameScreen->Reload();
    topPanel->ShowPanelGameplay();
    gameScreen->RescanFashionTipsItemsBuyBtns();
  });
}

void GameController::ShowGameScreenTutorial() {
  const Action change = [this] {
    GameSounds::PlayMusicGameplay(choice.GetCurrentEvent().keyAttribute1);
    SwitchCanvasesToDressing();
    gameScreen->ReloadTutorial();
    topPanel->HidePanel();
  };
  // The hold of 0.4 seconds outlasts the 0.3 that the kWelcome script waits after this call, so
  // the next stage begins before the fade is told to lift.
  SwitchBehindFade(change, true, 0.4f);
}

void GameController::ShowGameScreenArena() {
  SwitchBehindFade([this] {
    GameSounds::PlayMusicFreeStyle();
    SwitchCanvasesToDressing();
    gameScreen->ReloadArena();
    topPanel->ShowPanelGameplay();
  });
}

void GameController::OnCollectionItemFound(std::int64_t itemID) {
  // A find during the tutorial is dropped, not queued for later.
  if (TutorialProgress::Shared().IN_PROGRESS) return;
  const Action announce = [this, itemID] {
    AdsController::lastInterstitialAd += kAdGraceAtCollectionSeconds;
    menuScreen->SetMenuScreen(MenuScreenState::HOME);
    menuScreen->ShowNewCollectionDialog(DataManager::GetHeadBodyAestheticsItemByID(itemID));
  };
  // An item found while dressing or opening a box is announced once the box screen is gone and the
  // menu canvas is on. The ad grace is added at that moment too, not when the item was found.
  Delay::Execute(*this, announce,
                 [this] { return CaseOpeningScreen::visible || !menuScreen->ui.menuCanvas->Enabled(); });
}
