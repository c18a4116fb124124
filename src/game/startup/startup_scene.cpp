/*
 * Shows the loading scene and drives the start-up from it. Start launches LoadSceneAsync, which
 * loads the main scene, awaits AppController::DataLoading, waits for the sprites to be made and
 * then unloads this scene. The main scene has to come first, because the data loading works
 * through GameController::game.
 */
#include "game/startup/startup_scene.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/content_store.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/text/numbers.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/game_controller.h"
#include "game/startup/app_controller.h"
#include "services/social_center.h"
#include "ui/screen_scaling.h"
#include "ui/sorting.h"
#include "ui/sprite_loader.h"

using Localization::Translate;

namespace {

// Shares of the bar.
constexpr float kMainSceneLoaded = 0.3f, kCatalogueReady = 0.95f;

}  // namespace

void StartupScene::Load() {
  const Sorting sorting = Sort::kLoadingScene;
  MakeRootCanvas(Scenes::Load(kSceneName), "startup", sorting.layer, sorting.order)->node->Add<StartupScene>();
}

void StartupScene::Start() {
  node->Start(LoadSceneAsync());
  // Awake left both pictures hidden, so one is shown here: index 1 for a draw of 50 or less, index
  // 0 above that.
  girlsVariant[Random::Range(0, 100) <= 50 ? 1 : 0]->SetActive(true);
  Tween(girlsRT).Y(217, 0.75f).Ease(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
  // The line stays empty if the sign-in did not succeed.
  AppController::onLoginKnown.Add(*deviceUserIdText, [line = deviceUserIdText] {
    if (SocialCenter::IsLoggedIn()) line->SetText(SocialCenter::UserID() + " | " + SocialCenter::UserName());
  });
}

void StartupScene::ShowProgress(float share, std::string status) {
  // Stops the previous width tween first, or two would pull at the same bar. A share of 0.3 leads
  // to a width of 534 * 0.3 = 160.2.
  Tween(loadingBarRt).Kill();
  Tween(loadingBarRt).Width(maxBarSize * share, 0.15f);
  downloadedText->SetText(std::move(status));
}

Task StartupScene::LoadMainScene(std::string phrase) {
  ShowProgress(0, phrase + " " + Localization::FormatPercent(0, 2));
  // Gives the zero a frame to be drawn, since the scene load below is not awaited and holds the
  // frame up.
  co_await NextFrame();
  Scenes::Load("main")->AddChild("gameController")->Add<GameController>();
  // The text counts this step alone, so it says 100 while the bar stands at 0.3 of the whole.
  ShowProgress(kMainSceneLoaded, phrase + " " + Localization::FormatPercent(100, 0));
}

Task StartupScene::LoadSceneAsync() {
  co_await WaitForSeconds(0.65f);
  const std::string phrase = Translate("Startup_Initialization") + "...";
  downloadedText->SetText(phrase);
  co_await WaitForSeconds(0.1f);
  co_await LoadMainScene(phrase);
  co_await WaitForSeconds(0.1f);

  Log::Debug("ResLoc Keys Count: {}", ContentStore::Count());
  ShowProgress(kCatalogueReady, Translate("Startup_CheckingResourcesWait") + ".");
  co_await WaitForSeconds(0.15f);
  co_await AppController::DataLoading();

  // The count is read afresh each frame until it reaches zero. Only the text is set, so the bar
  // rests at 0.95 meanwhile.
  while (DataManager::spriteLoader != 0) {
    downloadedText->SetText(fmt::format("{} {}\n{}", Translate("Startup_CreatingClothes"),
                                        Localization::FormatNumber(DataManager::spriteLoader),
                                        Translate("Startup_PleaseWaitThisMightTakeWhile")));
    co_await NextFrame();
  }
  ShowProgress(1, Translate("Startup_CreatingClothes") + " " + Localization::FormatNumber(0));
  // The home menu's pictures go up now, while nothing moves, rather than on its first frame.
  Camera::Main().paintCoveredOnce = true;
  co_await WaitForSeconds(0.25f);
  Scenes::Unload(kSceneName);
}
