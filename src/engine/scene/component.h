// A behaviour or a look attached to a node, with Node::Add. Its life runs:
//   Awake (inside Add), OnEnable, Start (before its first frame), Update and LateUpdate each frame, OnDisable,
//   OnDestroy.
// It is live while it is enabled and its node and all that node's ancestors are active. Its destruction stops every
// task that runs one of its own coroutines.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"

class Node;
class Visual;
struct RunningTask;

class Component : public Object {
 public:
  // The node that carries it; set before Awake.
  Node* node = nullptr;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Live() const { return live_; }

  // Removes it from its node at once.
  void Destroy();

  virtual Visual* AsVisual() { return nullptr; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A component that overrides neither drops out of the frame loop, so an override must not call these.
  virtual void Update() { updates_ = false; }
  virtual void LateUpdate() { lateUpdates_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend struct ComponentLoop;
  friend struct RunningTask;

  void RefreshLive();
  void End();

  bool enabled_ = true, live_ = false, started_ = false, ending_ = false;
  bool listed_ = false, updates_ = true, lateUpdates_ = true;
  // The tasks that run its coroutines; a coroutine may be started from a const member.
  mutable std::vector<std::weak_ptr<RunningTask>> tasks_;
};

// The frame loop's side of the life cycle.
struct ComponentLoop {
  static void Update();
  static void LateUpdate();
};
