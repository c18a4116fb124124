// Components that take part in drawing and hit testing: graphics, and what changes the graphics below it in the tree.
#pragma once

#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

// Back to front. Within a layer, a higher order is in front; then world sprites go by depth, the rest by tree order.
enum class SortingLayer { Backdrop, Default, Character, Game, Menu, Popup, CaseOpening, AdLoader, Overlay };

// What masks leave visible, in the target's pixels: a rectangle, and the innermost mask with round corners.
struct Clip {
  Rect rect;
  Rect roundRect;
  float radius = 0;

  bool operator==(const Clip&) const = default;
};

// What a node inherits from its ancestors on the way to the screen.
struct VisualState {
  Affine toPixels;  // from the node's units to the target's pixels, y up
  Rect rect;        // the node's rectangle
  Color tint;
  Clip clip;
  Rect viewport;
  SortingLayer layer = SortingLayer::Default;
  int order = 0;
  float depth = 0;
  bool visible = true;
  bool takesInput = false;
  bool turnedAway = false;
  bool drawing = false;  // false while hit testing
};

class Graphic;
class Painter;

class Visual : public Component {
 public:
  Visual* AsVisual() final { return this; }
  virtual Graphic* AsGraphic() { return nullptr; }

  // Changes the state of its own node and of all below it.
  virtual void Affect(VisualState&) const {}
  // Changes it for the children only.
  virtual void AffectChildren(VisualState&) const {}
};

class Graphic : public Visual {
 public:
  Color color;
  MaterialPtr material;
  // Whether it stops a touch. The touch then goes to the nearest handler at or above its node.
  bool raycastTarget = false;

  Graphic* AsGraphic() final { return this; }

  virtual void Draw(Painter& painter) = 0;
  // The point is in the node's units.
  virtual bool Hits(Vec2 point, const Rect& rect) const { return rect.Contains(point); }
  // Where it sorts, when that is not simply its place in the tree.
  virtual void Sort(VisualState& state) const { state.depth = 0; }
};
