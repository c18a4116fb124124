// A texture with a size of its own, whatever its number of pixels.
#pragma once

#include "engine/render/texture.h"

// A sprite's native size is in canvas units; in the world, this many of them make one unit.
constexpr float kSpriteUnitsPerWorldUnit = 100;

struct Sprite {
  struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Border&) const = default;
  };

  TexturePtr texture;
  Vec2 size;
  // The edges of a nine-slice, which do not stretch.
  Border border;
  // Of a layer of the figure: its centre, in world units from the body anchor.
  Vec2 offset;
};

using SpritePtr = std::shared_ptr<const Sprite>;

// The whole texture, one unit to a pixel.
inline SpritePtr SpriteOf(TexturePtr texture) {
  const Vec2 size = texture->PixelSize();
  return std::make_shared<Sprite>(Sprite{std::move(texture), size});
}
