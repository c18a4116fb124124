// Fits the main camera and the main canvas to the screen. The game is laid out for 1080 by 1920 units: a narrower
// screen keeps the width and gains height, a wider one keeps the height. A desktop window can take any shape, so the
// fit follows every resize, and beyond a tablet's or a tall phone's shape the rest of the window stays empty.
#pragma once

#include "engine/ui/canvas.h"

class ScreenScaling : public Component {
 public:
  explicit ScreenScaling(CanvasScaler* mainCanvasScaler) : mainCanvasScaler(mainCanvasScaler) {}

  CanvasScaler* mainCanvasScaler;
  float defaultAspectRatio = 0.5625f;

  void Rescale();

 private:
  void Awake() override;
};

namespace CanvasUtils {

// The size of the main canvas, in its own units.
Vec2 CanvasSize();
// From the canvas's centre.
Vec2 WorldToCanvas(Vec2 world);

}  // namespace CanvasUtils

// A full-screen canvas under `scene` that keeps itself fitted, and mirrors its layout in a right-to-left language.
Canvas* MakeRootCanvas(Node* scene, std::string name, SortingLayer layer, int order = 0);
