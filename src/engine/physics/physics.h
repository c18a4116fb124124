// Rigid boxes under gravity, by Box2D. A Physics2D on a node simulates the Body2D on that node's children, in its
// units.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class b2Body;
class Body2D;

// Every live one on a body's node hears when that body begins to touch another.
class CollisionHandler {
 public:
  virtual void OnCollisionEnter2D(Body2D* other) = 0;

 protected:
  ~CollisionHandler() = default;
};

class Physics2D : public Component {
 public:
  // Gravity is in metres a second squared.
  Physics2D(float unitsPerMeter, Vec2 gravity);
  ~Physics2D() override;

 private:
  friend class Body2D;
  struct World;

  void Update() override;

  float unitsPerMeter_, dueSeconds_ = 0;
  std::unique_ptr<World> world_;
};

struct BodySettings {
  bool dynamic = false;
  // The box, centred on the node's pivot.
  Vec2 size;
  float massKilograms = 1;
  float restitution = 0;
  float friction = 0.6f;
  float angularDamping = 0;
  // Its centre only rises and falls; it still turns.
  bool onVerticalRail = false;
};

// Simulated while live. Each time it becomes live it starts at rest where its node is, and from then on moves the node.
class Body2D : public Component {
 public:
  explicit Body2D(BodySettings settings) : settings_(settings) {}

  // In kilogram metres a second, along the body's own axes.
  void AddRelativeImpulse(Vec2 impulse);

 private:
  friend class Physics2D;

  void OnEnable() override;
  void OnDisable() override;

  BodySettings settings_;
  Handle<Physics2D> physics_;
  b2Body* body_ = nullptr;
};
