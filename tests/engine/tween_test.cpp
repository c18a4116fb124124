/*
 * Steps frames by hand while tweens and sequences move one canvas node, then compares the node's
 * fields with values worked out from the time elapsed. The fixture gives each of its tests a node
 * and a completion count, which `count` raises through `this`. The easing test needs no stage.
 */
#include "engine/tween/tween.h"

#include "support/stage.h"

namespace {

class TweenTest : public Stage {
 protected:
  Node* node = canvas->AddChild("moved");
  int completions = 0;
  const Action count = [this] { ++completions; };
};

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
  for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
    float previous = 0;
    for (int step = 0; step <= 1000; ++step) {
      const float value = Eased(static_cast<Ease>(ease), step / 1000.0f);
      // Step 0 is compared with 0, so this checks the start too; after that, a thousandth of the
      // time may move the value by 0.025 at most.
      ASSERT_NEAR(value, previous, 0.025f) << "ease " << ease << " at " << step;
      previous = value;
    }
    EXPECT_EQ(previous, 1);
  }
}

TEST_F(TweenTest, ReadsItsStartValueAfterItsDelayAndNeverCompletesInsideTheCall) {
  Tween(node).X(100, 1).Ease(Ease::Linear).Delay(0.5f).OnComplete(count);
  Tween(node).Y(7, 0).OnComplete(count);
  EXPECT_EQ(completions, 0);
  Frame::StepFor(0.25f);
  node->position.x = 50;
  Frame::StepFor(0.75f);
  // The tween set off at 0.5 s from the 50 set during its delay, so at 1 s it is halfway from 50
  // to 100.
  EXPECT_NEAR(node->position.x, 75, 0.01f);
  Frame::StepFor(0.5f);
  EXPECT_EQ(node->position, Vec2(100, 7));
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, LoopsOfEachKind) {
  struct Case {
    Loop kind;
    float afterOneAndAQuarter, atTheEnd;
  };
  // After 1.25 laps of +8 from 10: 10 + 2, 18 - 2 on the way back, and 18 + 2. Four laps of the
  // last kind end at 10 + 4 * 8.
  for (const Case& c : {Case{Loop::Restart, 12, 18}, Case{Loop::Yoyo, 16, 10}, Case{Loop::Incremental, 20, 42}}) {
    node->rotation = 10;
    Tween(node).Rotation(8, 1).Relative().Ease(Ease::Linear).Loops(4, c.kind);
    Frame::StepFor(1.25f);
    EXPECT_NEAR(node->rotation, c.afterOneAndAQuarter, 0.01f);
    Frame::StepFor(3);
    EXPECT_NEAR(node->rotation, c.atTheEnd, 0.01f);
  }
}

TEST_F(TweenTest, ACompletionMayKillItsSiblingsOrDestroyItsTarget) {
  // Both tweens are due at the same moment, yet the second must not complete once the first has
  // killed it.
  Tween(node).X(1, 0.1f).OnComplete([this] { Tween(node).Kill(); });
  Tween(node).Y(1, 0.1f).OnComplete(count);
  Frame::StepFor(0.2f);

  Tween(node).X(5, 0.1f).OnComplete([this] { node->Destroy(); });
  Tween(node).Y(5, 0.2f).OnComplete(count);
  Frame::StepFor(0.5f);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ALoopingSequenceStartsEachLapAfresh) {
  Sequence(node)
      .Append(Tween(node).X(10, 1).Ease(Ease::Linear))
      .Join(Tween(node).Y(4, 0.5f))
      .Wait(1)
      .Call(count)
      .Append(Tween(node).X(30, 1).Ease(Ease::Linear))
      .Loops(kForever);
  Frame::StepFor(2.5f);
  EXPECT_NEAR(node->position.x, 20, 0.01f);
  Frame::StepFor(1);
  // A lap takes 3 s, so the second is 0.5 s into its move to 10, which starts from 0 again and not
  // from 30.
  EXPECT_NEAR(node->position.x, 5, 0.01f);
  Frame::StepFor(2);
  EXPECT_EQ(completions, 2);
  Tween(node).Kill();
  Frame::StepFor(3);
  EXPECT_NEAR(node->position.x, 20, 0.01f);
}

TEST_F(TweenTest, APunchSwingsBothWaysAndEndsAtRest) {
  Tween(node).PunchScale({0.2f, 0.2f}, 0.5f);
  float least = 1, most = 1;
  for (int frame = 0; frame < 31; ++frame) {
    Frame::Step();
    least = std::min(least, node->scale.x);
    most = std::max(most, node->scale.x);
  }
  EXPECT_NEAR(most, 1.2f, 0.01f);
  EXPECT_LT(least, 0.9f);
  EXPECT_FLOAT_EQ(node->scale.x, 1);
}

}  // namespace
