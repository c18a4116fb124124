// Glyphs as white pictures in a few shared textures, each drawn once at the size it has on screen.
#pragma once

#include <cstdint>

#include "engine/render/texture.h"
#include "engine/text/text_style.h"

namespace GlyphAtlas {

struct Entry {
  Texture* page = nullptr;  // null for a blank; good for this frame
  Rect uv;
  Rect box;  // around the pen, in multiples of the text size
};

// `outlinePixels` above 0 gives the glyph's outline, to draw behind it. Sizes are rounded, so near ones share a
// picture.
Entry Get(Font font, std::uint32_t glyph, float sizePixels, float outlinePixels);

}  // namespace GlyphAtlas
