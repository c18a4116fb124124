// One star of the reward popup: an empty place in which the lit star bounces up in a shower of sparks.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class Image;
class Particles;

class StarFXCustom : public Component {
 public:
  // Unlit, with its centre at that offset from its parent's.
  static StarFXCustom* Build(Node* parent, Vec2 position, float side);

  std::vector<Particles*> starFX;
  Node* starOnRt = nullptr;
  Image *starNormalImg = nullptr, *star10Img = nullptr;
  // Clear at first; the popup fades and pulses it.
  Image* outlineImg = nullptr;
  std::vector<Node*> smallStars;
  std::vector<Vec2> smallStarsTargetPos;
  Node* rayRt = nullptr;

  // Chooses the star of a perfect result, or the normal one.
  void Set101010(bool perfect);
  // 0 to 2.
  void StartPlay(int starIndex);
  void StopPlay();
  void StartPlaySmallStars();
};
