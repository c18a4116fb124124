// Cuts a drawing on the figure's page into trimmed layers with their thumbnails.
#pragma once

#include "bake.h"

// A place in world units from the body anchor, y up.
struct Point {
  double x = 0, y = 0;
};

struct BakedLayer {
  std::string spritePath;
  double depth = 0;
  Point centre;
};

struct BakedDrawing {
  std::vector<BakedLayer> layers;  // nearest first
  std::vector<Point> hairMask;     // the two ends of a hat's line, left first, or nothing
};

// Adds each layer of the SVG as the sprite `pathPrefix` + its id. A layer that shows nothing is left out.
BakedDrawing BakeLayers(Bake& bake, const std::string& svg, const Json& palette, double pixelsPerUnit,
                        const std::string& pathPrefix);
