// Where a picture is clear, opaque or of one colour. On a software renderer every textured pixel costs, so the painter
// leaves out what cannot show. All is in texture coordinates and allows for filtering.
#pragma once

#include "engine/core/math.h"
#include "engine/render/picture.h"

struct TextureShape {
  // From top to bottom; outside them it is clear.
  std::vector<Rect> bands;
  // Large rectangles around its centre, or empty ones.
  Rect opaque, plain;
  Color32 plainColor;

  static TextureShape Of(const Picture& premultiplied);
};
