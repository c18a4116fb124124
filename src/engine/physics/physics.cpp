/*
 * Steps a Box2D world at a fixed rate and copies the results onto nodes. Body2D makes its b2Body
 * in OnEnable, converting from node units to metres, and destroys it in OnDisable.
 * Physics2D::Update runs the steps that are due, moves the nodes of dynamic bodies, then reports
 * the contacts gathered on the way. The user data of each such b2Body is a raw pointer to its
 * Body2D, which must therefore live at least as long.
 */
#include "engine/physics/physics.h"

#include <box2d/box2d.h>

#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace {

constexpr float kStepSeconds = 1 / 240.0f;

Body2D* OwnerOf(b2Body* body) { return reinterpret_cast<Body2D*>(body->GetUserData().pointer); }

void Tell(Body2D* body, Body2D* other) {
  if (!body) return;
  std::vector<CollisionHandler*> handlers;
  for (const auto& component : body->node->Components()) {
    auto* handler = dynamic_cast<CollisionHandler*>(component.get());
    if (handler && component->Live()) handlers.push_back(handler);
  }
  for (CollisionHandler* handler : handlers) handler->OnCollisionEnter2D(other);
}

}  // namespace

struct Physics2D::World : b2ContactListener {
  explicit World(Vec2 gravity) : world({gravity.x, gravity.y}) {
    world.SetContactListener(this);
    const b2BodyDef fixed;
    anchor = world.CreateBody(&fixed);
  }

  // The world is locked during a step, so handlers hear afterwards.
  void BeginContact(b2Contact* contact) override {
    contacts.emplace_back(OwnerOf(contact->GetFixtureA()->GetBody()), OwnerOf(contact->GetFixtureB()->GetBody()));
  }

  b2World world;
  // What rails are fastened to.
  b2Body* anchor;
  std::vector<std::pair<Handle<Body2D>, Handle<Body2D>>> contacts;
};

Physics2D::Physics2D(float unitsPerMeter, Vec2 gravity)
    : unitsPerMeter_(unitsPerMeter), world_(std::make_unique<World>(gravity)) {}

Physics2D::~Physics2D() = default;

void Physics2D::Update() {
  // Rounds to the nearest step and carries the rest over, which may be negative. Two frames of
  // 4.32 steps' time run 4 steps, leaving 0.32, and then 5, leaving -0.36.
  for (dueSeconds_ += Time::Delta(); dueSeconds_ > kStepSeconds / 2; dueSeconds_ -= kStepSeconds) {
    world_->world.Step(kStepSeconds, 8, 3);
  }
  for (b2Body* body = world_->world.GetBodyList(); body; body = body->GetNext()) {
    // This also passes over the anchor, a static body with no owner.
    if (body->GetType() != b2_dynamicBody) continue;
    Node* moved = OwnerOf(body)->node;
    moved->SetLocalPosition(Vec2{body->GetPosition().x, body->GetPosition().y} * unitsPerMeter_);
    moved->rotation = body->GetAngle() / kRadiansPerDegree;
  }
  // Told only after the walk over the bodies, so handlers may enable or disable bodies here.
  for (const auto& [first, second] : std::exchange(world_->contacts, {})) {
    Tell(first, second);
    Tell(second, first);
  }
}

void Body2D::OnEnable() {
  physics_ = node->GetInParents<Physics2D>();
  // Without a Physics2D above, body_ stays null and impulses do nothing.
  if (!physics_) return;
  const Vec2 at = node->LocalPosition() / physics_->unitsPerMeter_;
  const Vec2 size = settings_.size / physics_->unitsPerMeter_;
  b2BodyDef definition;
  definition.type = settings_.dynamic ? b2_dynamicBody : b2_staticBody;
  definition.position = {at.x, at.y};
  definition.angle = node->rotation * kRadiansPerDegree;
  definition.angularDamping = settings_.angularDamping;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = physics_->world_->world.CreateBody(&definition);

  b2PolygonShape box;
  // Box2D takes half the width and height.
  box.SetAsBox(size.x / 2, size.y / 2);
  b2FixtureDef fixture;
  fixture.shape = &box;
  // Box2D works out mass as density times area. For 3 kilograms in a box of 2 by 3 metres the
  // density is 0.5, and 0.5 * 6 gives the 3 back.
  fixture.density = settings_.massKilograms / (size.x * size.y);
  fixture.restitution = settings_.restitution;
  fixture.friction = settings_.friction;
  body_->CreateFixture(&fixture);

  if (!settings_.onVerticalRail) return;
  b2WheelJointDef rail;
  // A wheel joint keeps the body's centre on the axis, here vertical, and leaves it free to slide
  // along it and turn.
  rail.Initialize(physics_->world_->anchor, body_, body_->GetPosition(), {0, 1});
  physics_->world_->world.CreateJoint(&rail);
}

void Body2D::OnDisable() {
  // Box2D destroys the body's fixtures and its rail joint along with it.
  if (body_ && physics_) physics_->world_->world.DestroyBody(body_);
  body_ = nullptr;
}

void Body2D::AddRelativeImpulse(Vec2 impulse) {
  // GetWorldVector turns the impulse by the body's angle; true wakes a sleeping body.
  if (body_ && physics_) body_->ApplyLinearImpulseToCenter(body_->GetWorldVector({impulse.x, impulse.y}), true);
}
