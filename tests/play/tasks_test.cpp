/*
 * Checks the daily and basic tasks and the reward shop that their points open. The tests plant
 * tasks, counts or points straight in the player's state, then act through the interface and
 * compare balances, mostly with double taps to show that a reward is given once. Second sessions
 * confirm that what was paid is kept and is not paid again. The last two tests read task titles
 * without opening the tasks screen.
 */
#include "rules/tasks.h"

#include "engine/text/localization.h"
#include "play/moves.h"
#include "screens/tasks/daily_tasks_screen.h"
#include "screens/tasks/task_title.h"
#include "ui/inventory_item_button.h"

namespace {

using enum DailyRewardType;
using PlayerManager::Data;

// The shop's current offer, whose `rewards`, `rewardPrice` and `purchasedState` share one index.
RewardShopInstance& Offer() { return PlayerManager::rewardShopInstanceTemp; }
bool TabBadgeShows() { return Harness::Controller().menuScreen->ui.dailyTasksNotif->Active(); }

// `specialData` holds the task's details, separated by "!", and its layout depends on the type.
DailyReward LiveTask(DailyRewardType type, std::string specialData = {}, int limit = 1) {
  return {.rewardType = type, .taskCompletionLimit = limit, .specialData = std::move(specialData)};
}

// Popups that greet the player at the menu would cover the button, so they are closed first.
void OpenTasks(Harness& game) {
  CloseMenuPopups(game);
  game.Press("dailyTasksBtn");
  game.WaitFor("rewardsStoreBtn");
}

// Gives the index of the first reward that satisfies `has`, or the number of rewards if there is
// none, so callers need an offer that contains such a reward.
int FirstOffer(auto has) {
  return static_cast<int>(std::ranges::find_if(Offer().rewards, has) - Offer().rewards.begin());
}

using TasksPlay = PlayTest;

TEST_F(TasksPlay, AShowFinishesLiveTasksWhichPayOnceWhileTheTabIsHidden) {
  Play([](Harness& game) {
    const CampaignItem& city = *DataManager::loadedCampaignItems.front();
    // The details read as stars, city and event: 3 stars from the first event of this city.
    const DailyReward stars =
        LiveTask(LIVE_GET_X_STARS_FROM_Y_EVENT, fmt::format("3!{}!{}", city.ID, city.events[0].ID));
    // The star task stands in two slots, so a single show has to finish both of them.
    PlayerManager::dailyRewardsCache = {LiveTask(LIVE_CLAIM_FREE_COINS), LiveTask(LIVE_OPEN_BONUS_BOX), stars, stars};
    Moves::PlayShow(game, 0);
    // The points are already there although the tasks tab has not been opened yet: 1 + 3 = 4.
    EXPECT_EQ(Data.rewardPoints, 1 + 3);

    OpenTasks(game);
    game.Step(1);
    Snap(game, "tasks_done");
    EXPECT_TRUE(game.Look().Shows("1/1"));
    EXPECT_THAT(game.Look().problems, testing::IsEmpty());
  });
  // Opening the tab in a new session meets the finished tasks again and must leave the 4 points as
  // they are.
  Play([](Harness& game) {
    OpenTasks(game);
    EXPECT_EQ(Data.rewardPoints, 4);
  });
}

TEST_F(TasksPlay, ABasicTaskIsCollectedOnceAndMovesToTheEnd) {
  Play([this](Harness& game) {
    OpenTasks(game);
    // Entry 1 of the definitions has to be the gem task, because its first limit is what the count
    // below is measured against.
    const int limit = PlayerManager::basicRewardsDefinition[1].limits[0], before = Data.currentDiamonds;
    // Overshoots by 7 to show that the counter stops at the limit: with a limit of 30 the row says
    // 30/30, not 37/30.
    PlayerManager::ProcessDailyTask_Add(COLLECT_X_GEMS, limit + 7);
    game.Press("basicTaskTabBtn");
    game.Step(2);
    Snap(game, "tasks_basic");
    EXPECT_TRUE(game.Look().Shows(fmt::format("{0}/{0}", limit)));

    Moves::DoubleTap(game, "collectBtn");
    // The pay follows from the limit, not from the count reached: a limit of 30 gives 3 gems, and
    // the second tap adds nothing.
    EXPECT_EQ(Data.currentDiamonds, before + limit / 10);
    EXPECT_EQ(game.Look().Find("collectBtn"), nullptr);
    // The collected task is recognised at the end of the list by its limit.
    EXPECT_EQ(PlayerManager::basicRewardsCache.back().taskCompletionLimit, limit);
    kept["gems"] = Data.currentDiamonds.Value();
  });
  Play([this](Harness&) {
    EXPECT_EQ(Data.currentDiamonds, kept["gems"].get<int>());
    EXPECT_FALSE(PlayerManager::HasAnyUnclaimedBasicTasks());
  });
}

TEST_F(TasksPlay, PointsUnlockRewardsWithoutBeingSpent) {
  Play([this](Harness& game) {
    const int coins = FirstOffer([](const EventRewards& reward) { return reward.money > 0; });
    const int box = FirstOffer([](const EventRewards& reward) { return !reward.lootboxItems.empty(); });
    const std::int64_t boxID = Offer().rewards.at(box).lootboxItems[0]->ID;
    const int price = Offer().rewardPrice[box], coinsBefore = Data.currentMoney, boxesBefore = Copies(boxID);
    // One point short of the box, yet enough for the coin reward, which must therefore cost less
    // than the box.
    Data.rewardPoints = price - 1;
    OpenTasks(game);
    // The badge on the menu's button shows as soon as some reward can be claimed.
    EXPECT_TRUE(TabBadgeShows());
    game.Press("rewardsStoreBtn");
    Moves::DoubleTap(game, fmt::format("coinDiamondBtn[{}]", coins));
    EXPECT_EQ(Data.currentMoney, coinsBefore + Offer().rewards[coins].money);

    const std::string boxTile = fmt::format("popupItems[{}]", box);
    // At one point below its price the box cannot be tapped at all.
    EXPECT_EQ(game.Look().Find(boxTile), nullptr);
    // Changed while the shop is open, so the tile has to notice the new points without being
    // opened again.
    Data.rewardPoints = price;
    Moves::DoubleTap(game, boxTile);
    game.Step(2);
    Snap(game, "tasks_rewards");
    game.Back();
    game.WaitFor("rewardsStoreBtn");
    // The points are kept as the full price: two rewards were claimed and neither reduced them.
    kept = {{"coins", Data.currentMoney.Value()},
            {"points", price},
            {"box", box},
            {"id", boxID},
            {"copies", boxesBefore + 1}};
  });
  Play([this](Harness&) {
    EXPECT_EQ(Data.currentMoney, kept["coins"].get<int>());
    EXPECT_EQ(Data.rewardPoints, kept["points"]);
    EXPECT_EQ(Copies(kept["id"]), kept["copies"]);
    EXPECT_TRUE(Offer().purchasedState.at(kept["box"]));
  });
}

TEST_F(TasksPlay, AnOpenShopFollowsTheEndOfItsPeriod) {
  Play([](Harness& game) {
    // As many points as the last reward asks for, so its tile is open before the period ends.
    Data.rewardPoints = Offer().rewardPrice.back();
    OpenTasks(game);
    game.Press("rewardsStoreBtn");
    game.WaitFor("popupItems[8]");
    // The clock is moved in seconds while the period is in milliseconds, hence the division.
    game.SkipClock(PlayerManager::kStoreResetPeriodMillis / 1000.0);
    game.Step(1);
    const DailyTasksScreen& tasks = *Harness::Controller().menuScreen->ui.dailyTasksUI;
    // The shop was never closed, so the reset must reach the open screen: the points are gone and
    // the tile no longer answers.
    EXPECT_EQ(Data.rewardPoints, 0);
    EXPECT_FALSE(tasks.popupItems[8]->AcceptsPress());
  });
}

TEST_F(TasksPlay, EveryTaskThatCanBeDrawnHasAFullTitle) {
  Play([](Harness& game) {
    // Gathers tasks from each source: the basic list, one added by hand, random draws and the
    // first tasks of the slots.
    std::vector<DailyReward> tasks = PlayerManager::basicRewardsCache;
    tasks.push_back(LiveTask(LIVE_WATCH_AD));
    // `i % 4 + 1` runs through slots 1 to 4, so each gets 500 draws.
    for (int i = 0; i < 2000; ++i) tasks.push_back(DailyReward::GenerateRandom(i % 4 + 1));
    for (int slot = 1; slot <= 4; ++slot) tasks.push_back(DailyReward::GenerateFirst(slot));
    std::set<DailyRewardType> types;
    for (const DailyReward& task : tasks) {
      types.insert(task.rewardType);
      // A brace, question mark or underscore in a title points to a placeholder left unfilled or a
      // bare key shown in place of its text.
      ASSERT_EQ(TaskTitle(task).find_first_of("{?_"), std::string::npos) << TaskTitle(task);
    }
    // Each type must have come up at least once, so a new type that none of the sources yields
    // fails here instead of going unchecked.
    EXPECT_EQ(types.size(), EnumeratorNames(DailyRewardType{}).size());
    EXPECT_THAT(game.Look().problems, testing::IsEmpty());
  });
}

// A task names its garment as a sentence does, with the article and the colour's form that the garment takes.
TEST_F(TasksPlay, ATaskNamesItsGarmentAsASentenceDoes) {
  Play([](Harness&) {
    // In "1!0!4" the 1 stands for the body, 0 for a top and 4 for orange. "0!2" names a head item
    // of type 2, a hat, and has no colour.
    const struct {
      const char* language;
      DailyRewardType type;
      const char* data;  // Head, body or look; the garment type; the colour.
      const char* says;
    } cases[] = {
        {"English", LIVE_SUBMIT_X_TYPE_WITH_Y_COLOR, "1!0!4", "Wear an orange top in a show"},
        {"English", LIVE_SUBMIT_X_TYPE_WITH_Y_COLOR, "1!3!3", "Wear red shoes in a show"},
        {"English", LIVE_GET_X_TYPE_FROM_BOX, "0!2", "Win a hat from any box"},
        {"English", LIVE_SUBMIT_OUTFIT_WITH_X_TYPE, "0!6", "Wear glasses in a show"},
        {"Spanish", LIVE_SUBMIT_X_TYPE_WITH_Y_COLOR, "1!2!3", "Luce un vestido rojo en un desfile"},
        {"Spanish", LIVE_SUBMIT_X_TYPE_WITH_Y_COLOR, "1!0!3", "Luce una prenda de arriba roja en un desfile"},
        {"Russian", LIVE_SUBMIT_X_TYPE_WITH_Y_COLOR, "1!2!3", "красное платье"},
        {"French", LIVE_SUBMIT_X_TYPE_WITH_Y_COLOR, "1!1!3", "Porte une jupe ou un pantalon rouge lors d'un défilé"},
        {"Italian", LIVE_SUBMIT_X_TYPE_WITH_Y_COLOR, "1!3!3", "Sfoggia delle scarpe rosse in sfilata"},
        // Shoes are feminine in Russian and stand as the object: the colour takes its accusative.
        {"Russian", LIVE_SUBMIT_X_TYPE_WITH_Y_COLOR, "1!3!3", "Выбери для показа красную обувь"},
        {"Russian", LIVE_GET_X_TYPE_FROM_BOX, "0!2", "Получи головной убор из любого бокса"},
        // Skirts and trousers are named apart, so the colour word is chosen for each of them.
        {"Russian", LIVE_SUBMIT_X_TYPE_WITH_Y_COLOR, "1!1!3", "Выбери для показа красную юбку или красные брюки"},
        {"Slovak", LIVE_SUBMIT_X_TYPE_WITH_Y_COLOR, "1!1!3",
         "Na prehliadku si vyber červenú sukňu alebo červené nohavice"},
        // A box to open three times says so beside its counter of three.
        {"English", LIVE_OPEN_X_NAME_BOX, "63800000900090", "Open the Common Box 3 times"},
        {"Russian", LIVE_OPEN_X_NAME_BOX, "63800000900090", "Открой «Обычный бокс» 3 раза"},
        {"Slovak", LIVE_OPEN_X_NAME_BOX, "63800000900090", "Otvor 3-krát „Bežný box“"},
    };
    for (const auto& task : cases) {
      ASSERT_TRUE(Localization::SetLanguage(task.language));
      // Only the box task is given a limit of three, as its title has to state the number of
      // times; the other titles are for a single time.
      const int limit = task.type == LIVE_OPEN_X_NAME_BOX ? 3 : 1;
      // Looks for a part of the title, so a row may hold just the words that matter, such as the
      // Russian red dress.
      EXPECT_THAT(TaskTitle(LiveTask(task.type, task.data, limit)), testing::HasSubstr(task.says)) << task.language;
    }
    // The language belongs to the whole program, so it is put back before the session ends.
    ASSERT_TRUE(Localization::SetLanguage("English"));
  });
}

}  // namespace
