/*
 * Checks how daily and basic tasks are drawn, stored, advanced and renewed, together with the
 * timers that drive them. Each test begins with a player past the tutorial, changes the shared
 * task caches or their stored texts, and reads the caches again. Events reach the tasks through
 * the ProcessDailyTask functions and ProcessBoxOpened. Time passes only when a test moves the
 * clock, and the timers notice it only when frames are stepped afterwards.
 */
#include <climits>

#include "rules/started_player.h"
#include "util/delimited_text.h"

using namespace PlayerManager;
using enum DailyRewardType;
using testing::ElementsAre;
using testing::Pair;

namespace {

class PlayerTasks : public StartedPlayer {
 protected:
  PlayerTasks() { StartAfterTutorial(); }

  // Builds a task of this kind and level just to find its counterpart in the cache. The result is
  // dereferenced unchecked, so the tier must exist. Look it up again after a rescan, which
  // reorders the cache and can leave another task behind an old reference.
  static DailyReward& Tier(DailyRewardType type, int level) {
    return *FindInCache(DailyReward::CreateBasicTaskByType(type, static_cast<int>(type), level));
  }

  // Gives each daily task's age in slot order. An age of 0 means that the task was made at the
  // present clock time.
  static std::vector<std::int64_t> Ages() {
    std::vector<std::int64_t> ages;
    for (const DailyReward& task : dailyRewardsCache)
      ages.push_back(TimeUtils::CurrentTimeMillis() - task.StartTimeMillis);
    return ages;
  }

  // Frames do not move the clock, so both steps are needed: the skip sets the exact time, and the
  // frames let the timers react to it.
  static void SkipAndTick(std::int64_t millis) {
    WallClock::Skip(millis);
    Frame::StepFor(0.3f);
  }
};

}  // namespace

TEST_F(PlayerTasks, EachSlotDrawsItsKindsEvenlyAndOnlyWhatCanBeDone) {
  constexpr int kDraws = 3000;
  std::array<std::map<DailyRewardType, int>, 4> counts;
  std::map<DailyRewardType, std::set<std::string>> data;
  for (int i = 0; i < 4 * kDraws; ++i) {
    const DailyReward task = DailyReward::GenerateRandom(i % 4 + 1);
    ++counts[i % 4][task.rewardType];
    data[task.rewardType].insert(task.specialData);
    ASSERT_EQ(task.taskCompletionLimit, task.rewardType == LIVE_OPEN_X_NAME_BOX ? 3 : 1);
  }
  // A kind with one chance in three averages 1000 of 3000 draws with a standard deviation of about
  // 26, so a margin of 100 is nearly four deviations.
  const auto about = [](int count) { return testing::AllOf(testing::Gt(count - 100), testing::Lt(count + 100)); };
  const auto third = [&](DailyRewardType type) { return Pair(type, about(kDraws / 3)); };
  // The map has an entry only for kinds that were drawn, so the match also fails if a slot draws a
  // kind it should not.
  EXPECT_THAT(counts[0],
              ElementsAre(third(LIVE_OPEN_BONUS_BOX), third(LIVE_CLAIM_FREE_COINS), third(LIVE_CLAIM_FREE_GEMS)));
  EXPECT_THAT(counts[1], ElementsAre(third(LIVE_GET_X_TYPE_FROM_BOX), third(LIVE_SUBMIT_OUTFIT_WITH_X_TYPE),
                                     third(LIVE_SUBMIT_X_TYPE_WITH_Y_COLOR)));
  EXPECT_THAT(counts[2], ElementsAre(third(LIVE_OPEN_X_NAME_BOX), third(LIVE_GET_AT_LEAST_X_RATING_FROM_ATTRIB),
                                     third(LIVE_GET_X_STARS_FROM_Y_EVENT)));
  EXPECT_THAT(counts[3], ElementsAre(Pair(LIVE_GET_X_ITEM_FROM_Y_BOX, about(kDraws / 2)),
                                     Pair(LIVE_GET_X_RARITY_FROM_Y_BOX, about(kDraws / 2))));

  // The texts hold group and type. The combination 1!5 never appears, so no player is asked for
  // something that cannot be done.
  EXPECT_THAT(data[LIVE_SUBMIT_OUTFIT_WITH_X_TYPE],
              ElementsAre("0!1", "0!2", "0!3", "0!4", "0!5", "0!6", "1!0", "1!1", "1!2", "1!3", "1!4", "1!6", "2!0",
                          "2!1", "2!2", "2!3"));
  EXPECT_THAT(data[LIVE_GET_X_TYPE_FROM_BOX], ElementsAre("0!2", "1!0", "1!1", "1!2", "2!4"));
  EXPECT_EQ(data[LIVE_SUBMIT_X_TYPE_WITH_Y_COLOR].size(), 4U * 9);
  EXPECT_EQ(data[LIVE_GET_AT_LEAST_X_RATING_FROM_ATTRIB].size(), 7U);
  // Box 402 is in the catalogue as well, but only the mixed box is ever asked for.
  EXPECT_THAT(data[LIVE_OPEN_X_NAME_BOX], ElementsAre("63746052212179"));
}

