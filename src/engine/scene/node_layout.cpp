#include "engine/scene/node.h"

Node* Node::Place(Vec2 anchor, Vec2 newPosition, Vec2 newSize) {
  anchorMin = anchorMax = pivot = anchor;
  position = newPosition;
  size = newSize;
  return this;
}

Node* Node::PlaceCenter(Vec2 anchor, Vec2 newPosition, Vec2 newSize) {
  Place(anchor, newPosition, newSize);
  pivot = Anchor::Center;
  return this;
}

Node* Node::Stretch(float left, float top, float right, float bottom) {
  PlaceCenter(Anchor::BottomLeft, Vec2{left - right, bottom - top} / 2, {-left - right, -top - bottom});
  anchorMax = Anchor::TopRight;
  return this;
}

Node* Node::StretchTop(float fromTop, float height, float margin) {
  Place(Anchor::Top, {0, -fromTop}, {-2 * margin, height});
  anchorMin.x = 0;
  anchorMax.x = 1;
  return this;
}

Node* Node::StretchBottom(float fromBottom, float height, float margin) {
  StretchTop(-fromBottom, height, margin);
  anchorMin.y = anchorMax.y = pivot.y = 0;
  return this;
}

Node* Node::SetScale(float uniform) {
  scale = {uniform, uniform};
  return this;
}

Rect Node::RectIn(const Rect& parentRect) const {
  const Vec2 whole = parentRect.Size() * (anchorMax - anchorMin) + size;
  return {-pivot * whole, whole - pivot * whole};
}

Rect Node::LocalRect() const { return RectIn(anchorMin == anchorMax ? Rect{} : ParentRect()); }

Vec2 Node::AnchorPoint(const Rect& parentRect) const {
  return parentRect.min + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Vec2 Node::LocalPosition() const { return AnchorPoint(ParentRect()) + position; }

void Node::SetLocalPosition(Vec2 local) { position = local - AnchorPoint(ParentRect()); }

Vec2 Node::WorldPosition() const { return ToWorld().origin; }

void Node::SetWorldPosition(Vec2 world) {
  SetLocalPosition(parent_ ? parent_->ToWorld().Inverse().Point(world) : world);
}

Affine Node::ToParent(const Rect& parentRect) const {
  Affine transform{{scale.x, 0}, {0, scale.y}, AnchorPoint(parentRect) + position};
  // The camera is orthographic, so a turn about the vertical axis only narrows and mirrors.
  if (turn != 0) transform.xAxis.x *= std::cos(turn * kRadiansPerDegree);
  if (rotation != 0) {
    transform.xAxis = transform.xAxis.Rotated(rotation);
    transform.yAxis = transform.yAxis.Rotated(rotation);
  }
  return transform;
}

Affine Node::ToWorld() const { return parent_ ? parent_->ToWorld() * ToParent(ParentRect()) : ToParent({}); }
