// Runs an action later, as a task of the node `go`: it never runs once the node is deactivated or destroyed, or the
// returned handle is stopped. The action may be empty.
#pragma once

#include <functional>

#include "engine/core/action.h"
#include "engine/scene/task.h"

class Component;
class Node;

namespace Delay {

// After that much game time, and never inside the call.
TaskHandle Execute(Node* go, Action a, float seconds);

// 1 is the end of this frame and 2 the end of the next; 0 or less is at once.
TaskHandle Execute(Node* go, Action a, int frames);

// On the frame after the condition, tested now and then once a frame, is first false.
TaskHandle Execute(Node* go, Action a, std::function<bool()> waitWhileTrue);

// The same as a task of the component's own, on its node: it ends with the component too, so the action may capture
// the component raw.
TaskHandle Execute(const Component& owner, Action a, float seconds);
TaskHandle Execute(const Component& owner, Action a, int frames);
TaskHandle Execute(const Component& owner, Action a, std::function<bool()> waitWhileTrue);

}  // namespace Delay
