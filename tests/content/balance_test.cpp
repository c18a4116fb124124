/*
 * Scores outfits and simulates careers on the loaded game content, and fails when difficulty or
 * prices leave their bounds. The Balance fixture loads the data, and its tests rate outfits
 * against events or compare what a box costs with what its contents resell for. Careers builds on
 * that fixture: it plays a career for each pairing of video count and seed, then reads milestones
 * off the recorded days.
 */
#include <gtest/gtest.h>

#include "content/content_check.h"
#include "simulate/career.h"
#include "simulate/stylist.h"

class Balance : public testing::Test {
 protected:
  Balance() { DataManager::LoadDataAtOnce(); }

  // A reference, because this initializer runs before the constructor body: a copy would be taken
  // before LoadDataAtOnce is called, while the reference sees what it loads.
  const std::vector<const CampaignItem*>& cities = DataManager::loadedCampaignItems;
};

TEST_F(Balance, EveryEventsTipsEarnThreeStars) {
  for (const CampaignItem* city : cities)
    for (const EventItem& event : city->events)
      EXPECT_EQ(StarsFor(event, event.fashionTips_WearableItems), 3) << NameOf(*city, event);
}

TEST_F(Balance, TheStartingClosetGetsGoingButMastersNothingAfterTheFirstCity) {
  const auto stars = [](const EventItem& event) { return StarsFor(event, BestOutfit(event, StartingCloset())); };
  for (int i = 0; i < 3; ++i) EXPECT_GE(stars(cities[0]->events[i]), 1) << i;
  // Later cities may still give two stars to the starting closet; only the third is ruled out. The
  // first city is skipped, so mastering an event there is allowed.
  for (const CampaignItem* city : std::span(cities).subspan(1))
    for (const EventItem& event : city->events) EXPECT_LT(stars(event), 3) << NameOf(*city, event);
}

TEST_F(Balance, TheTutorialsOutfitsEarnThreeStars) {
  const std::vector<std::string> outfits[] = {{"Blue Lolita Dress", "Blue Open-Toe Heels", "Peach Morning Glow"},
                                              {"Emerald Flowy Gown", "Suede Clear Heels", "Black Heart Choker"}};
  for (int i = 0; i < 2; ++i) {
    ItemList worn = DataManager::GetAllLoadedHeadBodyAestheticsItems();
    // Names must match exactly. A renamed garment just drops out of worn, and the outfit is then
    // scored without it.
    std::erase_if(worn, [&](const WearableItem* item) { return std::ranges::count(outfits[i], item->name) == 0; });
    EXPECT_EQ(StarsFor(cities[0]->events[i], worn), 3) << i;
  }
}

TEST_F(Balance, SellingWhatABoxGivesLosesCoins) {
  // The smallest coin pack, which is the least that a gem is worth.
  constexpr int kCoinsPerGem = 100;
  const CaseShopSetting& shop = *DataManager::loadedCaseShopSetting;
  for (std::size_t slot = 0; slot < shop.idBox.size(); ++slot) {
    if (shop.priceType[slot] == shop.kPaidByAd) continue;
    const WearableItemCase& box = *DataManager::GetCaseItemByID(shop.idBox[slot]);
    // Brings both currencies to coins: a price of 30 gems counts as 3000, a price of 30 coins
    // stays 30.
    const int coins = shop.price[slot] * (shop.priceType[slot] == shop.kPaidInGems ? kCoinsPerGem : 1);
    EXPECT_LT(MeanResale(box), coins) << box.name;
    EXPECT_LE(box.price, coins) << box.name << " sells unopened for more than it costs";
  }
}

class Careers : public Balance, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(Careers, OpenTheSecondCityAtOnceAndTheLastInTwoToSixWeeks) {
  const auto [videos, seed] = GetParam();
  const Career career = PlayCareer({.minutesPerDay = 20, .videosPerDay = videos}, 42, seed);
  EXPECT_EQ(career.DayOf(&Day::citiesOpen, 2), 1);

  const std::optional<int> lastCityDay = career.DayOf(&Day::citiesOpen, static_cast<int>(cities.size()));
  // An assertion rather than an expectation, since the lines below dereference lastCityDay.
  ASSERT_TRUE(lastCityDay) << "ended with " << career.days.back().stars << " stars";
  EXPECT_GE(*lastCityDay, 14);
  EXPECT_LT(career.days[12].gemsEarned, cities.back()->unlockBuyCost) << "saving every gem is a short cut";

  // A day or two may go on saving for a box, but no week passes without a star.
  EXPECT_LE(career.LongestStandstill(&Day::wearables, *lastCityDay), 2);
  EXPECT_LT(career.LongestStandstill(&Day::stars, *lastCityDay), 7);
  EXPECT_GE(career.days[29].rewardPoints, DataManager::loadedRewardShopSetting->pointsPerLevel.back());
}

INSTANTIATE_TEST_SUITE_P(VideosAndLuck, Careers, testing::Combine(testing::Values(2, 5), testing::Values(1, 2)));
