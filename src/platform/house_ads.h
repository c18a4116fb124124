// The game's own ad service. Its ads are looks from the game, shown in turn; they earn nothing and need no network.
#pragma once

#include <map>

#include "platform/ad_mediation.h"

// One showing, as the view gets it.
struct HouseAd {
  int look = 1;  // From 1 to HouseAds::kLookCount.
  bool rewarded = false;
  int countdownSeconds = 5;
  Action onClicked;
  std::function<void(bool watchedToTheEnd)> onClosed;
};

class HouseAds : public AdMediation {
 public:
  static constexpr int kLookCount = 3;

  // Puts an ad on screen; the UI installs it. Without one every show fails.
  static inline std::function<void(HouseAd)> presenter;

  void Initialize(const std::string& serviceKey, Action onInitialized) override;
  void Subscribe(const std::string& adUnitId, AdFormat format, AdCallbacks callbacks) override;
  void Load(const std::string& adUnitId) override;
  bool IsReady(const std::string& adUnitId) const override;
  void Show(const std::string& adUnitId) override;

 private:
  struct Unit {
    AdFormat format;
    AdCallbacks callbacks;
    bool loaded = false;
  };

  std::map<std::string, Unit> units_;
  int shownCount_ = 0;
  bool showing_ = false;
};
