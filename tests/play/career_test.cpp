/*
 * Plays the shows of the loaded cities in order within one run, checking for three stars after
 * each, then starts a second run to see that the total was saved: 270 is 90 shows at three stars.
 */
#include "play/moves.h"

namespace {

using CareerTest = PlayTest;

TEST_F(CareerTest, EveryShowOfEveryCityOpensInTurnAndCanBeWonWithThreeStars) {
  options.frameSeconds = 1 / 20.0f;
  Play([](Harness& game) {
    const auto& cities = DataManager::loadedCampaignItems;
    for (int city = 0; city < std::ssize(cities); ++city) {
      for (int index = 0; index < std::ssize(cities[city]->events); ++index) {
        const EventItem& event = cities[city]->events[index];
        Moves::PlayShow(game, index, city);
        ASSERT_EQ(PlayerManager::GetEventSaveItem(cities[city]->ID, event.ID).highestStarsCount, 3) << event.eventName;
        if (Harness::Controller().adLoader->Enabled()) WatchAd(game);
      }
    }
  });
  Play([](Harness&) { EXPECT_EQ(PlayerManager::GetTotalStars(), 270); });
}

}  // namespace
