// One frame of the game, with no window or clock of its own: the window's loop, the driver and tests all step it.
#pragma once

#include "engine/core/action.h"

namespace Frame {

constexpr float kStepSeconds = 1 / 60.0f;

// In order: workers' results, input, Start and Update, tasks, tweens, LateUpdate, `draw`, end-of-frame tasks.
void Step(float seconds = kStepSeconds, const Action& draw = nullptr);

// Steps that much time, letting the workers finish before each frame, so that a run repeats exactly.
void StepFor(float seconds, float frameSeconds = kStepSeconds);

}  // namespace Frame
