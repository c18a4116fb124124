// A running tween. It begins in the frame's tween step, never inside the call that made it, and reads its start value
// once its delay is over. It runs on inactive nodes too, and ends with its target. See tween.h for how to make one.
#pragma once

#include "engine/core/action.h"
#include "engine/scene/object.h"
#include "engine/scene/task.h"
#include "engine/tween/ease.h"

enum class Loop { Restart, Yoyo, Incremental };
constexpr int kForever = -1;

struct MotionState;

class TweenHandle {
 public:
  bool Running() const;
  // Stops where it is; its completion never runs. Safe from inside any callback.
  void Kill() const;

 protected:
  friend class Sequence;
  std::weak_ptr<MotionState> state_;
};

class Motion : public TweenHandle {
 public:
  // Given whether the tween is relative, reads the start value and returns what sets a share of the way.
  using Begin = std::function<std::function<void(float)>(bool relative)>;

  Motion() = default;
  Motion(Object* target, float seconds, Begin begin);

  Motion Ease(::Ease ease) const;
  Motion Ease(std::function<float(float)> curve) const;
  Motion Delay(float seconds) const;
  // How many times it plays in all; a yoyo counts each direction.
  Motion Loops(int count, Loop kind = Loop::Restart) const;
  // The end value is added to the start value.
  Motion Relative() const;
  // Last in a chain. Its result cannot be awaited, which keeps lambdas out of co_await expressions.
  TweenHandle OnComplete(Action action) const;

  // A task may await it, until it completes or is killed.
  bool await_ready() const { return !Running(); }
  void await_suspend(Task::Coroutine task) const;
  void await_resume() const {}
};

// Tweens played one after another or together, as one tween of `target`. They keep their delays and eases.
class Sequence : public Motion {
 public:
  explicit Sequence(Object* target);

  // After all before it.
  Sequence Append(const TweenHandle& tween) const;
  // Together with the last one appended.
  Sequence Join(const TweenHandle& tween) const;
  Sequence Wait(float seconds) const;
  Sequence Call(Action action) const;
};

namespace Tweens {

void KillAllOf(const Object* target);
bool AnyOf(const Object* target);

// The frame loop calls it.
void Step(float seconds);

}  // namespace Tweens
