// The home menu's frames and sparkles, which the screens that fill its popups and banners draw as well.
#pragma once

#include <initializer_list>

#include "engine/core/math.h"

class Node;

namespace MenuLayout {

// Draws `card` as a white frame, and returns the rounded window in it.
Node* FramedWindow(Node* card);

struct Sparkle {
  Vec2 position;
  float size;
};
// They twinkle, placed from the centre of `parent`.
void AddSparkles(Node* parent, std::initializer_list<Sparkle> sparkles);

}  // namespace MenuLayout
