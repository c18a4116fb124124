/*
 * Works out the camera's viewport, the canvas's reference size and the world's scale together, on
 * Awake and on each resize. CanvasSize reads the canvas back from the camera, so it depends on
 * Rescale having run.
 */
#include "ui/screen_scaling.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace {

constexpr Vec2 kReferenceUnits{1080, 1920};
// 1920 / 21.6, about 88.9: an orthographic size of 10.8 shows the 1920 reference units.
constexpr float kCanvasUnitsPerWorldUnit = kReferenceUnits.y / (2 * 10.8f);
constexpr float kNarrowestAspect = 0.42f, kWidestAspect = 0.75f;

}  // namespace

void ScreenScaling::Awake() {
  Rescale();
  Screen::onResized.Add(*this, [this] { Rescale(); });
}

void ScreenScaling::Rescale() {
  const float belowNotch = Screen::SafeArea().max.y / Screen::Size().y;
  const float aspect = Screen::Size().x / Screen::SafeArea().max.y;
  // Shares of the screen, halved. A 1920 by 1080 window without a notch has an aspect of 1.78, so
  // the width is cut to 0.75 / 1.78 = 0.42 of it, or 810 pixels, and the height stays whole.
  const Vec2 half =
      Vec2{std::min(1.0f, kWidestAspect / aspect), std::min(1.0f, aspect / kNarrowestAspect) * belowNotch} / 2;
  const Vec2 middle{0.5f, belowNotch / 2};

  Camera& camera = Camera::Main();
  camera.viewport = {middle - half, middle + half};
  // With 0.95 of the screen below the notch the height becomes about 2021, so that this 0.95 still
  // holds 1920.
  mainCanvasScaler->referenceResolution = {kReferenceUnits.x, kReferenceUnits.y / belowNotch};
  mainCanvasScaler->match = camera.Aspect() < defaultAspectRatio ? 0 : 1;
  // The world keeps its scale against the canvas, or gowns would leave a tall screen.
  camera.orthographicSize = mainCanvasScaler->CanvasSize().y / (2 * kCanvasUnitsPerWorldUnit);
  mainCanvasScaler->Fit();
}

namespace CanvasUtils {

Vec2 CanvasSize() {
  const Camera& camera = Camera::Main();
  return WorldToCanvas(Vec2{camera.Aspect(), 1} * (2 * camera.orthographicSize));
}

Vec2 WorldToCanvas(Vec2 world) { return world * kCanvasUnitsPerWorldUnit; }

}  // namespace CanvasUtils

Canvas* MakeRootCanvas(Node* scene, std::string name, SortingLayer layer, int order) {
  Node* node = scene->AddChild(std::move(name))->SetDirection(Direction::Reading);
  node->Add<ScreenScaling>(node->Add<CanvasScaler>());
  return node->Add<Canvas>(layer, order);
}
