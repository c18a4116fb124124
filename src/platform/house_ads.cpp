/*
 * Show hands a unit that Load has marked ready to the presenter. Subscribe has to come first,
 * since Load and Show look the unit up with at(), which throws for an unknown id. One showing flag
 * covers all units, so none is ready while an ad is up.
 */
#include "platform/house_ads.h"

#include <utility>

#include "engine/core/workers.h"

void HouseAds::Initialize(const std::string&, Action onInitialized) { Workers::Post(std::move(onInitialized)); }

void HouseAds::Subscribe(const std::string& adUnitId, AdFormat format, AdCallbacks callbacks) {
  units_[adUnitId] = {format, std::move(callbacks)};
}

void HouseAds::Load(const std::string& adUnitId) {
  Unit& unit = units_.at(adUnitId);
  unit.loaded = true;
  Workers::Post(unit.callbacks.loaded);
}

bool HouseAds::IsReady(const std::string& adUnitId) const {
  const auto unit = units_.find(adUnitId);
  return unit != units_.end() && unit->second.loaded && !showing_;
}

void HouseAds::Show(const std::string& adUnitId) {
  Unit& unit = units_.at(adUnitId);
  if (!IsReady(adUnitId) || !presenter) return Workers::Post(unit.callbacks.displayFailed);

  unit.loaded = false;
  showing_ = true;
  const bool rewarded = unit.format == AdFormat::Rewarded;
  // The reward waits for the close, so that the player sees it arrive.
  const auto onClosed = [this, &unit, rewarded](bool watchedToTheEnd) {
    // Only the first close counts; a second one finds the flag down and gives no second reward.
    if (!std::exchange(showing_, false)) return;
    if (rewarded && watchedToTheEnd) Run(unit.callbacks.rewardReceived);
    Run(unit.callbacks.hidden);
  };
  // With three looks the numbers run 1, 2, 3, 1, counted over all units together.
  presenter({.look = shownCount_++ % kLookCount + 1,
             .rewarded = rewarded,
             .onClicked = unit.callbacks.clicked,
             .onClosed = onClosed});
  Run(unit.callbacks.displayed);
  if (unit.callbacks.revenuePaid) unit.callbacks.revenuePaid({adUnitId, "house", rewarded ? "rewarded" : "interstitial"});
}
