/*
 * Advances time first, so that all later stages share one delta, and frees destroyed objects last,
 * after every stage.
 */
#include "engine/scene/frame.h"

#include "engine/core/workers.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/tween/motion.h"

namespace Frame {

void Step(float seconds, const Action& draw) {
  Time::Advance(seconds);
  Workers::RunCompleted();
  Input::Dispatch();
  ComponentLoop::Update();
  Tasks::Step();
  Tweens::Step(Time::Delta());
  ComponentLoop::LateUpdate();
  if (draw) draw();
  Tasks::StepEndOfFrame();
  Scenes::FreeDestroyed();
}

void StepFor(float seconds, float frameSeconds) {
  // Rounds to whole frames, at least one: 0.1 seconds at 1/60 is 6 frames.
  for (long frames = std::max(1L, std::lround(seconds / frameSeconds)); frames > 0; --frames) {
    Workers::WaitIdle();
    Step(frameSeconds);
  }
}

}  // namespace Frame
