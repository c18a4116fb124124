/*
 * Chains the outside services behind the ad controller: its ready callback starts the
 * notifications, the social network and the analytics, then sets the flag that the starting task
 * polls once a frame.
 */
#include "services/outside_services.h"

#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "platform/social_network.h"
#include "services/ads_controller.h"
#include "services/analytics_events.h"
#include "services/notifications.h"

namespace {

bool adsReady = false;

void OnSocialNetworkInitialized() {
  SocialNetwork& sdk = SocialNetwork::Get();
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
  } else {
    Log::Warning("The social network's SDK failed to start");
  }
  Log::Debug("Logged in to the social network: {}", sdk.IsLoggedIn());
}

void OnAdsReady() {
  Notifications::Init();
  if (SocialNetwork& sdk = SocialNetwork::Get(); sdk.IsInitialized()) {
    sdk.ActivateApp();
  } else {
    sdk.Initialize(OnSocialNetworkInitialized, [](bool gameShown) { Time::SetScale(gameShown ? 1 : 0); });
  }
  AnalyticsEvents::Init();
  // The social network may still be initializing here, since its outcome comes through a callback
  // of its own.
  adsReady = true;
}

}  // namespace

Task StartOutsideServices() {
  // Set before Init, so that a report made during that call is not missed.
  AdsController::OnAdsInitialized = OnAdsReady;
  AdsController::Init();
  while (!adsReady) co_await NextFrame();
}