TEST_F(PlayerTasks, TheStarTaskNamesTheFurthestUnlockedEvent) {
  const auto starTask = [] {
    // Slot 3 draws one of three kinds, so the loop repeats until the star task turns up.
    DailyReward task;
    while (task.rewardType != LIVE_GET_X_STARS_FROM_Y_EVENT) task = DailyReward::GenerateRandom(3);
    return task.specialData;
  };
  // The text holds stars, city and event. Two stars in the first event open event 612, and
  // unlocking the far city moves the task on to its event 621.
  EXPECT_EQ(starTask(), "3!63722650150700!63723419504045");
  GetEventSaveItem(kNearCity, kFirstEvent).highestStarsCount = 2;
  EXPECT_EQ(starTask(), "3!63722650150700!612");
  forceUnlockedCities = {kFarCity};
  EXPECT_EQ(starTask(), "3!502!621");
}

TEST_F(PlayerTasks, AShopWithoutBoxesDoesNotStopTheStart) {
  DataManager::loadedCaseShopSetting.reset();
  // Slot 4 needs a box for both of its kinds. Without the shop setting it falls back on a task
  // that needs none.
  EXPECT_EQ(NewDailyTask(4).rewardType, LIVE_CLAIM_FREE_COINS);
}

TEST_F(PlayerTasks, OnlyTheDamagedDailyTaskIsMadeAnew) {
  // The second field is the start time. The value 5 serves as a marker, because a task made anew
  // starts at the current time.
  const std::string good = "16;5;1;1;0;-1;0;0;-1;";
  const auto keptSlots = [&](const std::string& second) {
    Data.dailyRewards = fmt::format("{0}|{1}|{0}|{0}", good, second);
    std::string kept;
    for (const DailyReward& task : LoadDailyRewards()) kept += task.StartTimeMillis == 5 ? 'k' : '-';
    return kept;
  };
  EXPECT_EQ(keptSlots("13;5;0;1;0;-1;0;0;-1;402!101"), "kkkk");
  // Fields are spoiled one at a time: the kind, start time, progress, a limit of 0, and then
  // special data naming an unknown item, box, event, colour or type.
  for (const char* damaged :
       {"word", "16;soon;0;1;0;-1;0;0;-1;", "16;5;x;1;0;-1;0;0;-1;", "99;5;0;1;0;-1;0;0;-1;", "16;5;0;0;0;-1;0;0;-1;",
        "13;5;0;1;0;-1;0;0;-1;402!999", "6;5;0;3;0;-1;0;0;-1;999", "12;5;0;1;0;-1;0;0;-1;3!502!999",
        "10;5;0;1;0;-1;0;0;-1;1!0!11", "9;5;0;1;0;-1;0;0;-1;2!5"}) {
    EXPECT_EQ(keptSlots(damaged), "k-kk") << damaged;
  }
  // An empty slot, unlike a damaged one, costs all four tasks. So does a fifth text, even though
  // each of the five is good.
  EXPECT_EQ(keptSlots(""), "----");
  EXPECT_EQ(keptSlots(good + "|" + good), "----");
}

TEST_F(PlayerTasks, EveryTierExistsOnceWhateverWasStored) {
  ProcessDailyTask_Add(WATCH_X_REWARDED_ADS, 7);
  RescanBasicTasks();
  std::vector<std::string> parts = DelimitedText::Split(Data.basicRewardsNew, '|');
  // The start time of this tier cannot be read, so its 7 is given up and it begins again at 0,
  // while the next tier keeps its own 7.
  parts[0] = "5;soon;7;1;0;-1;10;0;0;";
  // A tier stored twice and a level of 99 must neither add a task nor push out an existing one.
  parts[20] = parts[1];
  parts[21] = "2;5;0;10;0;-1;10;0;99;";
  // The list carries over between rounds: it is cut to 30, and growing to 60 then adds thirty
  // unreadable words.
  for (const std::size_t count : {48, 30, 60}) {
    parts.resize(count, "word");
    Data.basicRewardsNew = DelimitedText::Join(parts, '|', std::identity());
    basicRewardsCache = LoadBasicRewards();
    std::set<std::pair<DailyRewardType, int>> tiers;
    for (const DailyReward& task : basicRewardsCache) tiers.emplace(task.rewardType, task.rewardDetail);
    EXPECT_EQ(basicRewardsCache.size(), 48U);
    // Size alone would not reveal a tier that is there twice in place of another; the set of pairs
    // does.
    EXPECT_EQ(tiers.size(), 48U);
    EXPECT_EQ(Tier(WATCH_X_REWARDED_ADS, 0).taskCompletionState, 0);
    EXPECT_EQ(Tier(WATCH_X_REWARDED_ADS, 1).taskCompletionState, 7);
  }
}

