/*
 * Runs the loading as coroutines in which each step waits for the one before. DataLoading goes
 * through the whole chain at start-up, while DataLoading_CloudOnly repeats just its cloud part in
 * a running game; both finish in GameController::Init.
 */
#include "game/startup/app_controller.h"

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game/game_controller.h"
#include "platform/credentials.h"
#include "player/player_manager.h"
#include "rules/after_data_loaded.h"
#include "services/ads_controller.h"
#include "services/anti_cheat_utils.h"
#include "services/cloud_saves.h"
#include "services/notifications.h"
#include "services/outside_services.h"
#include "services/social_center.h"
#include "util/delay.h"

namespace AppController {
namespace {

constexpr float kSettleSeconds = 0.1f;

void LogStep(const char* step) { Log::Debug("AppController : Data loaded {} {}", step, Time::Now()); }

Task AfterDataLoaded() { return PlayerManager::AfterDataLoaded(GameController::game->node); }

}  // namespace

Task DataLoading() {
  // The exchange raises the flag on the first call, so a second call made while the first still
  // waits returns at once, without waiting for the data.
  if (GameController::INIT_PASSED || std::exchange(BASIC_DATA_LOADED, true)) co_return;
  co_await DataManager::LoadData();
  // The login and the device id are part of the player's records.
  const WaitWhile keyring([] { return !Credentials::Settled(); });
  co_await keyring;
  co_await PlayerManager::Load();
  onPlayerLoaded.Invoke();
  co_await StartOutsideServices();

  LogStep("1");
  // There is no timeout: without a connection the start-up stays here, and the loading scene with
  // it.
  const WaitWhile offline([] { return !AntiCheatUtils::IS_ONLINE; });
  co_await offline;
  co_await SocialCenter::Initialize();

  LogStep("2");
  onLoginKnown.Invoke();
  // Runs on the local records first, and again after LoadCloud, which may have changed them.
  co_await AfterDataLoaded();
  co_await PlayerManager::LoadCloud();

  LogStep("3");
  co_await AfterDataLoaded();
  co_await WaitForSeconds(kSettleSeconds);
  GameController::game->Init();
}

Task DataLoading_CloudOnly(Action onComplete) {
  LogStep("CLOUD ONLY! 1");
  co_await PlayerManager::LoadCloud();
  co_await NextFrame();

  LogStep("CLOUD ONLY! 2");
  co_await AfterDataLoaded();
  co_await WaitForSeconds(kSettleSeconds);
  GameController::INIT_STARTED = false;
  GameController::game->Init();
  Run(onComplete);
}

void OnApplicationFocus(bool focused) {
  AdsController::OnApplicationFocus(focused);
  if (!GameController::INIT_PASSED) return;
  static TaskHandle pendingCancel;
  // A cancel still pending from a quick return must not wipe out the notification made when the
  // focus is lost again.
  pendingCancel.Stop();
  if (focused) {
    pendingCancel = Delay::Execute(GameController::game->node, Notifications::CancelNotification, 0.0f);
  } else {
    Notifications::CreateNotification();
    PlayerManager::Save(true);
  }
}

}  // namespace AppController
