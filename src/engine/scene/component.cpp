/*
 * Keeps each component's live flag in step with its node and its own switch, and calls its
 * life-cycle methods as that flag changes. Components that still need a Start or a frame call sit
 * in one shared list, which Update and LateUpdate walk.
 */
#include "engine/scene/component.h"

#include <vector>

#include "engine/core/guarded.h"
#include "engine/scene/node.h"
#include "engine/scene/task.h"

namespace {

auto& listed = *new std::vector<Handle<Component>>;

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshLive();
}

void Component::RefreshLive() {
  const bool live = enabled_ && !ending_ && node->ActiveInHierarchy();
  if (live == live_) return;
  // Set before the callbacks, so a change made inside one compares with the new state.
  live_ = live;
  if (!live) return OnDisable();
  if (!listed_ && (!started_ || updates_ || lateUpdates_)) {
    listed_ = true;
    listed.emplace_back(this);
  }
  OnEnable();
}

void Component::End() {
  if (ending_) return;
  // Set first, so that RefreshLive turns it off and OnDisable comes before OnDestroy, and a nested
  // Destroy does nothing.
  ending_ = true;
  RefreshLive();
  OnDestroy();
  MarkDestroyed();
  for (const auto& task : std::exchange(tasks_, {})) TaskHandle(task).Stop();
}

void Component::Destroy() {
  if (ending_) return;
  End();
  node->Detach(this);
}

void ComponentLoop::Update() {
  // By index, so that components made by a Start get their own Start in the same frame.
  for (size_t i = 0; i < listed.size(); ++i) {
    Component* component = listed[i];
    // A component that is not live keeps its Start for later, since the flag is exchanged only
    // after that test.
    if (component && component->live_ && !std::exchange(component->started_, true)) {
      Guarded([&] { component->Start(); });
    }
  }
  for (size_t i = 0, count = listed.size(); i < count; ++i) {
    Component* component = listed[i];
    if (component && component->live_ && component->started_ && component->updates_) {
      Guarded([&] { component->Update(); });
    }
  }
}

void ComponentLoop::LateUpdate() {
  for (size_t i = 0, count = listed.size(); i < count; ++i) {
    Component* component = listed[i];
    if (component && component->live_ && component->started_ && component->lateUpdates_) {
      Guarded([&] { component->LateUpdate(); });
    }
  }
  // Entries leave the list only here, after both walks by index. Clearing the flag lets
  // RefreshLive list a component again.
  std::erase_if(listed, [](const Handle<Component>& component) {
    if (!component) return true;
    component->listed_ = component->live_ && (!component->started_ || component->updates_ || component->lateUpdates_);
    return !component->listed_;
  });
}
