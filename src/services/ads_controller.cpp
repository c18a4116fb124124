/*
 * Runs the life of both ad kinds, from loading through showing to the next load. Init starts the
 * mediation service, whose callback subscribes each kind and requests its first ad. From then on
 * the callbacks drive everything: they retry failed loads, set the visible flags, mute the sound,
 * lift the loading cover and pay the reward. The two show functions only check the conditions,
 * record the attempt and ask the service to show. They share the flags and times declared in the
 * header, and the one pending reward kept here.
 */
#include "services/ads_controller.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/scene/time.h"
#include "platform/ad_mediation.h"
#include "platform/settings.h"
#include "player/player_manager.h"
#include "rules/tasks.h"
#include "rules/tutorial_progress.h"
#include "services/analytics_events.h"
#include "services/game_sounds.h"
#include "services/services_node.h"
#include "util/delay.h"

namespace AdsController {
namespace {

// The least seconds between interstitials: it shrinks with the number that the player has seen.
constexpr int TIME_BETWEEN_INTERSTITIAL_NEW[] = {600, 320, 220, 160};
// A rewarded ad that closes near or after this mark buys the player a little more time.
constexpr float TIME_BETWEEN_INSTERSTITIAL = 180, kRewardedGraceSeconds = 11;
constexpr float kCoverSeconds = 1.75f, kRetryStepSeconds = 0.5f;

// Keeps one kind of ad loading until it is there.
struct AdLoader {
  std::string unitId;
  int retryAttempt = 0;
  TaskHandle retry;

