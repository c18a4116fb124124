// The login calendar alone: when it shows itself, what a claim credits, and a won box.
#include "engine/ui/button.h"
#include "platform/wall_clock.h"
#include "screen_stage.h"
#include "screens/calendar/daily_reward_online.h"

namespace {

class Calendar : public ScreenStage {
 protected:
  // The frozen clock lets a test choose when a day passes, and the empty balances let it read a
  // credited reward straight from the totals.
  Calendar() {
    WallClock::Freeze(WallClock::NowUtcMillis());
    PlayerManager::Data.tutorialFinished = 1;
    PlayerManager::Data.currentMoney = PlayerManager::Data.currentDiamonds = 0;
  }

  // The calendar starts its week on its first frame, and reaches its first day a day later.
  void NextDay(const EventRewardsID& reward) {
    // One second more than a full day, so the day has surely changed and is not just on its edge.
    WallClock::Skip(LoginCalendar::DAY_MILLIS_DURATION + 1000);
    // Written after the skip but before the frames, so that the page finds this reward, and not
    // the calendar's own, when it takes up the new day.
    page->calendar.dailyRewardsItems[page->calendar.CurrentDay()] = reward;
    Frame::StepFor(0.1f);
  }
  void Open(const EventRewardsID& firstDay) {
    Frame::StepFor(0.1f);
    NextDay(firstDay);
  }

  void Claim() {
    ASSERT_TRUE(page->claimBtn->node->ActiveInHierarchy());
    page->claimBtn->onClick.Invoke();
    Frame::Step();
  }

  // The third box of the shop's list; at() throws if the list is shorter.
  static const WearableItemCase& SomeBox() {
    return *DataManager::GetCaseItemByID(DataManager::loadedCaseShopSetting->idBox.at(2));
  }

  DailyRewardOnline* page = Make<DailyRewardOnline>(navigation, tabs, popups, wallet);
  // Declared after page because members are initialised in the order of their declaration, and
  // this one dereferences it.
  const MenuPopupPage& asPopup = *page;
};

TEST_F(Calendar, ShowsItselfWhenARewardWaitsOnceTheTutorialIsOverAndStaysUntilItIsClaimed) {
  PlayerManager::Data.tutorialFinished = 0;
  Open({.money = 50});
  EXPECT_FALSE(popups.calendarShows) << "a reward would not be saved during the tutorial";

  PlayerManager::Data.tutorialFinished = 1;
  Frame::StepFor(0.1f);
  ASSERT_TRUE(popups.calendarShows);
  EXPECT_EQ(log.Count("calendar shown"), 1) << "it shows once for the day, not on every frame";
  EXPECT_FALSE(asPopup.MayClose());

  Claim();
  EXPECT_TRUE(asPopup.MayClose());
  EXPECT_FALSE(page->claimBtn->node->Active());
  // Closed, it does not come back the same day.
  popups.HideDailyRewardsOnlineDialog(false);
  Frame::StepFor(0.1f);
  EXPECT_EQ(log.Count("calendar shown"), 1);
}

TEST_F(Calendar, AClaimCreditsTheDaysRewardAndTheTopBarCounts) {
  struct Case {
    EventRewardsID reward;
    int coins, gems;
  };
  // The balances add up over the days: the first claim gives 50 coins, and the second adds 3 gems
  // while the 50 coins stay.
  const std::array cases{Case{{.money = 50}, 50, 0}, Case{{.diamonds = 3}, 50, 3}};
  // Starts the week as Open does, but leaves the first day to the loop, which calls NextDay for
  // each reward.
  Frame::StepFor(0.1f);
  for (int day = 0; day < std::ssize(cases); ++day) {
    SCOPED_TRACE(day);
    log.asked.clear();
    NextDay(cases[day].reward);
    // The current day counts one ahead of the claimed list: after the first NextDay it is 1, and
    // the claim is then recorded at index 0.
    ASSERT_EQ(page->calendar.CurrentDay(), day + 1);
    Claim();
    EXPECT_EQ(PlayerManager::Data.currentMoney, cases[day].coins);
    EXPECT_EQ(PlayerManager::Data.currentDiamonds, cases[day].gems);
    EXPECT_TRUE(page->calendar.ClaimedStatus()[day]);
    EXPECT_EQ(log.Count("top bar counts"), 1);
    EXPECT_EQ(log.Count("shop rescanned"), 1) << "the box shop's prices follow the balances";
  }
}

TEST_F(Calendar, AWonBoxIsHersAtOnceAndOpensAfterAMomentWithTheScreenBlocked) {
  // The closet has to be the tab that shows, as the reload expected below is for a closet in view.
  tabs.shown = MenuScreenState::CLOSET;
  const WearableItemCase& box = SomeBox();
  Open({.lootboxItemsID = {box.ID}});
  // Clears what showing the calendar noted, so the counts below belong to the claim.
  log.asked.clear();
  Claim();
  EXPECT_TRUE(PlayerManager::Inventory().wearablesCombined.contains(box.ID));
  EXPECT_EQ(log.Count("closet reloaded"), 1) << "the closet that shows lists the box";
  EXPECT_TRUE(navigation.blocked);
  EXPECT_EQ(navigation.openedBox, nullptr);

  // Claim steps a single frame, which is why the blocked screen could be seen above. These 0.6
  // seconds carry the page past its pause to the opening of the box.
  Frame::StepFor(0.6f);
  EXPECT_FALSE(navigation.blocked);
  EXPECT_EQ(navigation.openedBox, &box);
  EXPECT_FALSE(popups.calendarShows);
  EXPECT_EQ(log.Count("calendar hidden at once"), 1);
}

}  // namespace
