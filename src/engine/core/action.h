// Callbacks: one optional action, and an event with any number of listeners, each of which ends with its owner.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"

using Action = std::function<void()>;

// Runs the action if there is one. It runs a copy, so the action may replace or destroy the original.
inline void Run(Action action) {
  if (action) action();
}

// For a hook of one callback that outlives the object that sets it: the callback does nothing once its owner is
// destroyed, and gives a default answer, so it may capture the owner raw.
//   PlayerManager::onInventoryAccess = OwnedBy(*this, [this](Inventory3&) { badgesStale_ = true; });
template <class Callback>
auto OwnedBy(const Object& owner, Callback callback) {
  return [life = owner.Life(), callback = std::move(callback)](auto&&... args) {
    using Answer = decltype(callback(std::forward<decltype(args)>(args)...));
    if (!*life) return Answer();
    return callback(std::forward<decltype(args)>(args)...);
  };
}

// Keeps a listener on its event: it ends when this is destroyed or ended, and an event that went first does no harm.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<bool> live) : live_(std::move(live)) {}
  Subscription(Subscription&& other) noexcept : live_(std::move(other.live_)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      End();
      live_ = std::move(other.live_);
    }
    return *this;
  }
  ~Subscription() { End(); }

  void End() {
    if (live_) *live_ = false;
    live_.reset();
  }

 private:
  std::shared_ptr<bool> live_;
};

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // Calls the listener while its owner lives, and forgets it once the owner is destroyed, so the listener may
  // capture the owner raw.
  void Add(const Object& owner, Listener listener) { Keep(owner.Life(), std::move(listener)); }
  // Calls the listener for as long as the subscription is kept.
  Subscription Add(Listener listener) {
    auto live = std::make_shared<bool>(true);
    Keep(live, std::move(listener));
    return Subscription(std::move(live));
  }
  // The one action of a widget, set by what builds it and so ending with it: it replaces every listener.
  void Set(Listener listener) {
    Clear();
    if (listener) listeners_.push_back({nullptr, std::move(listener)});
  }
  void Clear() { listeners_.clear(); }
  bool Empty() const {
    return std::ranges::none_of(listeners_, [](const Entry& entry) { return entry.Live(); });
  }

  // A listener may change the event or destroy its owner; one that has ended by then is not called.
  void Invoke(Args... args) const {
    for (const Entry& entry : std::vector(listeners_)) {
      if (entry.Live()) entry.listener(args...);
    }
    Sweep();
  }

 private:
  struct Entry {
    std::shared_ptr<const bool> live;  // null for one that lasts as long as the event
    Listener listener;
    bool Live() const { return !live || *live; }
  };

  void Keep(std::shared_ptr<const bool> live, Listener listener) {
    Sweep();
    if (listener) listeners_.push_back({std::move(live), std::move(listener)});
  }
  // Whatever the ended listeners captured goes with them.
  void Sweep() const {
    std::erase_if(listeners_, [](const Entry& entry) { return !entry.Live(); });
  }

  mutable std::vector<Entry> listeners_;
};
