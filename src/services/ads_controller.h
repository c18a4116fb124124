// Keeps one interstitial and one rewarded ad loaded, paces the interstitials, and pays for a rewarded ad only after the
// ad service confirms that it was watched. The game is muted while an ad covers it.
#pragma once

#include <string>

#include "engine/core/action.h"

namespace AdsController {

// What the game's screens do for it; each may be left empty.
struct Hooks {
  std::function<void(bool shown)> showLoadingCover;
};
inline Hooks hooks;

// The game time at which the last interstitial began. Screens move it later to hold the next one back.
inline float lastInterstitialAd = -1;
inline bool interstitialVisible = false, isRewardedVisible = false;

// Runs once, when the ad service has started.
inline Action OnAdsInitialized;
inline bool INITOK = false;

void Init();

bool HasInterstitial();
bool HasRewarded();

// Both return whether a show was started. The reward is kept until the video ends, so a screen hands it over
// `OwnedBy` itself.
bool ShowInterstitial(const std::string& placement);
bool ShowRewardedVideo(Action onRewardedFinished, const std::string& placement);

void OnApplicationFocus(bool focused);

}  // namespace AdsController
