// The surface that the game is shown on. Positions on it are pixels from its bottom left.
#pragma once

#include "engine/core/action.h"
#include "engine/render/picture.h"

namespace Screen {

Vec2 Size();
// What no notch or status bar covers.
Rect SafeArea();
// The window calls it; so may a test that has no window.
void Resize(Vec2 pixels, float topInset = 0);
extern Event<> onResized;

// Whether there is an OpenGL context.
bool CanDraw();
void SetCanDraw(bool canDraw);

// What the main camera shows now.
Picture Capture();

}  // namespace Screen