TEST_F(PlayerTasks, TheOlderBasicTasksAreTakenOverOnce) {
  Data.basicRewardsNew = "";
  Data.basicRewards = "junk|3;5;12;20;1;-1;20;0;1;";
  basicRewardsCache = LoadBasicRewards();
  EXPECT_EQ(Tier(COLLECT_X_STARS, 1).claimed, 1);
  // The old text is reset once it has been taken over, so a second load cannot bring the same
  // tasks in again. Its unreadable first part is passed over.
  EXPECT_EQ(Data.basicRewards, "-1");
}

TEST_F(PlayerTasks, BasicTasksAdvanceWithoutWrappingAndSortForDisplay) {
  EXPECT_FALSE(HasAnyUnclaimedBasicTasks());
  ProcessDailyTask_Add(COLLECT_X_GEMS, 100);
  Tier(COLLECT_X_GEMS, 0).claimed = 1;
  RescanBasicTasks();
  // The 100 gems complete the second tier as well, so a reward is still waiting after the first is
  // claimed.
  EXPECT_TRUE(HasAnyUnclaimedBasicTasks());
  // Tasks with a reward to collect come first, and claimed ones go to the end.
  EXPECT_EQ(&basicRewardsCache.front(), &Tier(COLLECT_X_GEMS, 1));
  EXPECT_EQ(&basicRewardsCache.back(), &Tier(COLLECT_X_GEMS, 0));
  ProcessDailyTask_Add(COLLECT_X_GEMS, INT_MAX);
  // Adding to the 100 already counted would overflow an int, so the progress stops at INT_MAX.
  EXPECT_EQ(Tier(COLLECT_X_GEMS, 1).taskCompletionState, INT_MAX);
}

TEST_F(PlayerTasks, DailyTasksCountOnlyWhatTheyAskFor) {
  const auto play = [&] {
    for (const auto id : {kPlainTop, kRedTop, kRedSkirt, kBob}) {
      ProcessDailyTask(LIVE_SUBMIT_OUTFIT_WITH_X_TYPE, Item(id));
      ProcessDailyTask(LIVE_SUBMIT_X_TYPE_WITH_Y_COLOR, Item(id));
    }
    // The first rating just reaches the 9 that the tasks below ask for, and the second just misses
    // it.
    ProcessDailyTask(LIVE_GET_AT_LEAST_X_RATING_FROM_ATTRIB, EventItemAttribute::CUTE, 9.0f);
    ProcessDailyTask(LIVE_GET_AT_LEAST_X_RATING_FROM_ATTRIB, EventItemAttribute::COOL, 8.9f);
    ProcessDailyTask(LIVE_GET_X_STARS_FROM_Y_EVENT, "2!502!621");
    ProcessBoxOpened(Box(kMixedBox), Item(kRedTop));
  };
  // The number is the progress that one round of play must bring. Both tops count for 1!0, but
  // only one of them for colour 3. Two stars are enough for 2!502!621 and not for 3!502!621. The
  // rarity task names the gown, and the red top counts because it is equally rare.
  const std::tuple<DailyRewardType, const char*, int> cases[] = {
      {LIVE_SUBMIT_OUTFIT_WITH_X_TYPE, "1!0", 2},
      {LIVE_SUBMIT_OUTFIT_WITH_X_TYPE, "0!0", 0},
      {LIVE_SUBMIT_X_TYPE_WITH_Y_COLOR, "1!0!3", 1},
      {LIVE_GET_AT_LEAST_X_RATING_FROM_ATTRIB, "9!5", 1},
      {LIVE_GET_AT_LEAST_X_RATING_FROM_ATTRIB, "9!6", 0},
      {LIVE_GET_X_STARS_FROM_Y_EVENT, "2!502!621", 1},
      {LIVE_GET_X_STARS_FROM_Y_EVENT, "3!502!621", 0},
      {LIVE_OPEN_X_NAME_BOX, "63746052212179", 1},
      {LIVE_OPEN_X_NAME_BOX, "402", 0},
      {LIVE_GET_X_TYPE_FROM_BOX, "1!0", 1},
      {LIVE_GET_X_ITEM_FROM_Y_BOX, "63746052212179!102", 1},
      {LIVE_GET_X_ITEM_FROM_Y_BOX, "402!102", 0},
      {LIVE_GET_X_RARITY_FROM_Y_BOX, "63746052212179!63724371653872", 1},
      {LIVE_GET_X_RARITY_FROM_Y_BOX, "63746052212179!103", 0}};
  for (const auto& [type, specialData, progress] : cases) {
    // A fresh task replaces the third slot in each round, so no progress carries over from the
    // case before.
    dailyRewardsCache[2] = {.rewardType = type, .specialData = specialData};
    play();
    EXPECT_EQ(dailyRewardsCache[2].taskCompletionState, progress) << EnumName(type) << " " << specialData;
  }
}

