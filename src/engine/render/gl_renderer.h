// The only place that issues draw calls.
#pragma once

#include "engine/render/draw_list.h"

struct RenderTarget {
  Vec2 pixelSize;
  // 0 for the window. A texture is filled top row first, like every other picture.
  unsigned texture = 0;
};

namespace GlRenderer {

// Clears the target and draws the list. `pixelsToWorld` is for materials.
void Draw(const DrawList& list, const RenderTarget& target, Color clearColor, const Affine& pixelsToWorld);

// Waits until all that was drawn is really there.
void Finish();

// The pixels of a texture that was drawn into, still premultiplied.
void Read(const RenderTarget& target, Color32* pixels);

}  // namespace GlRenderer
