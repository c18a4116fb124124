/*
 * Flattens the scene tree into a sorted list of graphics as one camera sees them, and paints that
 * list. Look sends a VisualState down the tree through Gather, where each node adds its own
 * transform, rectangle and depth. Render walks the result from the front and hands the filled
 * DrawList to the GL renderer. Look serves hit tests too, with drawing off.
 */
#include "engine/render/camera.h"

#include <utility>

#include "engine/core/guarded.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"

namespace {

template <class Visit>
void ForEachVisual(const Node& node, Visit visit) {
  for (const auto& component : node.Components()) {
    if (Visual* visual = component->AsVisual()) visit(*visual);
  }
}

// The state is passed by value, so what a node changes reaches its own subtree and never its
// siblings.
void Gather(const Node& node, VisualState state, std::vector<SeenGraphic>& seen) {
  if (!node.Active() || node.scale.x == 0 || node.scale.y == 0) return;
  // ToParent needs the parent's rectangle, so this comes before the next line replaces it with the
  // node's own.
  state.toPixels = state.toPixels * node.ToParent(state.rect);
  state.rect = node.RectIn(state.rect);
  state.depth += node.depth;
  // Flips rather than sets: a node turned 180 degrees under a parent turned 180 degrees faces the
  // front again.
  if (node.turn != 0 && std::cos(node.turn * kRadiansPerDegree) < 0) state.turnedAway = !state.turnedAway;

  // Each decides for itself what being disabled means: a disabled canvas hides, a disabled mask does nothing.
  ForEachVisual(node, [&](Visual& visual) { visual.Affect(state); });
  // Leaves out the whole subtree. Full transparency counts only when drawing, so an invisible
  // graphic can still take touches.
  if (!state.visible || (state.drawing && state.tint.a <= 0)) return;
  ForEachVisual(node, [&](Visual& visual) {
    Graphic* graphic = visual.AsGraphic();
    if (!graphic || !graphic->Enabled() || state.clip.rect.Empty()) return;
    // Sort gets the stored copy, so what it changes does not pass to the children.
    graphic->Sort(seen.emplace_back(SeenGraphic{graphic, state}).state);
  });
  ForEachVisual(node, [&](Visual& visual) { visual.AffectChildren(state); });
  for (const auto& child : node.Children()) {
    // The top node is not tested for this, so a camera with an off-screen node as its subject
    // still shows it.
    if (!child->offScreen) Gather(*child, state, seen);
  }
}

}  // namespace

Camera& Camera::Main() {
  static Camera main;
  return main;
}

Vec2 Camera::TargetSize() const { return target ? target->PixelSize() : Screen::Size(); }

Rect Camera::PixelRect() const { return {viewport.min * TargetSize(), viewport.max * TargetSize()}; }

Affine Camera::WorldToPixels() const {
  const Rect pixels = PixelRect();
  // Pixels per world unit: a view 1080 pixels high with a half height of 10.8 gives 1080 / 21.6 =
  // 50.
  const float k = pixels.Height() / (2 * orthographicSize);
  return {{k, 0}, {0, k}, pixels.Center() - position * k};
}

std::vector<SeenGraphic> Camera::Look(bool drawing) const {
  const Node* top = subject ? subject.Get() : Scenes::Root();
  VisualState state{.toPixels = WorldToPixels(), .clip = {PixelRect()}, .viewport = PixelRect(), .drawing = drawing};
  // The nodes above the subject are not gathered, so their transform is put in here; their tint,
  // clip and depth do not apply.
  if (const Node* parent = top->Parent()) {
    state.toPixels = state.toPixels * parent->ToWorld();
    state.rect = parent->LocalRect();
  }
  std::vector<SeenGraphic> seen;
  seen.reserve(512);
  Gather(*top, state, seen);
  // Greater depth sorts further back. Ties keep tree order, which puts children over their parent
  // and later siblings over earlier ones.
  std::ranges::stable_sort(seen, std::less(), [](const SeenGraphic& item) {
    return std::tuple(item.state.layer, item.state.order, -item.state.depth);
  });
  return seen;
}

void Camera::Render() const {
  if (!Screen::CanDraw()) return;
  DrawList list(PixelRect());
  // From the front, so that what lies under an opaque picture filling the view is not painted at all: its pictures are
  // then neither waited for nor uploaded, as with the whole game under the loading screen.
  const std::vector<SeenGraphic> seen = Look(true);
  const bool paintCovered = std::exchange(paintCoveredOnce, false);
  for (auto item = seen.rbegin(); item != seen.rend() && (paintCovered || !list.HidesAllBehind()); ++item) {
    list.BeginBehind();
    Painter painter(list, item->state, item->graphic->material.get());
    Guarded([&] { item->graphic->Draw(painter); });
  }
  GlRenderer::Draw(list, {TargetSize(), target ? target->Name(1) : 0}, clearColor, WorldToPixels().Inverse());
}
