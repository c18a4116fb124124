// The overlay of pulsing rings that shows while the player signs in. It takes no touches.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class Canvas;
class CanvasGroup;
class Image;

class LoadingOverlay : public Component {
 public:
  // Hidden, over all of `parent`.
  static LoadingOverlay* Build(Node* parent);

  Canvas* c = nullptr;
  CanvasGroup* cg = nullptr;
  Image* bg = nullptr;
  std::vector<Image*> circleLoadingImages;

  // Fades in or out.
  void SetVisible(bool visible);
  void ResetAnimation();
  void StartAnimate();
};
