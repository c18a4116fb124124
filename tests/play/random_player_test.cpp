// A player who taps, drags and switches things at random. docs/testing.md says how to make her play for longer.
#include <deque>
#include <random>

#include "data/data_manager.h"
#include "engine/text/localization.h"
#include "game/game_controller.h"
#include "game/tutorial/tutorial.h"
#include "play/play_test.h"
#include "play/prompts.h"
#include "player/player_manager.h"
#include "screens/menu/menu_screen.h"
#include "support/long_form.h"
#include "ui/popup.h"

namespace {

constexpr int kInputsBetweenWaysHome = 250;

// All her choices come from one seeded generator, so the same seed makes the same choices as long
// as the game responds alike. Her latest 30 moves are kept for the message of a failure.
class RandomPlayer {
 public:
  RandomPlayer(Harness& game, std::uint64_t seed) : game_(game), random_(seed) {}

  void Play(int inputs) {
    // Counts from 1, so the way home is first tried after 250 inputs and not at the start; 2000
    // inputs make eight tries. A failure ends the play early, which keeps the last moves close to
    // its cause.
    for (int input = 1; input <= inputs && !testing::Test::HasFailure(); ++input) {
      Act();
      // Mostly faster than any animation.
      if (Chance(45)) game_.Step(Chance(70) ? 0.15f : 0.7f);
      EXPECT_GE(PlayerManager::Data.currentMoney, 0);
      EXPECT_GE(PlayerManager::Data.currentDiamonds, 0);
      if (input % kInputsBetweenWaysHome == 0) {
        EXPECT_TRUE(FindWayHome()) << "stuck after input " << input << ": " << ToJson(game_.Look());
      }
    }
    if (testing::Test::HasFailure()) ADD_FAILURE() << "her last moves: " << testing::PrintToString(recent_);
  }

  std::size_t DifferentTargets() const { return taps_.size(); }

 private:
  bool Chance(unsigned percent) { return random_() % 100 < percent; }
  // From 0 to 99.9 percent of each side, so the point stays on the screen whatever its current
  // size.
  Vec2 Anywhere() { return Screen::Size() * Vec2{random_() % 1000, random_() % 1000} / 1000; }

  void Note(std::string move) {
    recent_.push_back(std::move(move));
    if (recent_.size() > 30) recent_.pop_front();
  }

  // Of two targets she takes the one tapped less, and so gets into every corner.
  Vec2 Aim() {
    const std::vector<Target> targets = ReachableTargets();
    // One time in ten she ignores the targets, which also reaches places where nothing is meant to
    // be tapped.
    if (targets.empty() || Chance(10)) return Anywhere();
    const Target &first = targets[random_() % targets.size()], &second = targets[random_() % targets.size()];
    const Target& chosen = taps_[first.name] <= taps_[second.name] ? first : second;
    ++taps_[chosen.name];
    Note(chosen.name);
    return chosen.position;
  }

  void Act() {
    // In thousandths: below 60 back, to 99 a disturbance, to 129 a hold, to 229 a drag, to 329 a
    // double tap, and a single tap for the rest.
    const unsigned roll = random_() % 1000;
    // Quitting would end the run.
    if (roll < 60 || Harness::Controller().menuScreen->ui.quitDialog->Visible()) {
      Note("back");
      return game_.Back();
    }
    if (roll < 100) return Disturb();
    const Vec2 at = Aim();
    if (roll < 130) return game_.Hold(at);
    if (roll < 230) return game_.Drag(at, Anywhere(), 0.1f);
    game_.Tap(at);
    if (roll < 330) game_.Tap(at);
  }

  void Disturb() {
    const unsigned kind = random_() % 9;
    Note(fmt::format("disturbance {}", kind));
    const std::vector<std::string> languages = Localization::Languages();
    // clang-format off
    switch (kind) {
      case 0: return game_.SetFocus(false);
      case 1: return game_.SetFocus(true);
      // Three times in four this leaves the network on, so she is not offline for most of the
      // play.
      case 2: return game_.SetNetwork(Chance(75));
      case 3: return game_.SetNetwork(true);
      // In seconds, so 90,000 is 25 hours and 3,000,000 almost 35 days. The negative ones set the
      // clock back.
      case 4: return game_.SkipClock(std::array{400, 4000, 90'000, 3'000'000, -400, -90'000}[random_() % 6]);
      case 5: return static_cast<void>(Localization::SetLanguage(languages[random_() % languages.size()]));
      case 6: return game_.Type(Chance(50) ? "<size=900>Zoë" : "مرحبا 안녕");
      case 7: return Screen::Resize(std::array<Vec2, 3>{{{540, 960}, {540, 1200}, {768, 1024}}}[random_() % 3]);
      default: return game_.Step(6);
    }
    // clang-format on
  }

  // Gives the game 600 steps of 0.4 seconds, four minutes of its time, to reach the tab bar with
  // an event to play or unlock and no tutorial going on.
  bool FindWayHome() {
    // A disturbance may have left it off.
    game_.SetNetwork(true);
    for (int step = 0; step < 600; ++step) {
      game_.Step(0.4f);
      const View view = game_.Look();
      const bool atTabBar = view.Find("homeButton") && !TutorialProgress::Shared().IN_PROGRESS;
      if (atTabBar && (view.Find("playBtn") || view.Find("buyUnlockBtn"))) return true;
      // What the game insists on comes first, as Back may do nothing while it waits for that.
      if (const std::optional<Vec2> asked = WhatIsAsked(view)) {
        game_.Tap(*asked);
      } else if (const Target* claim = view.Find("claimBtn"); claim && step % 2) {
        // Only on odd steps. On the even ones the branches below get their turn, so a claim button
        // that stays cannot hold her here for good.
        game_.Tap(claim->position);
      } else if (atTabBar && Harness::Controller().menuScreen->menuState != MenuScreenState::HOME) {
        game_.Tap(view.Find("homeButton")->position);
      } else {
        game_.Back();
      }
    }
    return false;
  }

  Harness& game_;
  std::mt19937_64 random_;
  std::map<std::string, int> taps_;
  std::deque<std::string> recent_;
};

class RandomPlayerTest : public PlayTest {
 protected:
  // The seed goes to the game's options too, and PlayAtRandom takes it from there, so one variable
  // governs both.
  RandomPlayerTest() {
    options.seed = FromEnvironment("ZOVASTYLE_RANDOM_SEED", 1);
    options.frameSeconds = 1 / 30.0f;
    // She should meet the calendar, as her clock skips can cross days.
    withCalendar = true;
  }

  void PlayAtRandom(Harness& game) const {
    RandomPlayer player(game, options.seed);
    player.Play(FromEnvironment("ZOVASTYLE_RANDOM_INPUTS", 2000));
    // Guards against a run that passes only because she was stuck in one corner.
    EXPECT_GT(player.DifferentTargets(), 60u) << "she hardly got anywhere";
    game.Quit();
  }
};

TEST_F(RandomPlayerTest, FromAFirstRun) {
  options.skipTutorial = false;
  Play([this](Harness& game) { PlayAtRandom(game); });
}

TEST_F(RandomPlayerTest, FromALateGame) {
  Play([this](Harness& game) {
    game.GiveAll();
    game.GiveCoins(50'000);
    game.GiveGems(3'000);
    // Marks every event of every city as played with two stars, one short of what DressToWin
    // earns.
    for (const CampaignItem* city : DataManager::loadedCampaignItems) {
      for (const EventItem& event : city->events)
        PlayerManager::GetEventSaveItem(city->ID, event.ID).highestStarsCount = 2;
    }
    PlayAtRandom(game);
  });
}

}  // namespace
