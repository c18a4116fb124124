// The arena tab alone: its countdowns, and a show that she joins.
#include "rules/arena.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/wall_clock.h"
#include "screen_stage.h"
#include "screens/arena/arena_menu_screen.h"
#include "screens/arena/fashion_show_menu_entry.h"

namespace {

using enum FashionShowMenuEntryState;

// Members are initialised before the constructor body runs, so the screen already exists when the
// clock freezes and RandomData fills it. From then on a test moves time itself with
// WallClock::Skip.
class Arena : public ScreenStage {
 protected:
  Arena() {
    WallClock::Freeze(WallClock::NowUtcMillis());
    arena->RandomData();
    Frame::Step();
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Text* text : arena->node->GetAllWithin<Text>()) texts.push_back(text->GetText());
    return texts;
  }

  // Picks the entries by the state they have at the moment of the call. A tap or a refresh changes
  // states, so the tests call this again after each one and do not keep an earlier result.
  std::vector<FashionShowMenuEntry*> Entries(FashionShowMenuEntryState state) const {
    std::vector<FashionShowMenuEntry*> found;
    for (FashionShowMenuEntry* entry : arena->eventListEntriesList) {
      if (entry->state == state) found.push_back(entry);
    }
    return found;
  }

  ArenaMenuScreen* arena = Make<ArenaMenuScreen>(tabs);
};

TEST_F(Arena, TheCountdownsRunOnlyWhileItsTabShows) {
  ASSERT_FALSE(Entries(AVAILABLE_SHOWS).empty());
  // The hidden round comes first and must leave the texts as they were. The same skip of 61
  // seconds, just over a minute, must then change at least one text once the arena's tab shows.
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "its tab" : "another tab");
    tabs.shown = shown ? MenuScreenState::ARENA : MenuScreenState::HOME;
    const auto before = Texts();
    WallClock::Skip(61 * 1000);
    Frame::Step();
    EXPECT_EQ(Texts() != before, shown);
  }
}

TEST_F(Arena, AJoinedShowIsHersAndOnceOverGoesToHerHistory) {
  const std::size_t available = Entries(AVAILABLE_SHOWS).size();
  // A copy, because the entry it comes from may stand for something else once the show is joined,
  // and the ID and the end time are still needed then.
  const ArenaEvent show = Entries(AVAILABLE_SHOWS).front()->linkedEvent;
  Entries(AVAILABLE_SHOWS).front()->enterButton->onClick.Invoke();
  ASSERT_EQ(Entries(MY_SHOWS_ACTIVE).size(), 1u);
  EXPECT_EQ(Entries(MY_SHOWS_ACTIVE).front()->linkedEvent.eventID, show.eventID);
  EXPECT_EQ(Entries(AVAILABLE_SHOWS).size(), available - 1);
  EXPECT_TRUE(Entries(HISTORY_ENDED).empty());

  // One second past the end, so the show is over and not just ending. No frame runs here, so the
  // list is rebuilt by calling PrepareShowScroll directly.
  WallClock::Skip(ArenaEventUtils::TimeLeftToEventEnd(show) + 1000);
  arena->PrepareShowScroll();
  // The one finished show now has two entries, one to claim its result and one in the history.
  ASSERT_EQ(Entries(MY_SHOWS_CLAIM).size(), 1u);
  ASSERT_EQ(Entries(HISTORY_ENDED).size(), 1u);
  EXPECT_EQ(Entries(HISTORY_ENDED).front()->linkedEvent.eventID, show.eventID);

  // Its result is in the history tab.
  Node* history = arena->node->Find("historyTabGO");
  ASSERT_NE(history, nullptr);
  EXPECT_FALSE(history->Active());
  Entries(MY_SHOWS_CLAIM).front()->showResultButton->onClick.Invoke();
  EXPECT_TRUE(history->Active());
}

}  // namespace
