// Moves a content node behind its parent, the viewport: by dragging, with inertia and elastic ends, and by the mouse
// wheel. Content that is smaller than the viewport rests at its top or left. Disabled, it leaves the content alone.
#pragma once

#include "engine/core/action.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"

class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  enum class Axis { Vertical, Horizontal };

  // Builds `node` > "viewport" (masked, and taking touches) > "content" (pinned to the viewport's top or left edge and
  // as wide or high as it; give it a length).
  static ScrollView* Build(Node* node, Axis axis = Axis::Vertical);

  Axis axis = Axis::Vertical;
  Node* viewport = nullptr;
  Node* content = nullptr;
  // Raised late in each frame in which the content has moved, whoever moved it, with the normalised position.
  Event<Vec2> onValueChanged;

  // Along its axis: 1 at the top and 0 at the bottom, or 0 at the left and 1 at the right. Setting it stops any
  // movement.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  void StopMovement();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool CatchesPress() override;
  void OnWheel(float notches) override;

 private:
  void LateUpdate() override;
  void OnDisable() override;

  // How far the content is scrolled from its start, and how far it can be.
  float Offset() const;
  void SetOffset(float offset);
  float MaxOffset() const;
  float Along(Vec2 screenPosition) const;
  void Coast(float seconds);

  bool dragging_ = false;
  float grabbedAt_ = 0, velocity_ = 0, wheelLeft_ = 0, lastOffset_ = 0;
};
