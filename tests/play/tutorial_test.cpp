/*
 * Plays the tutorial in the running game and checks that the player reaches its end with the gifts
 * and stars, whether the run is plain, abandoned early, cut off from the network or disturbed by
 * stray input. The long runs share one loop that steps the game, looks at the screen and taps what
 * it asks for. Progress is read from a shared object, not from the screen. Narrower tests cover a
 * box's prompt, the arrow after a resize and a prompt whose target vanishes.
 */
#include <random>

#include "engine/core/action.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "game/game_controller.h"
#include "game/tutorial/tutorial.h"
#include "game/tutorial/tutorial_steps.h"
#include "game/tutorial/tutorial_ui.h"
#include "play/play_test.h"
#include "play/prompts.h"
#include "player/player_manager.h"
#include "services/social_center.h"
#include "ui/screen_scaling.h"

namespace {

class TutorialTest : public PlayTest {
 protected:
  TutorialTest() { options.skipTutorial = false; }

  // Returns the stages at which it was asked for something, until it reaches `until`. `meddle` runs before each
  // glance at the screen.
  static std::set<int> Follow(Harness& game, const Action& meddle = nullptr, int until = TutorialStage::kFinished) {
    std::set<int> prompted;
    for (int glance = 0; TutorialProgress::Shared().currentStage != until; ++glance) {
      // 1500 glances of 0.3 make 450 of stepped time, besides what `meddle` steps. It throws
      // because ASSERT macros need a void function, and a mere EXPECT would let the loop run on.
      if (glance == 1500)
        throw std::runtime_error(fmt::format("stuck at stage {}", TutorialProgress::Shared().currentStage));
      if (meddle) meddle();
      game.Step(0.3f);
      const View view = game.Look();
      const std::optional<Vec2> asked = WhatIsAsked(view);
      if (!asked) continue;
      EXPECT_THAT(view.problems, testing::IsEmpty());
      // insert reports true only for a stage's first prompt, so a stage that prompts repeatedly
      // gets one picture; stage 4 gives tutorial_04.
      if (prompted.insert(TutorialProgress::Shared().currentStage).second)
        Snap(game, fmt::format("tutorial_{:02}", TutorialProgress::Shared().currentStage));
      game.Tap(*asked);
      // The second tap goes to the same place without another look, so it meets whatever the first
      // one brought up.
      if (meddle) game.Tap(*asked);
    }
    return prompted;
  }

