#include "engine/scene/task.h"

#include <vector>

#include "engine/core/guarded.h"
#include "engine/scene/component.h"
#include "engine/scene/time.h"

// A started task and the tasks it awaits, as a stack whose top is the one to resume.
struct RunningTask : std::enable_shared_from_this<RunningTask> {
  explicit RunningTask(Task task) : root(std::move(task)) {}

  // Once it is shared, since its owner keeps it weakly.
  void Begin() {
    if (root.coroutine_) Push(root.coroutine_);
  }

  // A component's coroutine is listed with it, so that its end stops the whole stack.
  void Push(Task::Coroutine coroutine) {
    Task::promise_type& promise = coroutine.promise();
    promise.running = this;
    stack.push_back(coroutine);
    if (!promise.owned) return;
    const Component* owner = promise.owner;
    if (!owner) {
      stopped = true;
      return;
    }
    std::erase_if(owner->tasks_, [](const std::weak_ptr<RunningTask>& task) { return !TaskHandle(task).Running(); });
    owner->tasks_.push_back(weak_from_this());
  }

  void Wait(bool untilEndOfFrame, float seconds = 0, std::function<bool()> whileTrue = nullptr) {
    waiting = true;
    endOfFrame = untilEndOfFrame;
    sinceFrame = Time::FrameCount();
    // A little early, so that rounding never makes a wait of whole frames one frame longer.
    until = Time::Now() + seconds - 1e-5;
    condition = std::move(whileTrue);
  }

  void Resume() {
    waiting = false;
    condition = nullptr;
    while (!stopped && !waiting && !stack.empty()) {
      const Task::Coroutine top = stack.back();
      top.resume();
      if (top.done()) stack.pop_back();
    }
    if (!stack.empty()) return;
    stopped = true;
    if (root.coroutine_) Guarded([&] { root.await_resume(); });
  }

  bool Due() {
    if (endOfFrame || sinceFrame == Time::FrameCount() || Time::Now() < until) return false;
    if (!condition) return true;
    bool failed = true, holds = false;
    Guarded([&] {
      holds = condition();
      failed = false;
    });
    stopped |= failed;
    return !holds;
  }

  Task root;
  std::vector<Task::Coroutine> stack;
  bool stopped = false, waiting = false, endOfFrame = false;
  std::int64_t sinceFrame = 0;
  double until = 0;
  std::function<bool()> condition;
};

namespace {

// A stopped task stays here until the end of the frame, since it may be the one that is running.
auto& tasks = *new std::vector<std::shared_ptr<RunningTask>>;

}  // namespace

void Task::await_suspend(Coroutine caller) { caller.promise().running->Push(coroutine_); }

void Task::await_resume() const {
  if (coroutine_ && coroutine_.promise().error) std::rethrow_exception(coroutine_.promise().error);
}

bool TaskHandle::Running() const {
  const auto task = task_.lock();
  return task && !task->stopped;
}

void TaskHandle::Stop() const {
  if (const auto task = task_.lock()) task->stopped = true;
}

void WaitForSeconds::await_suspend(Task::Coroutine task) const { task.promise().running->Wait(false, seconds); }
void NextFrame::await_suspend(Task::Coroutine task) const { task.promise().running->Wait(false); }
void EndOfFrame::await_suspend(Task::Coroutine task) const { task.promise().running->Wait(true); }
void WaitWhile::Awaiter::await_suspend(Task::Coroutine task) const { Tasks::SuspendWhile(task, *condition); }

namespace Tasks {

TaskHandle Start(Task task, const std::function<void(TaskHandle)>& onStarted) {
  const auto running = std::make_shared<RunningTask>(std::move(task));
  running->Begin();
  tasks.push_back(running);
  onStarted(TaskHandle(running));
  running->Resume();
  return TaskHandle(running);
}

void SuspendWhile(Task::Coroutine task, std::function<bool()> condition) {
  task.promise().running->Wait(false, 0, std::move(condition));
}

void Step() {
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    RunningTask& task = *tasks[i];
    if (!task.stopped && task.Due()) task.Resume();
  }
}

void StepEndOfFrame() {
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    RunningTask& task = *tasks[i];
    if (!task.stopped && task.endOfFrame) task.Resume();
  }
  // Freed only once the list is whole again: a task's locals may start another as they go.
  std::vector<std::shared_ptr<RunningTask>> ended;
  for (auto& task : tasks) {
    if (task->stopped) ended.push_back(std::move(task));
  }
  std::erase(tasks, nullptr);
}

}  // namespace Tasks
