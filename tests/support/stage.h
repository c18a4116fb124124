// A fixture with one full-screen canvas, on a screen of 1080 by 1920 pixels, and a finger.
#pragma once

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

class Stage : public testing::Test {
 protected:
  Stage() {
    Screen::Resize({1080, 1920});
    canvas->Add<Canvas>(SortingLayer::Default);
    canvas->Add<CanvasScaler>();
  }
  ~Stage() override {
    Scenes::UnloadAll();
    Frame::Step();
  }

  // From canvas units around the centre.
  static Vec2 Pixel(Vec2 point) { return point + Screen::Size() / 2; }

  // One frame for each point.
  static void Touch(const std::vector<Vec2>& path, bool lift = true) {
    Input::QueuePress(Pixel(path.front()));
    for (const Vec2 point : path) {
      Input::QueueMove(Pixel(point));
      Frame::Step();
    }
    if (lift) Input::QueueRelease(Pixel(path.back()));
    Frame::Step();
  }

  Node* canvas = Scenes::Load("stage")->AddChild("canvas");
};
