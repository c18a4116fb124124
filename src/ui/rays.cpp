/*
 * Builds a picture of rays and turns it in an endless chain of small steps.
 */
#include "ui/rays.h"

#include "engine/render/content_store.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace {

constexpr float kStepDegrees = 5;

// Keeps the turning tween with the node, so that a second TurnRays can kill that one alone.
struct Turning : Component {
  TweenHandle tween;
};

}  // namespace

Node* MakeRays(Node* parent, Vec2 position, float diameter, Color tint) {
  Node* rays = parent->AddChild("rays")->Place(Anchor::Center, position, {diameter, diameter});
  rays->Add<Image>(ContentStore::Get("ui/rays"), tint);
  return rays;
}

void TurnRays(Node* rays, float secondsPerStep) {
  Turning* turning = rays->Get<Turning>() ? rays->Get<Turning>() : rays->Add<Turning>();
  turning->tween.Kill();
  rays->rotation = 0;
  // Each loop starts where the last one ended, 0 to 5 to 10, and linear easing hides the joins. At
  // 0.5 seconds a step, a full turn is 72 steps or 36 seconds.
  turning->tween =
      Tween(rays).Rotation(kStepDegrees, secondsPerStep).Ease(Ease::Linear).Loops(kForever, Loop::Incremental);
}

void StopRays(Node* rays) {
  Tween(rays).Kill();
  rays->rotation = 0;
}
