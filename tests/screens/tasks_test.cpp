// The tasks tab alone: the reward shop, the live tasks' points and countdowns, and when the shop closes.
#include "rules/tasks.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "player/live_forms.h"
#include "screen_stage.h"
#include "screens/tasks/daily_tasks_entry.h"
#include "screens/tasks/daily_tasks_screen.h"
#include "support/kept.h"
#include "ui/inventory_item_button.h"

namespace {

// The rewards, tasks and flag that these tests set are static in PlayerManager and would outlast a
// test, so each is held in a Kept member before the screen is built.
class Tasks : public ScreenStage {
 protected:
  // Whether a text under that node of the tab reads so.
  bool Shows(std::string_view under, const std::string& text) const {
    // The node must exist, as the result of Find is used unchecked. Texts are compared whole, so a
    // countdown inside a longer sentence would not count.
    const auto texts = screen->node->Find(under)->GetAllWithin<Text>();
    return std::ranges::any_of(texts, [&](const Text* shown) { return shown->GetText() == text; });
  }

  static void Step() { Frame::StepFor(0.5f); }

  // The live forms are filled as the game starts, which no screen test does: each test sets the ones it reads.
  Kept<RewardShopInstance> keptOffer{PlayerManager::rewardShopInstanceTemp};
  Kept<std::array<DailyReward, 4>> keptTasks{PlayerManager::dailyRewardsCache};
  Kept<std::vector<DailyReward>> keptBasicTasks{PlayerManager::basicRewardsCache};
  Kept<bool> keptCurrent{PlayerManager::liveFormsCurrent};
  DailyTasksScreen* screen = Make<DailyTasksScreen>(tabs, wallet, guide, progress);
};

TEST_F(Tasks, TheRewardShopHandsOutEachOfferOnceItsPointsAreReachedAndSpendsNone) {
  const WearableItem& dress = *DataManager::GetAllLoadedHeadBodyAestheticsItems().front();
  const WearableItemCase& box = *DataManager::GetCaseItemByID(DataManager::loadedCaseShopSetting->idBox.at(2));
  constexpr int kPoints = 10;
  // The three lists run in parallel, with the offer's number as the index: 0 is coins, 1 diamonds,
  // 2 a dress and 3 a box.
  PlayerManager::rewardShopInstanceTemp = {
      .purchasedState = std::vector(4, false),
      .rewardPrice = std::vector(4, kPoints),
      .rewards = {{.money = 200}, {.diamonds = 5}, {.wearableItems = {&dress}}, {.lootboxItems = {&box}}},
  };
  PlayerManager::Data.currentMoney = PlayerManager::Data.currentDiamonds = 0;
  tabs.shown = MenuScreenState::DAILY_TASKS;
  screen->rewardsStoreBtn->onClick.Invoke();
  Step();
  ASSERT_TRUE(screen->visiblePopup);

  const auto claim = [&](int offer) {
    // Coins and diamonds have buttons of their own, while the dress and the box are claimed
    // through the sell button of their item entry, under the same index.
    const bool item = offer >= 2;
    (item ? screen->popupItems[offer]->sellBtn : screen->coinDiamondBtn[offer])->onClick.Invoke();
    Step();
  };
  // One point short, 9 of 10, must leave all four offers unclaimed.
  PlayerManager::Data.rewardPoints = kPoints - 1;
  for (int offer = 0; offer < 4; ++offer) claim(offer);
  EXPECT_EQ(PlayerManager::rewardShopInstanceTemp.purchasedState, std::vector(4, false)) << "the points fall short";
  EXPECT_EQ(log.Count("top bar counts"), 0);

  // The points are set once for all four claims. Were they spent, the first claim would leave too
  // few for the second.
  PlayerManager::Data.rewardPoints = kPoints;
  for (int offer = 0; offer < 4; ++offer) {
    SCOPED_TRACE(offer);
    // Cleared for each offer, so that the counts below belong to its two claims alone.
    log.asked.clear();
    guide.stages.clear();
    claim(offer);
    claim(offer);
    EXPECT_TRUE(PlayerManager::rewardShopInstanceTemp.purchasedState[offer]);
    EXPECT_EQ(log.Count("top bar counts"), 1) << "an offer is had once";
    EXPECT_EQ(log.Count("closet reloaded"), offer >= 2 ? 1 : 0);
    EXPECT_EQ(log.Count("shop rescanned"), offer == 3 ? 1 : 0);
    // A single stage in the list means that the second claim did not move the tutorial either.
    EXPECT_EQ(guide.stages, std::vector<int>{TutorialStage::kCloseRewardStore});
  }
  EXPECT_EQ(PlayerManager::Data.currentMoney, 200);
  EXPECT_EQ(PlayerManager::Data.currentDiamonds, 5);
  EXPECT_TRUE(PlayerManager::Inventory().wearablesCombined.contains(dress.ID));
  EXPECT_TRUE(PlayerManager::Inventory().wearablesCombined.contains(box.ID));
  EXPECT_EQ(PlayerManager::Data.rewardPoints, kPoints);
}

TEST_F(Tasks, ADoneLiveTaskPaysItsPointsOnAnyTabButTheCountdownsShowOnlyOnItsOwn) {
  PlayerManager::liveFormsCurrent = true;
  for (const bool own : {false, true}) {
    SCOPED_TRACE(own ? "on its tab" : "on another");
    tabs.shown = own ? MenuScreenState::DAILY_TASKS : MenuScreenState::HOME;
    PlayerManager::dailyRewardsCache = {};
    PlayerManager::dailyRewardsCache[1].taskCompletionState = 1;
    PlayerManager::Data.rewardPoints = 0;
    // The two passes use different times, 1:02:03 on the tasks tab and 2:03:04 elsewhere, so a
    // text left by one pass cannot pass for the other's.
    const std::int64_t left = own ? 3'723'000 : 7'384'000;
    PlayerManager::timeLeftDel_DailyTask(left);
    // The same tick comes twice: the first marks the task claimed, and the second must then add no
    // points.
    PlayerManager::timeLeftDel_DailyTask(left);
    EXPECT_EQ(PlayerManager::Data.rewardPoints, PointsOfLiveTask(false)) << "paid once";
    EXPECT_EQ(PlayerManager::dailyRewardsCache[1].claimed, 1);
    EXPECT_EQ(Shows("dailyHeading", TimeUtils::ConvertMillisToStringHMS(left)), own);
  }

  // Right after a cloud merge, the tasks in the cache are not hers, and pay nothing.
  PlayerManager::liveFormsCurrent = false;
  // A done, unclaimed task as above, so the flag is what keeps it from being paid.
  PlayerManager::dailyRewardsCache = {};
  PlayerManager::dailyRewardsCache[0].taskCompletionState = 1;
  PlayerManager::timeLeftDel_DailyTask(1000);
  EXPECT_EQ(PlayerManager::dailyRewardsCache[0].claimed, 0);
}

TEST_F(Tasks, TheShopClosesOnASwitchOfTabsUnlessTheTutorialRunsThroughIt) {
  for (const bool tutorial : {false, true}) {
    SCOPED_TRACE(tutorial ? "in the tutorial" : "after it");
    progress.IN_PROGRESS = tutorial;
    screen->ShowPopup();
    Step();
    screen->OnTabsSwitch();
    Step();
    EXPECT_EQ(screen->visiblePopup, tutorial);
    // In the tutorial pass the shop is still open here and has to be closed by hand.
    screen->HidePopup();
    Step();
  }

  // The back key closes it only while its tab shows, and the tutorial then goes on to the shop tab.
  progress.IN_PROGRESS = false;
  screen->ShowPopup();
  Step();
  tabs.shown = MenuScreenState::HOME;
  // A false result says that the key was not used. The shop stays open behind the other tab, which
  // the next call relies on to return true.
  EXPECT_FALSE(screen->CloseOnTop());
  tabs.shown = MenuScreenState::DAILY_TASKS;
  // The earlier closings may have recorded stages too, and only the one from the back key is to be
  // compared.
  guide.stages.clear();
  EXPECT_TRUE(screen->CloseOnTop());
  Step();
  EXPECT_FALSE(screen->visiblePopup);
  EXPECT_EQ(guide.stages, std::vector<int>{TutorialStage::kShopTab});
}

}  // namespace
