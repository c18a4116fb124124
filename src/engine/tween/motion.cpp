/*
 * Plays tweens. Making a Motion puts its state in one shared list, which owns it, while handles
 * only watch it and change its settings. Step adds the frame's time to each tween outside a
 * sequence and seeks it there. A sequence shares ownership of its parts and passes its own time on
 * to them. Ending a tween only sets a flag; its state leaves the list at the end of Step.
 */
#include "engine/tween/motion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/guarded.h"

// Keeps rounding from making a tween of whole frames one frame longer.
constexpr double kSlackSeconds = 1e-5;

struct MotionState {
  struct Part {
    double at;
    std::shared_ptr<MotionState> motion;
  };

  Handle<Object> target;
  // `seconds` is one lap, without the delay, which is waited out once before the first. Only
  // tweens outside a sequence use `elapsed`.
  double seconds = 0, delay = 0, elapsed = 0;
  Motion::Begin begin;
  std::function<void(float)> set;
  std::function<float(float)> curve;
  ::Ease ease = ::Ease::Default;
  int loops = 1, loopsDone = 0;
  Loop loop = Loop::Restart;
  bool relative = false, ended = false, inSequence = false;
  Action onComplete;
  std::vector<Part> parts;
  double lastPartAt = 0;

  bool Running() const { return !ended && target; }

  // Shows the state at that time since it was made, and completes when that is its end.
  void Seek(double time) {
    time -= delay;
    if (!Running() || time < -kSlackSeconds) return;
    // Called once, when the delay is over, so later laps start from the same value.
    if (begin && !set) set = begin(relative);
    const double played = seconds > 0 ? std::max(0.0, time + kSlackSeconds) / seconds : loops;
    const bool finished = seconds <= 0 || (loops != kForever && played >= loops);
    // With 2 seconds and 3 loops, a time of 5 gives 2.5 laps played: lap 2, halfway. A finished
    // tween is held at the end of its last lap, so a yoyo of two loops ends where it began.
    const int lap = finished ? std::max(loops, 1) - 1 : static_cast<int>(played);
    float along = finished ? 1 : static_cast<float>(played - lap);
    if (loop == Loop::Yoyo && lap % 2 == 1) along = 1 - along;

    if (set) set((curve ? curve(along) : Eased(ease, along)) + (loop == Loop::Incremental ? lap : 0));
    // On a new lap the parts first run to their ends, so that completions which the frame jumped
    // over still run, and only then go back to their starts.
    if (std::exchange(loopsDone, lap) != lap) {
      SeekParts(seconds);
      RewindParts();
    }
    SeekParts(along * seconds);
    // A setter or a part's completion may have killed this tween just above.
    if (!finished || ended) return;
    ended = true;
    Run(onComplete);
  }

  void SeekParts(double time) {
    for (size_t i = 0; i < parts.size() && Running(); ++i) parts[i].motion->Seek(time - parts[i].at);
  }

  // Last part first, so that where several move the same value, the start of the earliest is what
  // remains.
  void RewindParts() {
    for (auto part = parts.rbegin(); part != parts.rend() && Running(); ++part) {
      part->motion->ShowStart();
      part->motion->ended = false;
    }
  }

  void ShowStart() {
    if (set && target) set(0);
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) part->motion->ShowStart();
  }

  void AddPart(double at, const std::shared_ptr<MotionState>& part) {
    part->inSequence = true;
    parts.push_back({at, part});
    lastPartAt = at;
    // A part at 1 with a delay of 0.5, 2 seconds and 3 loops stretches the sequence to 7.5. An
    // endless part counts as one lap.
    seconds = std::max(seconds, at + part->delay + part->seconds * std::max(part->loops, 1));
  }
};

namespace {

auto& motions = *new std::vector<std::shared_ptr<MotionState>>;

// Settings on a tween that has ended are ignored.
template <class Change>
void With(const std::weak_ptr<MotionState>& weak, Change change) {
  if (const auto state = weak.lock()) change(*state);
}

}  // namespace

bool TweenHandle::Running() const {
  const auto state = state_.lock();
  return state && state->Running();
}

void TweenHandle::Kill() const {
  With(state_, [](MotionState& state) { state.ended = true; });
}

Motion::Motion(Object* target, float seconds, Begin begin) {
  state_ = motions.emplace_back(
      std::make_shared<MotionState>(MotionState{.target = target, .seconds = seconds, .begin = std::move(begin)}));
}

Motion Motion::Ease(::Ease ease) const {
  With(state_, [&](MotionState& state) { state.ease = ease; });
  return *this;
}

Motion Motion::Ease(std::function<float(float)> curve) const {
  With(state_, [&](MotionState& state) { state.curve = std::move(curve); });
  return *this;
}

Motion Motion::Delay(float seconds) const {
  With(state_, [&](MotionState& state) { state.delay = seconds; });
  return *this;
}

Motion Motion::Loops(int count, Loop kind) const {
  With(state_, [&](MotionState& state) {
    state.loops = count == 0 ? 1 : count;
    state.loop = kind;
  });
  return *this;
}

Motion Motion::Relative() const {
  With(state_, [](MotionState& state) { state.relative = true; });
  return *this;
}

TweenHandle Motion::OnComplete(Action action) const {
  With(state_, [&](MotionState& state) { state.onComplete = std::move(action); });
  return *this;
}

void Motion::await_suspend(Task::Coroutine task) const {
  // The handle is weak, so waiting does not keep the tween alive.
  Tasks::SuspendWhile(task, [tween = TweenHandle(*this)] { return tween.Running(); });
}

Sequence::Sequence(Object* target) : Motion(target, 0, nullptr) {}

Sequence Sequence::Append(const TweenHandle& tween) const {
  With(state_, [&](MotionState& state) { state.lastPartAt = state.seconds; });
  return Join(tween);
}

Sequence Sequence::Join(const TweenHandle& tween) const {
  if (const auto part = tween.state_.lock()) {
    With(state_, [&](MotionState& state) { state.AddPart(state.lastPartAt, part); });
  }
  return *this;
}

Sequence Sequence::Wait(float seconds) const {
  // The next Append starts after the pause, but a Join still starts with the last part.
  With(state_, [&](MotionState& state) { state.seconds += seconds; });
  return *this;
}

Sequence Sequence::Call(Action action) const {
  // A tween of no length, which completes as soon as the sequence reaches it.
  With(state_, [&](MotionState& state) { Append(Motion(state.target, 0, nullptr).OnComplete(std::move(action))); });
  return *this;
}

namespace Tweens {

void KillAllOf(const Object* target) {
  for (const auto& motion : motions) {
    // Parts are left to their sequence, which is killed through its own target or handle.
    if (!motion->inSequence && motion->target == target) motion->ended = true;
  }
}

bool AnyOf(const Object* target) {
  return std::ranges::any_of(motions,
                             [&](const auto& motion) { return motion->Running() && motion->target == target; });
}

void Step(float seconds) {
  // Tweens that a completion makes begin in the next frame.
  for (size_t i = 0, count = motions.size(); i < count; ++i) {
    // Refers to the state, not to the list's slot, as a callback may add a tween and so move the
    // list.
    MotionState& motion = *motions[i];
    if (!motion.inSequence) Guarded([&] { motion.Seek(motion.elapsed += seconds); });
  }
  std::erase_if(motions, [](const auto& motion) { return motion->inSequence || !motion->Running(); });
}

}  // namespace Tweens
