// The login calendar with real taps and a clock that jumps by days.
#include "data/data_manager.h"
#include "game/game_controller.h"
#include "platform/preferences.h"
#include "play/moves.h"
#include "player/player_manager.h"
#include "screens/calendar/daily_reward_online.h"
#include "screens/calendar/daily_reward_online_item.h"

namespace {

constexpr double kDaySeconds = 86400;
constexpr char kClose[] = "dailyRewardsPopup_CloseBtn";

class CalendarTest : public PlayTest {
 protected:
  // Set in the constructor, so that it holds before the first Play starts a game.
  CalendarTest() { withCalendar = true; }
};

// Belongs to the running game, so the reference must not be kept from one Play to the next.
LoginCalendar& Calendar() { return Harness::Controller().dailyRewardOnline->calendar; }
bool Shows() { return Harness::Controller().menuScreen->DailyRewardsOnlineDialogVisible(); }
std::string Cell(int day) { return fmt::format("rewardItems[{}]", day); }
// Null on a day that pays no item, which FirstDayWith checks before it asks for the type.
const WearableItem* ItemOf(int day) { return RewardedItem(Calendar().dailyRewardsItems[day]); }

int Copies(std::int64_t id) {
  const WearablesCombinedEntry* entry = PlayerManager::Inventory().wearablesCombined.Find(id);
  // The counter leaves out the first copy: an entry with 0 means one owned, and no entry means
  // none.
  return entry ? entry->counter + 1 : 0;
}

void PassDays(Harness& game, int days) {
  game.SkipClock(days * kDaySeconds);
  // Gives the game time to notice the new day and to bring up the dialog.
  game.Step(1.5f);
}

int FirstDayWith(bool box) {
  for (int day = 0; day < LoginCalendar::kDays; ++day) {
    if (ItemOf(day) && DataManager::IsCaseType(ItemOf(day)) == box) return day;
  }
  throw std::runtime_error("the table has no such day");
}

// That day is today, and all before it count as claimed.
void Reach(Harness& game, int day) {
  for (int earlier = 0; earlier < day; ++earlier) Calendar().MarkClaimed(earlier);
  // `day` counts from 0, but CurrentDay gives 1 on the first day with a reward and 0 before it.
  // From a fresh start, day 3 marks 0, 1 and 2 as claimed and passes 3 + 1 - 0 = 4 days.
  PassDays(game, day + 1 - Calendar().CurrentDay());
}

void PickFromBox(Harness& game) {
  ASSERT_TRUE(game.StepUntil([] { return CaseOpeningScreen::visible; }));
  game.Step(0.5f);
  game.Tap(PixelOf(Harness::Controller().mainCanvas->node));
  game.Press("wearableItem[0]");
  ASSERT_TRUE(game.StepUntil([] { return !CaseOpeningScreen::visible; }));
}

TEST_F(CalendarTest, AWeekWithAMissedDayPaysEachRewardOnceAndLeadsIntoTheNextTable) {
  Play([](Harness& game) {
    game.Step(2);
    EXPECT_FALSE(Shows());
    // A copy, since the calendar puts another table in its place after the last day, and the end
    // of the test compares the two.
    const auto table = Calendar().dailyRewardsItems;
    int coins = PlayerManager::Data.currentMoney, gems = PlayerManager::Data.currentDiamonds;

    // The first day is missed, and made up for on the second.
    PassDays(game, 2);
    Snap(game, "calendar_missed_day");
    EXPECT_THAT(game.Look().problems, testing::IsEmpty());
    // Two days on, the second reward is today's and the first was missed, so its cell pays only
    // after a video.
    game.Press(Cell(0));
    WatchAd(game);
    coins += table[0].money, gems += table[0].diamonds;

    for (int day = 1; day < LoginCalendar::kDays; ++day) {
      SCOPED_TRACE(day);
      game.WaitFor("claimBtn");
      game.Back();
      game.Step(0.5f);
      ASSERT_TRUE(Shows()) << "it stays until today's reward is claimed";
      // The second tap must not pay again. Odd days go through the button and even ones through
      // the cell, so both ways to claim are covered, and the sums are checked right after.
      Moves::DoubleTap(game, day % 2 ? "claimBtn" : Cell(day));
      coins += table[day].money, gems += table[day].diamonds;
      EXPECT_EQ(PlayerManager::Data.currentMoney, coins);
      EXPECT_EQ(PlayerManager::Data.currentDiamonds, gems);
      if (DataManager::IsCaseType(ItemOf(day))) {
        PickFromBox(game);
      } else {
        game.Press(kClose);
      }
      CloseMenuPopups(game);
      EXPECT_FALSE(Shows());
      PassDays(game, 1);
    }

    game.WaitFor("claimBtn");
    EXPECT_EQ(Calendar().CurrentDay(), 1);
    EXPECT_NE(ToJson(Calendar().dailyRewardsItems[0]), ToJson(table[0]));
  });
}

TEST_F(CalendarTest, ThreeUnclaimedDaysStartItOver) {
  Play([](Harness& game) {
    game.Step(1);
    Reach(game, 0);
    game.Press("claimBtn");
    game.Press(kClose);
    // The first reward is claimed and today is now the third day. The button takes that one, and
    // the video makes up for the second, which gives the three flags below.
    PassDays(game, 2);
    game.Press("claimBtn");
    game.Press("claimWatchAdBtn");
    WatchAd(game);
    game.Step(1);
    EXPECT_EQ(Calendar().ClaimedStatus(), (std::array{true, true, true, false, false, false, false}));
  });
  options.clockMillis += 3 * TimeUtils::kMillisPerDay;
  Play([](Harness& game) {
    game.Step(2);
    // Not the next day of the old table: the count is back at 0, no dialog shows, and the first
    // reward comes a day later.
    EXPECT_EQ(Calendar().CurrentDay(), 0);
    EXPECT_FALSE(Shows());
    EXPECT_FALSE(game.Look().blocked);
    PassDays(game, 1);
    game.WaitFor("claimBtn");
    EXPECT_EQ(Calendar().CurrentDay(), 1);
  });
}

TEST_F(CalendarTest, AClaimedBoxOrWearableSurvivesAnEndAtOnce) {
  for (const bool box : {true, false}) {
    Play([&](Harness& game) {
      game.Step(1);
      const int day = FirstDayWith(box);
      // Noted before the claim, with the one copy it must add. The run ends a tenth of a second
      // after the press, so the claim has to be stored at once; a box counts as itself here, still
      // unopened.
      kept = {{"id", ItemOf(day)->ID}, {"copies", Copies(ItemOf(day)->ID) + 1}};
      Reach(game, day);
      game.Press("claimBtn");
      game.Step(0.1f);
    });
    Play([&](Harness& game) {
      game.Step(1);
      EXPECT_EQ(Copies(kept["id"]), kept["copies"]);
      EXPECT_FALSE(Shows());
    });
  }
}

TEST_F(CalendarTest, OpeningTheDaysBoxLeavesTheOnesSheOwns) {
  Play([](Harness& game) {
    game.Step(1);
    const int day = FirstDayWith(true);
    const std::int64_t box = ItemOf(day)->ID;
    game.GiveItem(box);
    const int owned = Copies(box);
    Reach(game, day);
    game.Press("claimBtn");
    PickFromBox(game);
    // The day's box adds one and its opening takes one, so the count is back where it was and the
    // box she had before is still there.
    EXPECT_EQ(Copies(box), owned);
  });
}

TEST_F(CalendarTest, ADamagedStateStartsOver) {
  Play([](Harness& game) {
    // A text that is no number, a list with one flag for seven days, and a time so far back that
    // taking it from the present would overflow 64 bits.
    for (const auto& [key, value] : {std::pair{"dailyReward_StartTime", "soon"},
                                     {"dailyReward_ClaimedStatus", "[true]"},
                                     {"absoluteStartTimeSaveKey", "-9223372036854775807"}}) {
      game.Step(1);
      // Brings the calendar to its first reward day, where CurrentDay is 1, so the 0 after Load
      // shows that the damaged value was noticed.
      Reach(game, 0);
      Preferences::SetString(key, value);
      Calendar().Load();
      game.Step(1);
      EXPECT_EQ(Calendar().CurrentDay(), 0) << key;
      EXPECT_FALSE(Shows()) << key;
    }
  });
}

}  // namespace
