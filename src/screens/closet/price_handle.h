// A knob that a finger slides sideways. It only reports where the finger wants it; its owner moves it.
#pragma once

#include <functional>

#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "ui/screen_scaling.h"

class PriceHandle : public Component, public PressHandler, public DragHandler {
 public:
  std::function<void(float x)> onDrag;

  void OnPointerDown(const PointerEvent& event) override { grabOffset_ = node->position.x - CanvasX(event); }
  void OnDrag(const PointerEvent& event) override { onDrag(CanvasX(event) + grabOffset_); }

 private:
  // Along the track as its layout runs: from the right on a mirrored screen.
  float CanvasX(const PointerEvent& event) const {
    const float x = event.position.x / Camera::Main().PixelRect().Width() * CanvasUtils::CanvasSize().x;
    return node->Parent()->Mirrored() ? -x : x;
  }

  float grabOffset_ = 0;
};
