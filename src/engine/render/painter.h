// What a graphic draws with: textured rectangles in its node's units.
#pragma once

#include "engine/render/sprite.h"
#include "engine/render/visual.h"

class DrawList;

// Texture coordinates run from the picture's top left (min) to its bottom right (max).
constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

class Painter {
 public:
  Painter(DrawList& list, const VisualState& state, const Material* material)
      : list_(list), state_(state), material_(material) {}

  const Rect& NodeRect() const { return state_.rect; }
  const Affine& ToPixels() const { return state_.toPixels; }
  // How many pixels one of the node's units covers now.
  float PixelsPerUnit() const { return state_.toPixels.yAxis.Length(); }
  // False when nothing of that rectangle can show.
  bool Shows(const Rect& rect) const { return state_.toPixels.Bounds(rect).Overlaps(state_.clip.rect); }

  // The colour is multiplied by the inherited tint, but not by the graphic's own colour.
  void Quad(Texture& texture, const Rect& rect, const Rect& uv, Color color);
  // The same through a further transform, as for a turning particle.
  void Quad(Texture& texture, const Rect& rect, const Rect& uv, Color color, const Affine& within);
  // Stretched over the rectangle, as a nine-slice when the sprite has a border. `borderScale` sizes that border.
  void Draw(const Sprite& sprite, const Rect& rect, Color color, float borderScale = 1);

 private:
  void Add(Texture& texture, const Rect& rect, const Rect& uv, Color color, const Affine& toPixels,
           float texelsPerPixel);

  DrawList& list_;
  const VisualState& state_;
  const Material* material_;
};
