// The full-screen fade behind which screens are switched. It swallows every touch from a Show to the end of a Hide.
#pragma once

#include "engine/core/action.h"
#include "engine/scene/component.h"

class Canvas;
class Image;

class ScreenFade : public Component {
 public:
  // Clear and off, over all of `parent`.
  static ScreenFade* Build(Node* parent);

  Canvas* c = nullptr;
  Image* i = nullptr;
  float showTime = 0.3f, hideTime = 0.3f;

  // Each cuts the other short, whose callback then never runs.
  void Show(Action a = nullptr, bool instant = false);
  void Hide(Action a = nullptr, bool instant = false);
};
