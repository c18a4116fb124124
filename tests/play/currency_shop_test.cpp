// Coin packs, the free videos and the offer.
#include "play/shop_moves.h"
#include "screens/currency/free_coins_gems_popup.h"
#include "screens/currency/shop_popup.h"
#include "ui/top_panel.h"

namespace {

using PlayerManager::Data;
using CurrencyShop = PlayTest;

TEST_F(CurrencyShop, APackCostsItsSalePriceOnlyWhileTheSaleRuns) {
  Play([](Harness& game) {
    Data.currentMoney = 0;
    // Enough for one pack at the sale price of 350 and one at the full 500, with 499 left: 1349,
    // then 999, then 499.
    Data.currentDiamonds = 350 + 500 + 499;
    ShopPopup::buyCoinsGemPriceSale[3] = 350;
    // Two hours from now, so by the time the shop is looked at the countdown has dropped to one
    // hour and 59 minutes.
    ShopPopup::coinsSaleEndMillis[3] = TimeUtils::CurrentTimeMillisUnixUtc() + 2 * TimeUtils::kMillisPerHour;
    CloseMenuPopups(game);
    game.Press("coinsBtn");
    game.Press("popupShopBtnCoins[3]");
    Snap(game, "coin_sale");
    EXPECT_EQ(Data.currentDiamonds, 999);
    EXPECT_TRUE(game.Look().Shows("01:59:"));
    EXPECT_THAT(game.Look().problems, testing::IsEmpty());

    // Jumps past the end of the sale with the shop still open; it has to drop the sale sign and
    // the sale price without being reopened.
    game.SkipClock(2 * 3600);
    game.Step(0.5f);
    EXPECT_FALSE(game.Look().Shows("SALE"));
    game.Press("popupShopBtnCoins[3]");
    EXPECT_EQ(Data.currentDiamonds, 499);

    // One gem short leads to the gems tab.
    game.Press("popupShopBtnCoins[3]");
    game.WaitFor("diamondsVideoBtn");
    game.Back();
    game.Step(0.5f);
    EXPECT_FALSE(Harness::Controller().shopPopup->Visible());
  });
  Play([](Harness&) {
    // Two packs of 100000 coins; the third press, which led to the gems tab, bought nothing.
    EXPECT_EQ(Data.currentMoney, 200000);
    EXPECT_EQ(Data.currentDiamonds, 499);
  });
}

TEST_F(CurrencyShop, EachFreeVideoPaysOnceAndCoolsDownAcrossARestart) {
  Play([](Harness& game) {
    Data.currentMoney = Data.currentDiamonds = 0;
    CloseMenuPopups(game);
    for (const std::string currency : {"coins", "diamonds"}) {
      game.Press(currency + "Btn");
      // The place is remembered because the button need not be there after the video, while a tap
      // on that spot must still not start a second one.
      const Vec2 video = game.WaitFor(currency + "VideoBtn").position;
      game.Tap(video);
      WatchAd(game);
      game.Tap(video);
      game.Step(1);
      EXPECT_FALSE(game.Look().Find("adCloseBtn"));
    }
  });
  Play([](Harness& game) {
    const TopPanelUI& bar = Harness::Controller().topPanel->ui;
    // One reward for each currency is what was saved, 100 coins and 5 gems, although each spot was
    // tapped twice.
    EXPECT_EQ(Data.currentMoney, 100);
    EXPECT_EQ(Data.currentDiamonds, 5);
    CloseMenuPopups(game);
    game.Press("coinsBtn");
    game.Step(1);
    // The wait that began before the restart goes on, with less than four minutes left.
    EXPECT_TRUE(game.Look().Shows("00:03:"));
    EXPECT_FALSE(bar.coinsNotif->Active());

    // 240 seconds are four minutes, just enough to end a wait that reads three minutes and some
    // seconds.
    game.SkipClock(240);
    game.WaitFor("coinsVideoBtn");
    EXPECT_TRUE(game.Look().Shows("Watch video"));
    EXPECT_TRUE(bar.coinsNotif->Active());
    // The gems have a wait of their own, which is not over yet.
    EXPECT_FALSE(bar.diamondsNotif->Active());
  });
}

// The video's reward is the shop's to give: a shop that is gone by the video's end gives nothing, and is not touched.
TEST_F(CurrencyShop, AVideoThatOutlastsItsShopPaysNothing) {
  Play([](Harness& game) {
    Data.currentMoney = Data.currentDiamonds = 0;
    CloseMenuPopups(game);
    game.Press("coinsBtn");
    game.Press("coinsVideoBtn");
    game.WaitFor("adCloseBtn");
    // The shop goes while its video is still playing, so the video ends with nobody to pay out.
    Harness::Controller().shopPopup->Destroy();
    WatchAd(game);
    game.Step(1);
    EXPECT_EQ(Data.currentMoney, 0);
    EXPECT_EQ(Data.currentDiamonds, 0);
  });
}

// The offer appears by itself as the shop tab opens, where the player's next tap was meant for the shop.
TEST_F(CurrencyShop, TheOfferTakesNoTapInItsFirstMoment) {
  Play([](Harness& game) {
    const FreeCoinsGemsPopup* offer = Harness::Controller().freeCoinsGemsPopup;
    const auto openTheShopWithTheOffer = [&] {
      game.Press("homeButton");
      // Ten seconds more than the five minutes between offers, so the offer is due when the shop
      // opens.
      game.SkipClock(310);
      game.Press("shopBtn");
      return offer->Visible();
    };
    Data.currentMoney = Data.currentDiamonds = 0;
    CloseMenuPopups(game);

    ASSERT_TRUE(openTheShopWithTheOffer());
    // The popup is visible at once, but its button cannot be pressed yet. Waiting for it gives the
    // place to tap in the second round.
    EXPECT_FALSE(game.Look().Find("collectBtn"));
    const Vec2 collect = game.WaitFor("collectBtn").position;
    game.Back();
    game.Step(1);

    ASSERT_TRUE(openTheShopWithTheOffer());
    // Tapped in the very frame in which the offer appeared. The tap must neither collect nor
    // close, and the same tap a second later must work.
    game.Tap(collect);
    game.Step(1);
    EXPECT_TRUE(offer->Visible());
    EXPECT_FALSE(GameController::BlockUI());
    game.Tap(collect);
    WatchAd(game);
    game.Step(2);
    EXPECT_EQ(Data.currentDiamonds, 5);
  });
}

TEST_F(CurrencyShop, TheOfferComesEveryFiveMinutesWithGemsFirst) {
  Play([](Harness& game) {
    const FreeCoinsGemsPopup* offer = Harness::Controller().freeCoinsGemsPopup;
    // Tells whether the offer shows after that many further seconds. A refused try does not
    // restart the wait, so 270 and then 30 add up to the 300 that bring it.
    const auto offeredAfter = [&](double seconds) {
      game.Press("homeButton");
      game.SkipClock(seconds);
      game.Press("shopBtn");
      game.Step(0.5f);
      return offer->Visible();
    };
    const auto collect = [&] {
      game.Press("collectBtn");
      WatchAd(game);
      // Input is blocked while the reward is being paid out; both the popup and the block must be
      // gone two seconds later.
      EXPECT_TRUE(GameController::BlockUI());
      game.Step(2);
      EXPECT_FALSE(offer->Visible());
      EXPECT_FALSE(GameController::BlockUI());
    };
    Data.currentMoney = Data.currentDiamonds = 0;
    CloseMenuPopups(game);

    EXPECT_FALSE(offeredAfter(270));
    ASSERT_TRUE(offeredAfter(30));
    collect();
    EXPECT_EQ(Data.currentDiamonds, 5);

    // The wait starts anew after an offer: 290 is too early, and 10 more complete it. This second
    // offer pays coins instead of gems.
    EXPECT_FALSE(offeredAfter(290));
    ASSERT_TRUE(offeredAfter(10));
    collect();
    EXPECT_EQ(Data.currentMoney, 100);

    ASSERT_TRUE(offeredAfter(300));
    // An offer can also be turned down with the back key.
    game.Back();
    game.Step(0.5f);
    EXPECT_FALSE(offer->Visible());
  });
}

}  // namespace
