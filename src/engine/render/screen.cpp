/*
 * Holds the size, top inset and context flag that the rest of the engine asks for. Resize stores
 * new values before it invokes onResized, so listeners already read them.
 */
#include "engine/render/screen.h"

#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"

namespace Screen {
namespace {

Vec2 size{540, 960};
float inset = 0;
bool hasContext = false;

}  // namespace

Event<> onResized;

Vec2 Size() { return size; }

Rect SafeArea() { return {{0, 0}, {size.x, size.y - inset}}; }

void Resize(Vec2 pixels, float topInset) {
  // Sizes below one pixel and unchanged values are ignored, without an event.
  if (pixels.x < 1 || pixels.y < 1 || (pixels == size && topInset == inset)) return;
  size = pixels;
  inset = topInset;
  onResized.Invoke();
}

bool CanDraw() { return hasContext; }

void SetCanDraw(bool canDraw) { hasContext = canDraw; }

Picture Capture() {
  Picture picture(static_cast<int>(size.x), static_cast<int>(size.y), {0, 0, 0, 255});
  if (!hasContext) return picture;
  // A copy, so that the main camera keeps its own target.
  Camera camera = Camera::Main();
  camera.target = Texture::Blank(picture.width, picture.height);
  camera.Render();
  GlRenderer::Read({size, camera.target->Name(1)}, picture.pixels.data());
  return picture;
}

}  // namespace Screen
