// The currency shop and its free offer, alone.
#include "platform/wall_clock.h"
#include "screen_stage.h"
#include "screens/currency/free_coins_gems_popup.h"
#include "screens/currency/shop_popup.h"

namespace {

class CurrencyShop : public ScreenStage {
 protected:
  ShopPopup* shop = Make<ShopPopup>(navigation, tabs, wallet);
};

TEST_F(CurrencyShop, APackIsPaidInGemsOrNotAtAll) {
  struct Case {
    int gems;
    bool bought;
  };
  const int pack = 1, price = ShopPopup::buyCoinsGemPrice[pack];
  for (const Case& c : {Case{price, true}, Case{price - 1, false}}) {
    log.asked.clear();
    PlayerManager::Data.currentDiamonds = c.gems;
    PlayerManager::Data.currentMoney = 0;
    shop->BuyCoins(pack);
    EXPECT_EQ(PlayerManager::Data.currentMoney, c.bought ? ShopPopup::buyCoinsAmounts[pack] : 0) << c.gems;
    EXPECT_EQ(PlayerManager::Data.currentDiamonds, c.bought ? 0 : c.gems) << c.gems;
    // The top bar counts once the burst reaches it; a shortfall is the wallet's to tell.
    EXPECT_EQ(log.Count("top bar counts"), c.bought ? 1 : 0) << c.gems;
    EXPECT_EQ(log.Count("shortfall"), c.bought ? 0 : 1) << c.gems;
    EXPECT_EQ(log.Count("shop rescanned"), 1) << "the box shop's prices follow the balances";
  }
  EXPECT_GT(wallet.lastCountDelay, 0);
}

TEST_F(CurrencyShop, TheFreeOfferWaitsForTheTutorialToEnd) {
  WallClock::Freeze(WallClock::NowUtcMillis());
  auto* offer = Make<FreeCoinsGemsPopup>(*shop, progress);
  shop->SetFreeOffer(offer);
  // The offer keeps a gap after the game starts.
  WallClock::Skip(6 * 60 * 1000);
  progress.IN_PROGRESS = true;
  offer->TryShow();
  Frame::StepFor(0.5f);
  EXPECT_FALSE(offer->Visible());

  progress.IN_PROGRESS = false;
  offer->TryShow();
  Frame::StepFor(0.5f);
  EXPECT_TRUE(offer->Visible());
}

}  // namespace
