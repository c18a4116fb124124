// Canvases, and the other components that act on everything below their node.
#pragma once

#include "engine/render/visual.h"

// Shows its subtree while enabled; tasks and tweens in it run either way. One made with a layer overrides the sorting:
// its subtree is drawn and hit tested at that layer and order, wherever it is in the tree, and outside any mask above.
class Canvas : public Visual {
 public:
  Canvas() = default;
  explicit Canvas(SortingLayer layer, int order = 0)
      : overrideSorting(true), sortingLayer(layer), sortingOrder(order) {}

  bool overrideSorting = false;
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
  // Its raycaster: without it, touches pass through the subtree.
  bool takesInput = true;

  void Affect(VisualState& state) const override;
};

// On a root canvas: sizes its node to the main camera's view, in canvas units.
class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution{1080, 1920};
  // 0 keeps the reference width, 1 the reference height.
  float match = 0;

  // The canvas's size under the main camera as it is now.
  Vec2 CanvasSize() const;
  // It also fits itself every frame.
  void Fit();

 private:
  void OnEnable() override { Fit(); }
  void Update() override { Fit(); }
};

class CanvasGroup : public Visual {
 public:
  float alpha = 1;
  bool blocksRaycasts = true;

  void Affect(VisualState& state) const override;
};

// Shows and hits the children only inside its node's rectangle, which must be upright. Half the shorter side as the
// radius makes a circle or a capsule.
class Mask : public Visual {
 public:
  explicit Mask(float cornerRadius = 0) : cornerRadius(cornerRadius) {}

  float cornerRadius;

  void AffectChildren(VisualState& state) const override;
};

// One side of a card: its subtree shows only while that side is turned to the player (Node::turn). The back reads the
// right way round.
class Facing : public Visual {
 public:
  enum class Side { Front, Back };
  explicit Facing(Side side) : side_(side) {}

  void Affect(VisualState& state) const override;

 private:
  Side side_;
};
