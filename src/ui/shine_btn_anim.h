// A band of light that sweeps over a picture, with a small pulse near the end of the sweep.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "engine/tween/motion.h"

class Image;

class ShineBtnAnim : public Component {
 public:
  // On the image's node, at rest. The image gets a shine material of its own.
  static ShineBtnAnim* Build(Image* image, Node* pulse = nullptr);

  Image* mainShineImg = nullptr;
  Node* pulseScaleTransform = nullptr;
  MaterialPtr mainShineMat;
  float shinePosition = 0;
  // Starts whenever it becomes live; one that is live already needs StartAnimation.
  bool autoStart = false;
  bool playOnce = true;
  // A sweep takes twice this many seconds.
  float speedMod = 1;
  float delayBetweenAnimations = 1.1f;

  void StartAnimation();
  void StopAnimation();

 private:
  void OnEnable() override;
  void OnDisable() override { StopAnimation(); }
  Task Sweep();
  void SetShine(float position);

  TaskHandle loop_;
  TweenHandle pulse_;
};
