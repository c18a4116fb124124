/*
 * Presents a house ad and taps its close button after set times, with `watched` empty until
 * onClosed reports, so that an open ad differs from one closed unwatched.
 */
#include "ui/house_ad_view.h"

#include "support/stage.h"

namespace {

class HouseAdOnScreen : public Stage {
 protected:
  void Present(bool rewarded) {
    watched.reset();
    HouseAdView::Present({.rewarded = rewarded, .onClosed = [this](bool toTheEnd) { watched = toTheEnd; }});
  }
  void TapCloseAfter(float seconds) {
    Frame::StepFor(seconds);
    Touch({Scenes::Root()->Find("adCloseBtn")->LocalPosition()});
  }

  std::optional<bool> watched;
};

TEST_F(HouseAdOnScreen, OnlyARewardedAdClosesEarlyAndItThenCountsAsUnwatched) {
  Present(true);
  TapCloseAfter(4.8f);
  EXPECT_EQ(watched, false);

  Present(false);
  TapCloseAfter(4.8f);
  ASSERT_EQ(watched, std::nullopt);
  // The waits add up to 5.1 s, enough for the plain ad to close.
  TapCloseAfter(0.3f);
  EXPECT_EQ(watched, true);
  EXPECT_FALSE(Scenes::Root()->Find("HouseAd"));
}

}  // namespace
