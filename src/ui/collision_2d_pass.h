// Passes the collisions of its node's body on to components elsewhere in the scene.
#pragma once

#include <vector>

#include "engine/physics/physics.h"

class Collision2DPass : public Component, public CollisionHandler {
 public:
  // Each is a CollisionHandler; they hear in this order.
  std::vector<Handle<Component>> scripts;

  void OnCollisionEnter2D(Body2D* other) override {
    for (const Handle<Component>& script : std::vector(scripts))
      if (auto* handler = dynamic_cast<CollisionHandler*>(script.Get())) handler->OnCollisionEnter2D(other);
  }
};
