// The outfit of the day, from the real server and with real taps.
#include "screens/outfit_of_the_day/outfit_of_the_day.h"

#include "platform/wall_clock.h"
#include "play/moves.h"
#include "player/player_manager.h"

namespace {

using OutfitOfTheDayTest = PlayTest;
using TimeUtils::kMillisPerDay;

constexpr char kBuy[] = "outfitOfTheDay_BuyButton";

const OutfitOfTheDayServer& Offer() { return OutfitOfTheDay::outfitOfDayCurrent; }
// Looked up anew on each call, so it is to be used only within a run. If there is no such screen,
// at(0) throws and the run fails.
OutfitOfTheDay& Screen() { return *Harness::Controller().mainCanvas->node->GetAllWithin<OutfitOfTheDay>().at(0); }

// The screen counts as expired until it has an offer for the current day.
void AwaitOffer(Harness& game) {
  ASSERT_TRUE(game.StepUntil([] { return !Screen().expired; }));
}

void Open(Harness& game) {
  AwaitOffer(game);
  game.Press("outfitMainButton");
  game.WaitFor(kBuy);
}

// Of the same local day.
void SetClock(Harness& game, int hour, int minute) {
  // Skips by the difference between the wanted time and the time since local midnight. From 09:00
  // to 14:30 that is 52,200,000 - 32,400,000 = 19,800,000 ms. An earlier time gives a negative
  // skip, minute -1 falls in the hour before, and an hour above 23 runs into the next day.
  WallClock::Skip(TimeUtils::ConvertHMStoMillis(hour, minute, 0) - TimeUtils::CurrentTimeMillisUnix() % kMillisPerDay);
  game.Step(0.2f);
}

// A fiftieth of the coin prices, rounded up: 100 coins make 2 gems, 101 make 3. It is worked out
// from the items, apart from what the screen says.
int FullPrice() {
  int coins = 0;
  for (const std::int64_t id : Offer().data.combinedItems) coins += DataManager::FindWearable(id)->price;
  return (coins + 49) / 50;
}

TEST_F(OutfitOfTheDayTest, TheHappyHourLowersThePriceWhileItLasts) {
  Play([](Harness& game) {
    const Vector4Save skin = PlayerManager::Inventory().skinColor;
    Open(game);
    EXPECT_EQ(PlayerManager::Inventory().skinColor.ToColor(), skin.ToColor());
    EXPECT_FALSE(game.Look().Find("discordJoinButton"));
    // Rounding can make the two prices equal, as 3 gems give 1 either way, and then the loop could
    // not tell them apart.
    ASSERT_NE(FullPrice() / 2, FullPrice() * 2 / 5);

    const int length = Offer().happydurationMinutes;
    // The first minute belongs to the happy hour and the minute at its full length does not. The
    // last happy minute comes last, because the countdown and the purchase below need the lower
    // price still in force.
    for (const auto& [minute, happy] : {std::pair{-1, false}, {0, true}, {length, false}, {length - 1, true}}) {
      SetClock(game, Offer().happyStartHour, minute);
      EXPECT_EQ(Screen().adjustedPriceGems, happy ? FullPrice() * 2 / 5 : FullPrice() / 2) << minute;
      EXPECT_EQ(game.Look().Shows("Happy hour"), happy) << minute;
    }
    Snap(game, "outfit_of_the_day");
    EXPECT_TRUE(game.Look().Shows("ends in 00:00:59"));
    EXPECT_THAT(game.Look().problems, testing::IsEmpty());

    PlayerManager::Data.currentDiamonds = FullPrice() * 2 / 5;
    game.Press(kBuy);
    EXPECT_EQ(PlayerManager::Data.currentDiamonds, 0);
  });
}

TEST_F(OutfitOfTheDayTest, APurchaseNeedsEveryGemIsChargedOnceAndSurvivesARestart) {
  Play([&](Harness& game) {
    Open(game);
    const int price = Screen().adjustedPriceGems;
    const std::size_t owned = PlayerManager::Inventory().WearableCount();
    PlayerManager::Data.currentDiamonds = price - 1;
    game.Press(kBuy);
    game.Step(1);
    EXPECT_EQ(PlayerManager::Data.currentDiamonds, price - 1);
    EXPECT_EQ(PlayerManager::Inventory().WearableCount(), owned);
    game.Back();

    // On top of the price - 1 she has left, this makes exactly two prices. A second charge for the
    // double tap would therefore go through and leave 0 instead of one price.
    game.GiveGems(price + 1);
    Open(game);
    Moves::DoubleTap(game, kBuy);
    kept = {{"gems", price}, {"items", Offer().data.combinedItems}};
  });
  Play([&](Harness&) {
    EXPECT_EQ(PlayerManager::Data.currentDiamonds, kept["gems"].get<int>());
    EXPECT_THAT(PlayerManager::Inventory().wearablesCombined.IDs(),
                testing::IsSupersetOf(kept["items"].get<std::vector<std::int64_t>>()));
  });
}

TEST_F(OutfitOfTheDayTest, ItRenewsAtUtcMidnightAndNotAtTheLocalOne) {
  Play([](Harness& game) {
    Open(game);
    // A copy, since Offer() refers to the current offer, which the renewal replaces.
    const OutfitOfTheDayServer yesterday = Offer();
    WallClock::FixUtcOffset(2 * TimeUtils::kMillisPerHour);
    // 25:59 at two hours ahead of UTC is 23:59 UTC of the same UTC day: local midnight is long
    // past, and the offer has to stand. The 60 seconds skipped next cross the UTC one.
    SetClock(game, 25, 59);
    EXPECT_TRUE(game.Look().Find(kBuy));
    EXPECT_EQ(Offer().day, yesterday.day);

    game.SkipClock(60);
    game.Step(1);
    EXPECT_FALSE(game.Look().Find(kBuy));
    Open(game);
    EXPECT_NE(Offer().data.combinedItems, yesterday.data.combinedItems);
    EXPECT_EQ(Screen().downloadedOutfitPriceGems, FullPrice());
  });
}

}  // namespace
