#include "dressing/game_screen.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "game/game_controller.h"
#include "game/startup/app_controller.h"
#include "game/tutorial/tutorial.h"
#include "rules/after_data_loaded.h"
#include "screens/boxes/case_opening_screen.h"
#include "screens/menu/menu_screen.h"
#include "services/ads_controller.h"
#include "services/social_center.h"
#include "ui/loading_overlay.h"
#include "ui/screen_fade.h"
#include "ui/top_panel.h"

void GameController::InstallHooks() {
  topPanel->hideAllMenuPopupScreens = [this] { HideAllMenuPopupScreens(); };

  AdsController::hooks = {.showLoadingCover = OwnedBy(*this, [this](bool shown) { adLoader->SetEnabled(shown); })};

  SocialCenter::hooks = {.showLoginOverlay = OwnedBy(*this, [this] { loginOverlay->SetVisible(true); }),
                         .hideLoginOverlay = OwnedBy(*this, [this] { loginOverlay->SetVisible(false); }),
                         .hideConsentCanvas = OwnedBy(*this, [this] { menuScreen->ui.gdprCanvas->SetEnabled(false); }),
                         .makeFadeOpaque = OwnedBy(*this, [this] { fade->Show(nullptr, true); }),
                         .startTutorial = OwnedBy(*this, [] { Tutorial::SetTutorialStage(TutorialStage::kWelcome); }),
                         .initPassed = [] { return INIT_PASSED; },
                         .reloadFromCloud = OwnedBy(*this, [this](Action onComplete) {
                           // The cloud was read before the tutorial began, and a reload would start it again under its
                           // own open screens.
                           if (TutorialProgress::Shared().IN_PROGRESS) return Run(onComplete);
                           node->Start(ReloadFromCloudOnHomeMenu(onComplete));
                         })};
}

bool GameController::OnHomeMenu() const {
  return !gameScreen->ui.gameCanvas->Enabled() && !CaseOpeningScreen::visible && !BlockUI();
}

// The reload ends on the home menu, so a sign-in that succeeds in mid-play waits for her to get there by herself,
// rather than take away the outfit in hand. Meanwhile she plays on, with the sign-in overlay away.
Task GameController::ReloadFromCloudOnHomeMenu(Action onComplete) {
  if (!OnHomeMenu()) {
    Log::Info("Signed in; the cloud copies are read once the player is back on the home menu");
    loginOverlay->SetVisible(false);
    const WaitWhile away([this] { return !OnHomeMenu(); });
    co_await away;
    loginOverlay->SetVisible(true);
  }
  co_await AppController::DataLoading_CloudOnly(onComplete);
}
