// An orthographic view of the scene tree. The main camera fills the window every frame; any other is rendered on demand
// into a texture.
#pragma once

#include "engine/render/texture.h"
#include "engine/render/visual.h"

class Node;

// A graphic as a camera sees it.
struct SeenGraphic {
  Graphic* graphic;
  VisualState state;
};

class Camera {
 public:
  static Camera& Main();

  Vec2 position;
  // Half the height of the view, in world units.
  float orthographicSize = 10.8f;
  // The part of the target that it draws in, as fractions. All of the target is cleared.
  Rect viewport{{0, 0}, {1, 1}};
  Color clearColor = kBlack;
  // Null for the window; see Texture::Blank.
  TexturePtr target;
  // When set, only this node and what is below it; see Node::offScreen.
  Handle<Node> subject;
  // When set, the next Render paints what is covered all the same, so that its pictures are ready before it shows.
  mutable bool paintCoveredOnce = false;

  Rect PixelRect() const;
  float Aspect() const { return PixelRect().Width() / PixelRect().Height(); }
  Affine WorldToPixels() const;
  Vec2 WorldToScreen(Vec2 world) const { return WorldToPixels().Point(world); }
  Vec2 ScreenToWorld(Vec2 pixel) const { return WorldToPixels().Inverse().Point(pixel); }
  // 0 to 1 across the viewport.
  Vec2 ScreenToViewport(Vec2 pixel) const { return (pixel - PixelRect().min) / PixelRect().Size(); }

  // Back to front. `drawing` is false for hit tests.
  std::vector<SeenGraphic> Look(bool drawing) const;
  // Leaves out what lies under an opaque picture that fills the view.
  void Render() const;

 private:
  Vec2 TargetSize() const;
};
