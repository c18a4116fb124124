/*
 * Works out where a node's rectangle lies in its own, its parent's and the world's space, and
 * mirrors the layout for right-to-left reading. Positions are stored unmirrored: the mirror image
 * is made on the way out, in ShownPosition and ToParent, and undone on the way in, in
 * SetWorldPosition. World transforms are built anew by walking up the parents, while each node
 * caches whether it mirrors, checked against one shared stamp.
 */
#include "engine/scene/node.h"

#include "engine/text/localization.h"

namespace {

// Bumped by whatever may change which nodes are mirrored; 0 is never current.
std::uint32_t layoutStamp = 1;

// Notices a change of reading direction when next asked, so a language change needs no call to
// MarkLayoutChanged.
std::uint32_t CurrentStamp() {
  static bool rightToLeft = false;
  if (Localization::IsRightToLeft() != rightToLeft) {
    rightToLeft = !rightToLeft;
    ++layoutStamp;
  }
  return layoutStamp;
}

// The mirror image of a child's pivot about the middle of its parent, such that the child's rectangle lands on the
// mirror image of where it was; `childEdges` is the sum of its rectangle's left and right, scaled, about the pivot.
float MirrorX(float x, const Rect& parentRect, float childEdges) {
  // In a parent from 0 to 100, a child at 20 whose rectangle runs from 0 to 30 about its pivot
  // covers 20 to 50. It moves to 0 + 100 - 20 - 30 = 50 and covers 50 to 80.
  return parentRect.min.x + parentRect.max.x - x - childEdges;
}

}  // namespace

void Node::MarkLayoutChanged() { ++layoutStamp; }

Node* Node::SetDirection(Direction direction) {
  direction_ = direction;
  MarkLayoutChanged();
  return this;
}

// Tells whether this node's children are mirrored; its own place follows its parent's answer. A
// node that inherits and has no parent is not mirrored.
bool Node::Mirrored() const {
  const std::uint32_t stamp = CurrentStamp();
  if (mirroredStamp_ != stamp) {
    switch (direction_) {
      case Direction::Inherit:
        mirrored_ = parent_ && parent_->Mirrored();
        break;
      case Direction::Reading:
        mirrored_ = Localization::IsRightToLeft();
        break;
      case Direction::LeftToRight:
        mirrored_ = false;
        break;
    }
    mirroredStamp_ = stamp;
  }
  return mirrored_;
}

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
  // In a parent 200 wide, a left of 10 and a right of 30 give a position of -10 and a size of -40:
  // 160 wide about 90, so from 10 to 170.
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
  // StretchTop negates the distance again, so the position ends up above the bottom edge.
  StretchTop(-fromBottom, height, margin);
  anchorMin.y = anchorMax.y = pivot.y = 0;
  return this;
}

Node* Node::SetScale(float uniform) {
  scale = {uniform, uniform};
  return this;
}

Rect Node::RectIn(const Rect& parentRect) const {
  // The size adds to the span between the anchors, so it is the whole size when they coincide and
  // usually negative when they stretch. The result is relative to the pivot and unscaled.
  const Vec2 whole = parentRect.Size() * (anchorMax - anchorMin) + size;
  return {-pivot * whole, whole - pivot * whole};
}

// Anchors that coincide multiply the parent's size by zero, so its rectangle need not be worked
// out.
Rect Node::LocalRect() const { return RectIn(anchorMin == anchorMax ? Rect{} : ParentRect()); }

Vec2 Node::AnchorPoint(const Rect& parentRect) const {
  return parentRect.min + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Vec2 Node::LocalPosition() const { return AnchorPoint(ParentRect()) + position; }

void Node::SetLocalPosition(Vec2 local) { position = local - AnchorPoint(ParentRect()); }

float Node::EdgesAcross(const Rect& parentRect) const {
  const Rect own = RectIn(parentRect);
  return (own.min.x + own.max.x) * scale.x;
}

Vec2 Node::ShownPosition(const Rect& parentRect) const {
  Vec2 shown = AnchorPoint(parentRect) + position;
  if (parent_ && parent_->Mirrored()) shown.x = MirrorX(shown.x, parentRect, EdgesAcross(parentRect));
  return shown;
}

Vec2 Node::WorldPosition() const { return ToWorld().origin; }

void Node::SetWorldPosition(Vec2 world) {
  if (!parent_) return SetLocalPosition(world);
  Vec2 local = parent_->ToWorld().Inverse().Point(world);
  // Mirroring is its own undoing.
  if (parent_->Mirrored()) local.x = MirrorX(local.x, ParentRect(), EdgesAcross(ParentRect()));
  SetLocalPosition(local);
}

Affine Node::ToParent(const Rect& parentRect) const {
  const bool mirrored = parent_ && parent_->Mirrored();
  Affine transform{{scale.x, 0}, {0, scale.y}, ShownPosition(parentRect)};
  // The camera is orthographic, so a turn about the vertical axis only narrows and mirrors.
  if (turn != 0) transform.xAxis.x *= std::cos(turn * kRadiansPerDegree);
  if (rotation != 0) {
    // In a mirror image a turn runs the other way.
    const float degrees = mirrored ? -rotation : rotation;
    transform.xAxis = transform.xAxis.Rotated(degrees);
    transform.yAxis = transform.yAxis.Rotated(degrees);
  }
  // Flips the content about the middle of its own rectangle, which stays in place: from -10 to 30,
  // x becomes 20 - x. As the right-hand factor it acts before scale and rotation.
  if (mirrored && flipsWhenMirrored) {
    const Rect own = RectIn(parentRect);
    transform = transform * Affine{{-1, 0}, {0, 1}, {own.min.x + own.max.x, 0}};
  }
  return transform;
}

Affine Node::ToWorld() const { return parent_ ? parent_->ToWorld() * ToParent(ParentRect()) : ToParent({}); }
