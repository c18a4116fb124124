/*
 * Each Execute wraps the action in a small coroutine that waits and then runs it, and starts that
 * coroutine on a node. The component overloads first pass it through Owned, whose first parameter
 * ties the task to the component.
 */
#include "util/delay.h"

#include "engine/scene/node.h"

namespace Delay {
namespace {

// The parameters are values, so the coroutine's frame keeps the action alive through the wait.
Task AfterSeconds(Action action, float seconds) {
  co_await WaitForSeconds(seconds);
  Run(std::move(action));
}

Task AfterFrames(Action action, int frames) {
  for (; frames > 0; --frames) co_await EndOfFrame();
  Run(std::move(action));
}

Task AfterCondition(Action action, std::function<bool()> waitWhileTrue) {
  const WaitWhile condition(std::move(waitWhileTrue));
  co_await condition;
  // Puts one more frame between the condition's end and the action, even when the condition is
  // false at the first test.
  co_await NextFrame();
  Run(std::move(action));
}

// A coroutine whose first parameter is a component is that component's own.
Task Owned(const Component& /*owner*/, Task task) { co_await task; }

}  // namespace

TaskHandle Execute(Node* go, Action a, float seconds) { return go->Start(AfterSeconds(std::move(a), seconds)); }

TaskHandle Execute(Node* go, Action a, int frames) { return go->Start(AfterFrames(std::move(a), frames)); }

TaskHandle Execute(Node* go, Action a, std::function<bool()> waitWhileTrue) {
  return go->Start(AfterCondition(std::move(a), std::move(waitWhileTrue)));
}

TaskHandle Execute(const Component& owner, Action a, float seconds) {
  return owner.node->Start(Owned(owner, AfterSeconds(std::move(a), seconds)));
}

TaskHandle Execute(const Component& owner, Action a, int frames) {
  return owner.node->Start(Owned(owner, AfterFrames(std::move(a), frames)));
}

TaskHandle Execute(const Component& owner, Action a, std::function<bool()> waitWhileTrue) {
  return owner.node->Start(Owned(owner, AfterCondition(std::move(a), std::move(waitWhileTrue))));
}

}  // namespace Delay