  static void ExpectGiftsAndStars() {
    for (const std::int64_t gift : {Tutorial::kFirstGiftID, Tutorial::kSecondGiftID}) {
      EXPECT_TRUE(DataManager::HasAnyBodyItemWithID(PlayerManager::Inventory(), gift)) << gift;
    }
    EXPECT_GE(PlayerManager::GetTotalStars(), 4);
  }
};

TEST_F(TutorialTest, AFirstRunIsLedToTheEndAndKeepsEverything) {
  Launch([this](Harness& game) {
    // A superset, so the stages left out (3, 7, 8 and 18) may prompt or not without failing the
    // run.
    EXPECT_THAT(Follow(game), testing::IsSupersetOf({1,  2,  4,  5,  6,  9,  10, 11, 12, 13, 14, 15, 16,
                                                     17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
    game.Press("rewardsPopup_Continue");
    game.Step(3);
    kept = game.State();
  });
  Launch([this](Harness& game) {
    game.FinishStartUp();
    const Json state = game.State();
    EXPECT_EQ(state["tutorialStage"], -1);
    EXPECT_TRUE(game.Look().Shows("Tokyo"));
    EXPECT_EQ(state["gameprogress"], kept["gameprogress"]);
    EXPECT_EQ(state["inventory"]["wearablesCombined"], kept["inventory"]["wearablesCombined"]);
    for (const char* balance : {"currentMoney", "currentDiamonds"}) {
      // at() throws on a missing key, so a balance absent from both states cannot pass as equal.
      EXPECT_EQ(state["playerprefs"].at(balance), kept["playerprefs"].at(balance));
    }
    ExpectGiftsAndStars();
    Tutorial::SetTutorialStage(Tutorial::kNextStage);
    EXPECT_FALSE(TutorialProgress::Shared().IN_PROGRESS);
  });
}

TEST_F(TutorialTest, LeftHalfwayItStartsAgainAndFinishesAtTenFramesASecond) {
  Launch([](Harness& game) {
    ASSERT_TRUE(game.StepUntil([&] { return game.Look().pointedAt.has_value(); }));
    game.Tap(game.Look().pointedAt->position);
    game.Quit();
  });
  // Applies to the second launch only: a glance of 0.3 then spans about three frames.
  options.frameSeconds = 0.1f;
  options.size = {768, 1024};
  Launch([](Harness& game) {
    EXPECT_TRUE(Follow(game).contains(1));
    ExpectGiftsAndStars();
  });
}

TEST_F(TutorialTest, ALoginThatExpiresOfflineDoesNotStartItAgain) {
  Launch([](Harness& game) {
    bool interrupted = false;
    Follow(game, [&] {
      if (interrupted) {
        // Throwing leaves Follow at once; otherwise a restarted tutorial would be played to its
        // end and pass. Falling back from stage 6 to 5 is allowed.
        if (TutorialProgress::Shared().currentStage < 5) throw std::runtime_error("it started again");
      } else if (TutorialProgress::Shared().currentStage == 6) {
        interrupted = true;
        game.SetNetwork(false);
        game.SkipClock(3'000'000);
        game.Step(40);
        game.SetNetwork(true);
        game.Step(1);
      }
    });
    // Follow sees the stage only between glances, so this proves that stage 6 was caught and the
    // outage really happened.
    EXPECT_TRUE(interrupted);
    EXPECT_TRUE(SocialCenter::IsLoggedIn());
    ExpectGiftsAndStars();
  });
}

// The prompt to open the first box would otherwise hang over its cards until the pick.
TEST_F(TutorialTest, TheFirstBoxTakesItsPromptAwayAsItBurstsOpen) {
  Launch([](Harness& game) {
    Follow(game, nullptr, TutorialStage::kOpenBox);
    const std::string prompt = Localization::Translate("TUTORIAL_OPEN_BOX_START");
    // The prompt must have been seen first, or its absence at the end would prove nothing.
    ASSERT_TRUE(game.StepUntil([&] { return CaseOpeningScreen::visible && game.Look().Shows(prompt); }, 10));
    game.Tap(Screen::Size() / 2);
    ASSERT_TRUE(game.StepUntil([] { return Harness::Controller().caseOpeningScreen->openCase->Enabled(); }, 5));
    game.Step(1);
    // Still the same stage, so the prompt went because the box opened and not because the tutorial
    // moved on.
    EXPECT_EQ(TutorialProgress::Shared().currentStage, TutorialStage::kOpenBox);
    EXPECT_FALSE(game.Look().Shows(prompt));
  });
}

TEST_F(TutorialTest, TheArrowKeepsToItsTargetThroughAResize) {
  Launch([](Harness& game) {
    ASSERT_TRUE(game.StepUntil([&] { return game.Look().pointedAt.has_value(); }));
    TutorialUI* ui = Harness::Controller().tutorial->ui;
    Node* tile = ui->PointedAt();
    ui->PointArrowHere(tile, TutorialUI::ArrowPos::TOP, 10, -16);
    Screen::Resize({768, 1024});
    game.Step(0.5f);
    const Vec2 top{tile->WorldRect().Center().x, tile->WorldRect().max.y};
    // Measured in canvas units, like the offsets given to the arrow, so the expected gap holds at
    // the new size: 10 across and 40 - 16 = 24 up.
    const Vec2 gap = CanvasUtils::WorldToCanvas(ui->arrow->Parent()->WorldPosition() - top);
    EXPECT_NEAR(gap.x, 10, 0.1);
    EXPECT_NEAR(gap.y, 40 - 16, 0.1);
  });
}

using TutorialStepTest = PlayTest;

// A prompt lasts many frames, and a screen may rebuild what it is about meanwhile.
TEST_F(TutorialStepTest, ATargetThatGoesDuringItsPromptLeavesThePlayerFreeAndIsNotPointedAt) {
  Play([](Harness& game) {
    const Tutorial& tutorial = *Harness::Controller().tutorial;
    Node* target = tutorial.node->AddChild("target")->Place(Anchor::Center, {}, {200, 100});
    // Blocked beforehand, so that the unblocked screen at the end shows that the offer released
    // it.
    TutorialSteps::Block();
    const TaskHandle offer =
        tutorial.node->Start(TutorialSteps::Offer(target, TutorialSteps::Side::TOP, "TUTORIAL_REVIEW"));
    game.Step(0.1f);
    ASSERT_TRUE(offer.Running());
    target->Destroy();
    game.Step(3);
    EXPECT_FALSE(offer.Running());
    EXPECT_FALSE(game.Look().blocked);
    EXPECT_FALSE(tutorial.ui->arrow->ActiveInHierarchy());
  });
}

class MeddledTutorialTest : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(MeddledTutorialTest, StrayTapsDragsAndBackKeysCannotDerailIt) {
  options.seed = GetParam();
  options.size = GetParam() % 2 ? Vec2{540, 1200} : Vec2{540, 960};
  Launch([this](Harness& game) {
    std::mt19937 random(GetParam());
    // Braces evaluate left to right, so x is drawn before y and a seed repeats the same points.
    // Both screen sizes are 540 wide.
    const auto anywhere = [&] { return Vec2{random() % 540, random() % static_cast<int>(options.size.y)}; };
    Follow(game, [&] {
      for (int input = 0; input < 6 && TutorialProgress::Shared().currentStage != 30; ++input) {
        const std::vector<Target> targets = ReachableTargets();
        // With no targets the first test short-circuits, which also avoids a modulo by zero;
        // otherwise about half the inputs land on a target. Targets are read anew for each input,
        // since the last one may have changed the screen.
        const Vec2 at = targets.empty() || random() % 2 ? anywhere() : targets[random() % targets.size()].position;
        switch (random() % 6) {
          case 0:
            game.Back();
            break;
          case 1:
            game.Drag(at, anywhere(), 0.05f);
            break;
          default:
            game.Tap(at);
        }
      }
    });
    ExpectGiftsAndStars();
  });
}

// Range leaves out its end, so the seeds are 1 to 4: 1 and 3 play on the tall screen, 2 and 4 on
// the short one.
INSTANTIATE_TEST_SUITE_P(Seeds, MeddledTutorialTest, testing::Range(1, 5));

}  // namespace
