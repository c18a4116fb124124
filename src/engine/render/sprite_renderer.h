// A sprite in the world, centred on its node at its native size, and sorted by its node's depth.
#pragma once

#include "engine/render/painter.h"

class SpriteRenderer : public Graphic {
 public:
  explicit SpriteRenderer(SpritePtr sprite = nullptr) : sprite(std::move(sprite)) {}

  SpritePtr sprite;
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;

  void Draw(Painter& painter) override {
    if (!sprite) return;
    const Vec2 half = sprite->size / (2 * kSpriteUnitsPerWorldUnit);
    painter.Quad(*sprite->texture, {-half, half}, kWholeTexture, color);
  }

  void Sort(VisualState& state) const override {
    state.layer = sortingLayer;
    state.order = sortingOrder;
  }
};
