/*
 * Drives the arena through the running game, from entering a fashion show to its results, and
 * through a vote between two dressed avatars. OpenArena brings up the screen and hands back the
 * live ArenaMenuScreen, so the tests press buttons as a player does and then read the screen's own
 * entries and avatars. Shows run on the game's clock, which SkipClock moves on by hours. The last
 * test leaves the screen out and feeds ArenaServerSimulator a definition that lacks a list.
 */
#include "avatar/avatar_renderer.h"
#include "avatar/character_body.h"
#include "platform/preferences.h"
#include "play/moves.h"
#include "screens/arena/arena_menu_screen.h"
#include "services/social_center.h"

namespace {

using enum FashionShowMenuEntryState;
using testing::IsEmpty;

class ArenaTest : public PlayTest {
 protected:
  static ArenaMenuScreen& OpenArena(Harness& game) {
    Harness::Controller().menuScreen->SetMenuScreen(MenuScreenState::ARENA);
    game.WaitFor("voteBtn");
    return *Harness::Controller().arenaMenuScreen;
  }

  static long Count(const ArenaMenuScreen& arena, FashionShowMenuEntryState state) {
    // The entries are held by pointer, and the projection reads the state through it.
    return std::ranges::count(arena.eventListEntriesList, state, &FashionShowMenuEntry::state);
  }
};

TEST_F(ArenaTest, AJoinedShowBecomesHersCountsDownAndEnds) {
  Play([](Harness& game) {
    ArenaMenuScreen& arena = OpenArena(game);
    Snap(game, "arena_empty");
    game.Press("findShowsBtn");
    EXPECT_EQ(Preferences::GetInt("event_ID_Counter"), 10);
    game.Press("enterButton");
    // Neither a second entry to show 0 nor one to the unknown 99 may move a show: one joined and
    // nine open still make the ten.
    for (const int repeatedOrUnknown : {0, 99})
      arena.serverInstance.JoinEvent(repeatedOrUnknown, SocialCenter::UserName());
    arena.PrepareShowScroll();
    EXPECT_EQ(Count(arena, MY_SHOWS_ACTIVE), 1);
    EXPECT_EQ(Count(arena, AVAILABLE_SHOWS), 9);

    const ArenaEvent show = arena.eventListEntriesList.at(0)->linkedEvent;
    // Leaves 90 seconds of the show: for 2 hours the skip is 7200 - 90 = 7110. The step then takes
    // the countdown just under 00:01:30, so the text is matched only up to the tens of seconds.
    game.SkipClock(show.eventDuration * 3600 - 90);
    game.Step(0.1f);
    EXPECT_TRUE(game.Look().Shows("Ends in 00:01:2"));
    EXPECT_THAT(game.Look().problems, IsEmpty());
    Snap(game, "arena_shows");

    game.SkipClock(90);
    game.Press("showsTabBtn");
    EXPECT_EQ(Count(arena, MY_SHOWS_CLAIM), 0) << "closed, but the results are not in";
    game.SkipClock(show.resultsInDuration * 3600);
    game.Press("showsTabBtn");
    game.Press("showResultButton");
    game.Step(0.1f);
    EXPECT_TRUE(game.Look().Shows(fmt::format("1 of {}", show.numberOfParticipants)));
    Snap(game, "arena_history");
  });
}

TEST_F(ArenaTest, AVoteBringsTwoNewOutfitsAndLeavesTheHeroineAlone) {
  Play([](Harness& game) {
    Moves::OpenEvent(game, 0);
    Moves::PickFirst(game, Category::kDress);
    game.Press("share_ReturnToMenuButton");
    game.WaitFor("homeButton");
    // A colour set by hand, so that voting avatars that wrote to the player's own inventory would
    // show as a difference at the end.
    PlayerManager::Inventory().skinColor = {0.5f, 0.4f, 0.3f};
    const Json before = game.State();

    const ArenaMenuScreen& arena = OpenArena(game);
    const auto shown = [&] {
      std::vector<ItemList> outfits;
      for (const auto& component : arena.node->Components()) {
        if (auto* renderer = dynamic_cast<AvatarRenderer*>(component.get()))
          outfits.push_back(renderer->body->itemsOnBody);
      }
      return outfits;
    };
    game.Press("voteBtn");
    game.Step(1);
    const std::vector<ItemList> firstPair = shown();
    EXPECT_THAT(firstPair, testing::ElementsAre(testing::Not(IsEmpty()), testing::Not(IsEmpty())));
    game.Press("loveThisBtn[1]");
    game.Step(0.45f);
    EXPECT_TRUE(game.Look().Shows("Love this!"));
    Snap(game, "arena_vote");
    game.Step(1.5f);
    EXPECT_NE(shown(), firstPair);
    game.Press("closeVotingBtn");
    game.WaitFor("voteBtn");

    EXPECT_EQ(game.State()["worn"], before["worn"]);
    EXPECT_EQ(game.State()["inventory"]["skinColor"], before["inventory"]["skinColor"]);
  });
}

TEST_F(ArenaTest, ADefinitionWithNothingToPickFromIsRefused) {
  allowedErrors = {"gemPrices: nothing to pick from"};
  Play([](Harness&) {
    ArenaServerSimulator simulator;
    simulator.LoadArenaEventDefinition(R"({"eventDuration": [1], "resultsInTime": [1], "numberOfParticipants": [2]})");
    simulator.LoadAndGenerateEvents(3);
    EXPECT_THAT(simulator.arenaEvents, IsEmpty());
  });
}

}  // namespace