  // Capturing `this` holds because both loaders live as long as the program. The unit ID is read
  // when the posted work runs, so it must be set before that.
  void Load() const {
    Workers::Post([this] { AdMediation::Get().Load(unitId); });
  }
  // Each failure in a row waits half a second longer: 0.5, 1, 1.5 and so on, until a successful
  // load sets the count back to zero. Stopping the earlier retry keeps a single one waiting.
  void LoadAgainLater() {
    retry.Stop();
    retry = Delay::Execute(
        ServicesNode(), [this] { Load(); }, ++retryAttempt * kRetryStepSeconds);
  }
  bool IsReady() const { return INITOK && AdMediation::Get().IsReady(unitId); }
};

AdLoader interstitial, rewarded;
// Holds one reward at a time: a new rewarded show replaces it, and paying empties it, so that one
// action is not run twice.
Action rewardAction;

float Now() { return static_cast<float>(Time::Now()); }

// Most of the service's callbacks are acted on at the start of the next frame.
Action Queued(Action action) {
  return [action] { Workers::Post(action); };
}

void ShowCover(bool shown) {
  if (hooks.showLoadingCover) hooks.showLoadingCover(shown);
}

// The cover goes down in both directions: once the ad is there it is no longer needed, and after a
// close or a failed display it must not stay over the game.
void SetOnScreen(bool& visibleFlag, bool onScreen) {
  visibleFlag = onScreen;
  onScreen ? GameSounds::MuteIfPlaying() : GameSounds::UnMuteIfPlaying();
  ShowCover(false);
}

int InterstitialGapSeconds() {
  const int closed = PlayerManager::Data.adsRemovalCounter;
  // No closed ad gives 600 seconds, one or two give 320, three to nine give 220, and ten or more
  // give 160.
  return TIME_BETWEEN_INTERSTITIAL_NEW[closed >= 10 ? 3 : closed >= 3 ? 2 : closed >= 1 ? 1 : 0];
}

Task FinishInterstitial() {
  interstitial.Load();
  co_await EndOfFrame();
  SetOnScreen(interstitialVisible, false);
  // Counted when the ad closes, so one that failed to display does not shorten the next gap.
  ++PlayerManager::Data.adsRemovalCounter;
}

Task PayReward(Action onRewardedFinished) {
  co_await EndOfFrame();
  // The count goes up before the save, so that the saved record includes this ad; the caller's
  // action comes last, after the daily tasks have been credited.
  AnalyticsEvents::TrackRewardedWatched(++PlayerManager::Data.rewardedAdsCount);
  PlayerManager::SaveInternal(false);
  PlayerManager::ProcessDailyTask_Add(DailyRewardType::LIVE_WATCH_AD, 1);
  PlayerManager::ProcessDailyTask_Add(DailyRewardType::WATCH_X_REWARDED_ADS, 1);
  Run(onRewardedFinished);
}

AdCallbacks CommonCallbacks(AdLoader& loader) {
  return {.loaded = [&loader] { loader.retryAttempt = 0; },
          .loadFailed = Queued([&loader] { loader.LoadAgainLater(); }),
          .revenuePaid =
              [](const AdInfo& ad) { Workers::Post([ad] { AnalyticsEvents::TrackAdRevenue(ad.adUnitId, ad); }); }};
}

void SetUpInterstitial() {
  AdCallbacks callbacks = CommonCallbacks(interstitial);
  callbacks.displayed = [] { SetOnScreen(interstitialVisible, true); };
  callbacks.hidden = Queued([] { ServicesNode()->Start(FinishInterstitial()); });
  callbacks.displayFailed = Queued([] {
    SetOnScreen(interstitialVisible, false);
    interstitial.Load();
  });
  AdMediation::Get().Subscribe(interstitial.unitId, AdFormat::Interstitial, callbacks);
  interstitial.Load();
}

void OnRewardedHidden() {
  Workers::Post([] {
    SetOnScreen(isRewardedVisible, false);
    rewarded.Load();
  });
  // With the last interstitial at 100 and the time at 275, 100 + 180 - 275 = 5 is below 11, so the
  // mark moves to 111. At 260 the rest is 20 and nothing changes. The value -1 means that no time
  // has been set.
  if (lastInterstitialAd != -1 && lastInterstitialAd + TIME_BETWEEN_INSTERSTITIAL - Now() < kRewardedGraceSeconds) {
    lastInterstitialAd += kRewardedGraceSeconds;
  }
}

void SetUpRewarded() {
  AdCallbacks callbacks = CommonCallbacks(rewarded);
  callbacks.displayed = Queued([] {
    // A retry still waiting would otherwise start a load while this ad is on the screen.
    rewarded.retry.Stop();
    SetOnScreen(isRewardedVisible, true);
  });
  callbacks.rewardReceived = Queued([] { ServicesNode()->Start(PayReward(std::exchange(rewardAction, nullptr))); });
  callbacks.hidden = OnRewardedHidden;
  callbacks.displayFailed = Queued([] { rewarded.Load(); });
  AdMediation::Get().Subscribe(rewarded.unitId, AdFormat::Rewarded, callbacks);
  rewarded.Load();
}

void LoadRewardedIfStarted() {
  if (INITOK) rewarded.Load();
}

void OnServiceStarted() {
  Run(OnAdsInitialized);
  SetUpRewarded();
  SetUpInterstitial();
  // Set last, so that neither kind reports itself ready before its callbacks are subscribed.
  INITOK = true;
}

}  // namespace

void Init() {
  // Counting from the start makes the first interstitial wait a full gap too: 600 seconds for a
  // player who has closed none.
  lastInterstitialAd = Now();
  // The IDs must be in place before the service starts, because OnServiceStarted subscribes and
  // loads with them.
  interstitial.unitId = CurrentSettings().ads.interstitialUnitId;
  rewarded.unitId = CurrentSettings().ads.rewardedUnitId;
  Workers::Post([] { AdMediation::Get().Initialize(CurrentSettings().ads.serviceKey, OnServiceStarted); });
}

bool HasInterstitial() { return interstitial.IsReady(); }
bool HasRewarded() { return rewarded.IsReady(); }

bool ShowInterstitial(const std::string& placement) {
  const bool inTutorial = TutorialProgress::Shared().IN_PROGRESS;
  if (inTutorial || interstitialVisible || !HasInterstitial()) return false;
  if (lastInterstitialAd == -1) lastInterstitialAd = Now();
  const int gap = InterstitialGapSeconds();
  if (Now() < lastInterstitialAd + gap) return false;

  Log::Debug("Time between interst.: {}", gap);
  lastInterstitialAd = Now();
  AnalyticsEvents::InterstitialAd(placement);
  if (!HasInterstitial()) return false;
  ShowCover(true);
  // The cover stays up for 1.75 seconds before the ad is requested, so a true result means that
  // the show is scheduled, not that the ad is visible.
  Delay::Execute(
      ServicesNode(), [] { AdMediation::Get().Show(interstitial.unitId); }, kCoverSeconds);
  return true;
}

bool ShowRewardedVideo(Action onRewardedFinished, const std::string& placement) {
  if (isRewardedVisible || !HasRewarded()) return false;
  AnalyticsEvents::RewardedAd(placement);
  // Stored before the show begins, so that the reward callback finds it.
  rewardAction = std::move(onRewardedFinished);
  AdMediation::Get().Show(rewarded.unitId);
  return true;
}

void OnApplicationFocus(bool focused) {
  // A frame later, as a phone reports the return before the game runs again.
  if (focused) Delay::Execute(ServicesNode(), LoadRewardedIfStarted, 0.0f);
}

}  // namespace AdsController
