// A house ad on screen: a look from the game over everything else, with a countdown. An interstitial can be closed
// once the countdown is over; a rewarded ad at any time, but it pays only then.
#pragma once

#include "engine/scene/component.h"
#include "platform/house_ads.h"

class Text;

class HouseAdView : public Component {
 public:
  // Opens a view that removes itself when it is closed.
  static void Present(HouseAd ad);

  explicit HouseAdView(HouseAd ad) : ad_(std::move(ad)), secondsLeft_(static_cast<float>(ad_.countdownSeconds)) {}

 private:
  void Awake() override;
  void Update() override;

  void BuildPicture();
  void BuildCaption();
  void BuildControls();
  void ShowCountdown();
  void Close();

  HouseAd ad_;
  float secondsLeft_;
  Text* status_ = nullptr;
  Node* progress_ = nullptr;
  Node* closeButton_ = nullptr;
};
