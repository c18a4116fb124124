// Scrolls an image's picture sideways, round and round.
#pragma once

#include "engine/scene/component.h"

class Image;

class ImageUVAnimator : public Component {
 public:
  // The image gets a scrolling material of its own.
  explicit ImageUVAnimator(Image* imgRef);

  Image* imgRef;
  // In widths of the picture a second.
  float speed = 1;
  float shaderVal = 0;
  bool ANIMATING = false;

  void Animate();
  // The picture stays where it is.
  void Animate_Stop() { ANIMATING = false; }

 private:
  void Update() override;
};
