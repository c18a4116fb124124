/*
 * Components that adjust the `VisualState` handed down the tree, changing visibility, input,
 * sorting, tint or clip for what lies below, while `CanvasScaler` sizes and scales its own node to
 * the camera.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"

void Canvas::Affect(VisualState& state) const {
  state.visible &= Enabled();
  // An overriding canvas can take input even where an ancestor has turned it off.
  state.takesInput = takesInput && (overrideSorting || state.takesInput);
  if (!overrideSorting) return;
  state.layer = sortingLayer;
  state.order = sortingOrder;
  state.clip = {state.viewport};
}

Vec2 CanvasScaler::CanvasSize() const {
  const Vec2 pixels = Camera::Main().PixelRect().Size();
  const Vec2 ratio = pixels / referenceResolution;
  // With `match` 0 and a 1080 wide reference, 540 by 1200 pixels give a ratio of 0.5 and a canvas
  // of 1080 by 2400.
  return pixels / (std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match));
}

void CanvasScaler::Fit() {
  const Camera& camera = Camera::Main();
  node->Place(Anchor::Center, camera.position, CanvasSize());
  node->SetScale(2 * camera.orthographicSize / node->size.y);
}

void CanvasGroup::Affect(VisualState& state) const {
  if (!Enabled()) return;
  state.tint.a *= alpha;
  state.takesInput &= blocksRaycasts;
}

void Mask::AffectChildren(VisualState& state) const {
  if (!Enabled()) return;
  const Rect pixels = state.toPixels.Bounds(state.rect);
  state.clip.rect = state.clip.rect.Intersection(pixels);
  if (cornerRadius <= 0) return;
  state.clip.roundRect = pixels;
  state.clip.radius = std::min({cornerRadius * state.toPixels.yAxis.Length(), pixels.Width() / 2, pixels.Height() / 2});
}

void Facing::Affect(VisualState& state) const {
  state.visible &= state.turnedAway == (side_ == Side::Back);
  if (!state.turnedAway) return;
  state.toPixels.xAxis = -state.toPixels.xAxis;
  // Cleared so that anything nested sees this side as facing the player.
  state.turnedAway = false;
}
