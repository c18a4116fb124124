#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "game/game_controller.h"
#include "game/startup/app_controller.h"
#include "game/tutorial/tutorial.h"
#include "rules/after_data_loaded.h"
#include "screens/menu/menu_screen.h"
#include "services/ads_controller.h"
#include "services/social_center.h"
#include "ui/loading_overlay.h"
#include "ui/screen_fade.h"
#include "ui/top_panel.h"

void GameController::InstallHooks() {
  topPanel->hideAllMenuPopupScreens = [this] { HideAllMenuPopupScreens(); };
  PlayerManager::onApplyPowerSaver = ReloadPowerSaver;

  AdsController::hooks = {.showLoadingCover = [this](bool shown) { adLoader->SetEnabled(shown); },
                          .tutorialInProgress = [] { return Tutorial::IN_PROGRESS; }};

  SocialCenter::hooks = {.showLoginOverlay = [this] { loginOverlay->SetVisible(true); },
                         .hideLoginOverlay = [this] { loginOverlay->SetVisible(false); },
                         .hideConsentCanvas = [this] { menuScreen->ui.gdprCanvas->SetEnabled(false); },
                         .makeFadeOpaque = [this] { fade->Show(nullptr, true); },
                         .startTutorial = [] { Tutorial::SetTutorialStage(0); },
                         .tutorialStarted = [] { return Tutorial::currentStage >= 0; },
                         .initPassed = [] { return INIT_PASSED; },
                         .reloadFromCloud =
                             [this](Action onComplete) {
                               // The cloud was read before the tutorial began, and a reload would start it again under
                               // its own open screens.
                               if (Tutorial::IN_PROGRESS) return Run(onComplete);
                               node->Start(AppController::DataLoading_CloudOnly(onComplete));
                             }};
}
