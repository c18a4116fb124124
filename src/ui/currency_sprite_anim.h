// A ring of coins or gems that pops out at a point and flies into the top bar's counter.
#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class CurrencySpriteAnim : public Component {
 public:
  // Entry 0 serves gems and entry 1 coins. Until they are built, the operations do nothing.
  static inline std::array<Handle<CurrencySpriteAnim>, 2> inst;

  // Builds both, under a node that fills the main canvas.
  static void Build(Node* parent, Node* gemsTarget, Node* coinsTarget);

  CurrencySpriteAnim(SpritePtr sprite, Node* target) : sprite_(std::move(sprite)), target_(target) {}

  // From the pointer.
  static void ShowCoinsAnim(int count = 16);
  static void ShowGemsAnim(int count = 16);
  // From a position measured from the canvas's centre.
  static void ShowCoinsAnim(Vec2 position, float radius, int count);
  static void ShowGemsAnim(Vec2 position, float radius, int count);

  // The pool, which only grows.
  std::vector<Node*> imagesRt;

 private:
  void Burst(Vec2 start, float radius, int count);
  void PulseTarget(int count);

  SpritePtr sprite_;
  Node* target_;
};

// Where the pointer is on the main canvas, from its centre.
Vec2 PointerOnCanvas();
