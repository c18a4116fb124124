// Work that spans frames, written as a coroutine that returns Task and started with Node::Start. A task may await
// another task, a tween, or one of the four waits below. It ends with its node, and for good when the node is
// deactivated. A component's own coroutine also ends with the component, wherever it was started, and so does every
// task that awaits it. An error that it does not catch is logged and ends it.
//
// GCC 12 destroys a capture twice when a capturing lambda is written inside a co_await expression: give the lambda or
// the wait a name first. Never make a capturing lambda a coroutine, and take a coroutine's arguments by value.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/scene/object.h"

class Component;
struct RunningTask;

class [[nodiscard]] Task {
 public:
  struct promise_type {
    RunningTask* running = nullptr;
    std::exception_ptr error;
    // The component whose member the coroutine is, or that it takes first.
    Handle<const Component> owner;
    bool owned = false;

    promise_type() = default;
    // Given the coroutine's object and parameters. GCC 12 passes over a constrained constructor here, so the test is
    // inside.
    template <class First, class... Rest>
    explicit promise_type(First& first, Rest&... /*rest*/) {
      if constexpr (std::is_base_of_v<Component, std::remove_cvref_t<First>>) {
        owner = Handle<const Component>(&first);
        owned = true;
      }
    }

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Coroutine = std::coroutine_handle<promise_type>;

  Task() = default;
  Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
  Task& operator=(Task&& other) noexcept {
    std::swap(coroutine_, other.coroutine_);
    return *this;
  }
  ~Task() {
    if (coroutine_) coroutine_.destroy();
  }

  bool await_ready() const { return !coroutine_; }
  void await_suspend(Coroutine caller);
  void await_resume() const;

 private:
  friend struct RunningTask;
  explicit Task(Coroutine coroutine) : coroutine_(coroutine) {}
  Coroutine coroutine_;
};

// Refers to a started task. Stopping one that has ended, or from inside itself, is safe.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<RunningTask> task) : task_(std::move(task)) {}

  bool Running() const;
  void Stop() const;

 private:
  std::weak_ptr<RunningTask> task_;
};

struct FrameWait {
  bool await_ready() const { return false; }
  void await_resume() const {}
};

// Game time. Even 0 seconds waits for a later frame.
struct WaitForSeconds : FrameWait {
  explicit WaitForSeconds(float seconds) : seconds(seconds) {}
  void await_suspend(Task::Coroutine task) const;
  float seconds;
};

struct NextFrame : FrameWait {
  void await_suspend(Task::Coroutine task) const;
};

// After this frame is drawn; when already there, after the next.
struct EndOfFrame : FrameWait {
  void await_suspend(Task::Coroutine task) const;
};

// Tests the condition at once and then once a frame. Only a named one can be awaited:
//   WaitWhile loading([this] { return busy; });
//   co_await loading;
class WaitWhile {
 public:
  explicit WaitWhile(std::function<bool()> condition) : condition_(std::move(condition)) {}

  struct Awaiter {
    const std::function<bool()>* condition;
    bool await_ready() const { return !(*condition)(); }
    void await_suspend(Task::Coroutine task) const;
    void await_resume() const {}
  };
  Awaiter operator co_await() const& { return {&condition_}; }
  Awaiter operator co_await() const&& = delete;

 private:
  std::function<bool()> condition_;
};

// For the engine itself: nodes start tasks and the frame loop steps them.
namespace Tasks {

// `onStarted` gets the handle before the task's first line runs.
TaskHandle Start(Task task, const std::function<void(TaskHandle)>& onStarted);
void SuspendWhile(Task::Coroutine task, std::function<bool()> condition);
void Step();
void StepEndOfFrame();

}  // namespace Tasks