TEST_F(PlayerTasks, OnlyAnItemThatIsNotOwnedIsUnique) {
  ProcessBoxOpened(Box(kCommonBox), Item(kPlainTop));
  ProcessBoxOpened(Box(kCommonBox), Item(kFlats));
  EXPECT_EQ(Tier(OPEN_X_ANY_LOOTBOX, 0).taskCompletionState, 2);
  // The plain top is in the closet from the start, so only the flats count, although both boxes
  // do.
  EXPECT_EQ(Tier(COLLECT_X_UNIQUE_ITEMS, 0).taskCompletionState, 1);
}

TEST_F(PlayerTasks, EachPeriodRenewsItsOwnTasksInItsLastSecond) {
  StartTimers();
  // Remaining times are reported one second short: thirty days are 2'592'000'000 milliseconds.
  EXPECT_EQ(GetStoreResetRemainingMillis(), 2'591'999'000);
  EXPECT_TRUE(HasAnyUnclaimedRewardInShop());
  rewardShopInstanceTemp.purchasedState[0] = true;
  // The second level of the offer asks for 9 points, and the first, which asks for none, has just
  // been bought.
  Data.rewardPoints = 8;
  EXPECT_FALSE(HasAnyUnclaimedRewardInShop());

  std::int64_t left = 0;
  timeLeftDel_DailyTask = [&](std::int64_t millis) { left = millis; };
  SkipAndTick(86'397'999);
  // Of 86'400'000 milliseconds 2001 are left, reported as 1001. One more brings the report to
  // 1000, and the first three tasks are renewed; the fourth has a period of its own.
  EXPECT_EQ(left, 1001);
  SkipAndTick(1);
  EXPECT_EQ(left, 86'399'000);
  EXPECT_THAT(Ages(), ElementsAre(0, 0, 0, 86'398'000));
  timeLeftDel_DailyTask = nullptr;

  SkipAndTick(GetDailyTaskSingleRemainingMillis() - 1001);
  SkipAndTick(1);
  // The first of the two ticks renewed the first three tasks, now 1 millisecond old; only the
  // second tick reached the fourth one's limit.
  EXPECT_THAT(Ages(), ElementsAre(1, 1, 1, 0));
  EXPECT_EQ(Data.rewardPoints, 8);

  SkipAndTick(GetStoreResetRemainingMillis() - 1001);
  SkipAndTick(1);
  EXPECT_THAT(Ages(), ElementsAre(0, 0, 0, 0));
  // Read from the preferences rather than from Data, so the reset must have been stored. The
  // default of -1 tells a missing entry from a stored 0.
  EXPECT_EQ(Preferences::GetInt("rewardPoints", -1), 0);
  EXPECT_EQ(Preferences::GetString("rewardsShopPurchaseState"), "0|0");
}

TEST_F(PlayerTasks, OneSetOfShopTimersReportsTheCoolDowns) {
  std::vector<std::int64_t> coins, boxes;
  std::int64_t gems = 0;
  StartTimers();
  // Starting again must not add a second set, which would double the four reports that one second
  // brings.
  StartTimers();
  timeLeftDel_PopupShopCoins = [&](std::int64_t millis) { coins.push_back(millis); };
  timeLeftDel_PopupShopGems = [&](std::int64_t millis) { gems = millis; };
  timeLeftDel_ShopFreeBox = [&](const std::vector<std::int64_t>& millis) { boxes = millis; };
  Data.popupShopFreeCoinsStartTimer = Data.popupShopFreeGemsStartTimer = kLocalNow;
  shopFreeBoxStartTimerMultiple_Cache[1] = kLocalNow;
  WallClock::Skip(1000);
  Frame::StepFor(1);
  // One second has passed of a cool-down of 300'000 milliseconds, and the report is a further
  // second short: 298'000.
  EXPECT_THAT(coins, ElementsAre(298'000, 298'000, 298'000, 298'000));
  EXPECT_EQ(gems, 898'000);
  // Boxes whose timers were not started report a negative time; only the middle one is cooling
  // down.
  EXPECT_THAT(boxes, ElementsAre(testing::Lt(0), 298'000, testing::Lt(0)));
  timeLeftDel_PopupShopCoins = timeLeftDel_PopupShopGems = nullptr;
  timeLeftDel_ShopFreeBox = nullptr;
}
