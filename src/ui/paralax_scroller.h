// Moves the layers of a wide background sideways, each deeper one more slowly.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class ParalaxScroller : public Component {
 public:
  // The widest first.
  std::vector<Node*> scrollLayers;

  // At 1 the first layer's right edge meets the canvas's.
  void SetPosition(float share);
};
