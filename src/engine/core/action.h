// Callbacks: one optional action, and an event with any number of listeners.
#pragma once

#include <functional>
#include <vector>

using Action = std::function<void()>;

// Runs the action if there is one. It runs a copy, so the action may replace or destroy the original.
inline void Run(Action action) {
  if (action) action();
}

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  void Add(Listener listener) {
    if (listener) listeners_.push_back(std::move(listener));
  }
  // Replaces every listener by this one.
  void Set(Listener listener) {
    Clear();
    Add(std::move(listener));
  }
  void Clear() { listeners_.clear(); }
  bool Empty() const { return listeners_.empty(); }

  // A listener may change the event or destroy its owner.
  void Invoke(Args... args) const {
    for (const Listener& listener : std::vector(listeners_)) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};
