/*
 * Builds tweens from a getter and a setter. Property wraps the two into what a Motion calls once
 * its delay is over; Field supplies them for a plain member, LocalAxis for one axis of the local
 * position. Nothing is read or written while the tween is being made, so it starts from the value
 * found when it begins.
 */
#include "engine/tween/tween.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace {

template <class T, class Get, class Set>
Motion Property(Object* target, T to, float seconds, Get get, Set set) {
  return Motion(target, seconds, [=](bool relative) {
    const T from = get();
    const T end = relative ? from + to : to;
    // Lands on the exact end, free of rounding. Other shares may lie outside 0 to 1, from an
    // overshooting ease or incremental loops, so Lerp must not clamp.
    return [=](float along) { set(along == 1 ? end : Lerp(from, end, along)); };
  });
}

// `field` points into the target, and a tween never outlives its target.
template <class T>
Motion Field(Object* target, T* field, T to, float seconds) {
  return Property(
      target, to, seconds, [=] { return *field; }, [=](T value) { *field = value; });
}

// Shifts the anchored position by what the local one still lacks: local 40, anchored 10 and a
// value of 50 give anchored 20. The other axis is untouched and can have its own tween.
Motion LocalAxis(Node* node, float Vec2::*axis, float to, float seconds) {
  return Property(
      node, to, seconds, [=] { return node->LocalPosition().*axis; },
      [=](float value) { node->position.*axis += value - node->LocalPosition().*axis; });
}

}  // namespace

Motion ObjectTweens::Value(float from, float to, float seconds, std::function<void(float)> set) const {
  return Property(
      target_, to, seconds, [=] { return from; }, std::move(set));
}

NodeTweens::NodeTweens(Node* node) : ObjectTweens(node), node_(node) {}

// Writes both axes in each step, so it does not combine with an X or Y tween of the same node.
Motion NodeTweens::Position(Vec2 to, float seconds) const { return Field(node_, &node_->position, to, seconds); }
Motion NodeTweens::X(float to, float seconds) const { return Field(node_, &node_->position.x, to, seconds); }
Motion NodeTweens::Y(float to, float seconds) const { return Field(node_, &node_->position.y, to, seconds); }
Motion NodeTweens::LocalX(float to, float seconds) const { return LocalAxis(node_, &Vec2::x, to, seconds); }
Motion NodeTweens::LocalY(float to, float seconds) const { return LocalAxis(node_, &Vec2::y, to, seconds); }
Motion NodeTweens::Scale(float to, float seconds) const { return Scale({to, to}, seconds); }
Motion NodeTweens::Scale(Vec2 to, float seconds) const { return Field(node_, &node_->scale, to, seconds); }
Motion NodeTweens::ScaleY(float to, float seconds) const { return Field(node_, &node_->scale.y, to, seconds); }
Motion NodeTweens::Rotation(float to, float seconds) const { return Field(node_, &node_->rotation, to, seconds); }
Motion NodeTweens::Turn(float to, float seconds) const { return Field(node_, &node_->turn, to, seconds); }
Motion NodeTweens::Width(float to, float seconds) const { return Field(node_, &node_->size.x, to, seconds); }
Motion NodeTweens::Height(float to, float seconds) const { return Field(node_, &node_->size.y, to, seconds); }

Motion NodeTweens::LocalPosition(Vec2 to, float seconds) const {
  // Captures the node itself, since this object is usually a temporary, gone before the tween
  // runs.
  return Property(
      node_, to, seconds, [node = node_] { return node->LocalPosition(); },
      [node = node_](Vec2 value) { node->SetLocalPosition(value); });
}

Motion NodeTweens::WorldPosition(Vec2 to, float seconds) const {
  return Property(
      node_, to, seconds, [node = node_] { return node->WorldPosition(); },
      [node = node_](Vec2 value) { node->SetWorldPosition(value); });
}

Motion NodeTweens::PunchScale(Vec2 punch, float seconds, int vibrato, float elasticity) const {
  const float swings = std::max(2.0f, std::floor(vibrato * seconds));
  // The end is rest plus punch and the curve gives the share of the punch, so its 0 at t = 1
  // brings the scale back to rest.
  return Scale(punch, seconds).Relative().Ease([=](float t) {
    // A vibrato of 10 over 0.5 seconds makes 5 swings. The first peaks near t = 0.1 at 0.9 / 0.9,
    // the full punch, and later ones fade.
    const float swing = std::sin(t * swings * kPi) * (1 - t) / (1 - 0.5f / swings);
    return swing < 0 ? swing * elasticity : swing;
  });
}

GraphicTweens::GraphicTweens(Graphic* graphic) : ObjectTweens(graphic), graphic_(graphic) {}

// Written ::Color because inside the class Color names this method. Alpha changes along with the
// rest.
Motion GraphicTweens::Color(::Color to, float seconds) const { return Field(graphic_, &graphic_->color, to, seconds); }
Motion GraphicTweens::Alpha(float to, float seconds) const { return Field(graphic_, &graphic_->color.a, to, seconds); }

GroupTweens::GroupTweens(CanvasGroup* group) : ObjectTweens(group), group_(group) {}

Motion GroupTweens::Alpha(float to, float seconds) const { return Field(group_, &group_->alpha, to, seconds); }
