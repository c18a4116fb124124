// The outfit of the day alone, handed the server's offer as its download would: the price and the purchase.
#include "screens/outfit_of_the_day/outfit_of_the_day.h"

#include "engine/ui/button.h"
#include "platform/wall_clock.h"
#include "rules/gem_prices.h"
#include "screen_stage.h"
#include "services/ads_controller.h"
#include "support/kept.h"
#include "support/log_capture.h"

namespace {

using TimeUtils::kMillisPerDay;
constexpr std::int64_t kMillisPerHour = 3'600'000;

// The constructor body runs once the members below are built, so the screen already exists when
// the outfit is filled. The tests hand that outfit to the screen only through TakeOffer.
class OutfitOfTheDayAlone : public ScreenStage {
 protected:
  OutfitOfTheDayAlone() {
    // Not ready, so that it asks no server: the test hands it the offer.
    navigation.ready = false;
    // Offer reads the hour of the day and the screen judges the happy hour by the time, so a clock
    // that ran on past a full hour between the two could turn a case into another.
    WallClock::Freeze(WallClock::NowUtcMillis());
    for (const WearableItem* item : DataManager::GetAllLoadedHeadBodyAestheticsItems()) {
      // An item already owned would make OwnsAny true before anything is bought.
      if (item->notForSale || PlayerManager::Inventory().wearablesCombined.contains(item->ID)) continue;
      outfit.push_back(item);
      if (outfit.size() == 3) break;
    }
  }

  // With a happy hour that begins this many hours from now, for two hours.
  OutfitOfTheDayServer Offer(int happyInHours) const {
    // The day's remainder is taken first, then cut to whole hours, in UTC: 60,000,000 ms into the
    // day gives 16.
    const int hour = static_cast<int>(TimeUtils::CurrentTimeMillisUnix() % kMillisPerDay / kMillisPerHour);
    // Adding 24 keeps the sum from going negative before the remainder: at hour 1, an offset of -2
    // gives 23, and at hour 20, an offset of 6 gives 2.
    OutfitOfTheDayServer offer{.happyStartHour = (hour + happyInHours + 24) % 24, .happydurationMinutes = 120};
    for (const WearableItem* item : outfit) offer.data.combinedItems.push_back(item->ID);
    return offer;
  }

  int FullPrice() const {
    int coins = 0;
    for (const WearableItem* item : outfit) coins += item->price;
    return GemPrices::FashionTipsPriceCalculator(coins);
  }

  // One item is enough to count, so a refused purchase that still gave a part of the outfit is
  // caught.
  bool OwnsAny() const {
    return std::ranges::any_of(outfit, [](const WearableItem* item) {
      return PlayerManager::Inventory().wearablesCombined.contains(item->ID);
    });
  }

  void Buy() {
    canvas->Find("outfitOfTheDay_BuyButton")->Get<Button>()->onClick.Invoke();
    Frame::StepFor(0.5f);
  }

  Kept<OutfitOfTheDayServer> keptOffer{OutfitOfTheDay::outfitOfDayCurrent};
  // A purchase puts the next interstitial off.
  Kept<float> keptAdTime{AdsController::lastInterstitialAd};
  ItemList outfit;
  OutfitOfTheDay* screen = Make<OutfitOfTheDay>(navigation, tabs, popups, wallet);
};

TEST_F(OutfitOfTheDayAlone, ItSellsTheOutfitAtHalfItsGemsAndForLessInTheHappyHour) {
  ASSERT_EQ(outfit.size(), 3u);
  struct Case {
    int happyInHours, percent;
  };
  // Six hours ahead the happy hour has not begun, at 0 it is running, and at -2 its 120 minutes
  // ended as the present hour began.
  for (const Case c : {Case{6, 50}, Case{0, 40}, Case{-2, 50}}) {
    SCOPED_TRACE(c.happyInHours);
    screen->TakeOffer(Offer(c.happyInHours));
    EXPECT_FALSE(screen->expired);
    EXPECT_EQ(screen->downloadedOutfitPriceGems, FullPrice());
    // Multiplying before dividing keeps the percentage in whole numbers: 107 gems give 53 at 50
    // percent and 42 at 40.
    EXPECT_EQ(screen->adjustedPriceGems, FullPrice() * c.percent / 100);
  }
}

TEST_F(OutfitOfTheDayAlone, APurchaseTakesEveryGemOfThePriceGivesTheOutfitAndOpensTheCloset) {
  screen->TakeOffer(Offer(6));
  const int price = screen->adjustedPriceGems;
  ASSERT_GT(price, 0);
  // The short try goes first, since the paid one leaves the items owned and OwnsAny would stay
  // true.
  for (const bool covered : {false, true}) {
    SCOPED_TRACE(covered ? "paid" : "short");
    log.asked.clear();
    PlayerManager::Data.currentDiamonds = price - (covered ? 0 : 1);
    Buy();
    EXPECT_EQ(PlayerManager::Data.currentDiamonds, covered ? 0 : price - 1);
    EXPECT_EQ(OwnsAny(), covered);
    EXPECT_EQ(log.Count("shortfall"), covered ? 0 : 1);
    EXPECT_EQ(log.Count("top bar counts"), covered ? 1 : 0);
    EXPECT_EQ(log.Count("tab opened"), covered ? 1 : 0);
    EXPECT_EQ(log.Count("outfit of the day hidden"), 1) << "the popup goes either way";
  }
  EXPECT_EQ(tabs.shown, MenuScreenState::CLOSET);
  for (const WearableItem* item : outfit) EXPECT_TRUE(PlayerManager::Inventory().wearablesCombined.contains(item->ID));
}

TEST_F(OutfitOfTheDayAlone, ItemsThatTheCatalogueLacksAreLeftOutAndAnOfferOfNoneIsNoOffer) {
  LogCapture capture;
  OutfitOfTheDayServer unknown;
  unknown.data.combinedItems = {424242, 424243};
  screen->TakeOffer(unknown);
  EXPECT_TRUE(screen->expired);
  EXPECT_TRUE(capture.Contains("2 of its items are not in the catalogue"));

  OutfitOfTheDayServer offer = Offer(6);
  // The unknown ID goes between known ones, so the comparison below also shows that the rest keep
  // their order.
  offer.data.combinedItems.insert(offer.data.combinedItems.begin() + 1, 424242);
  screen->TakeOffer(offer);
  EXPECT_FALSE(screen->expired);
  EXPECT_EQ(OutfitOfTheDay::outfitOfDayCurrent.data.combinedItems, Offer(6).data.combinedItems);
  EXPECT_EQ(screen->downloadedOutfitPriceGems, FullPrice());
}

}  // namespace
