/*
 * Draws the card frame with its masked window, and sparkles that pulse without end.
 */
#include "screens/shared/frames.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "ui/skin.h"

Node* MenuLayout::FramedWindow(Node* card) {
  Skin::Ground(card, "ui/card");
  Node* window = card->AddChild("window")->Stretch(12, 10, 12, 16);
  window->Add<Mask>(26);
  return window;
}

// Each shrinks to 0.45 of its size and back. Size 56 takes 0.5 + 56 / 70 = 1.3 seconds each way,
// size 32 about 0.96.
void MenuLayout::AddSparkles(Node* parent, std::initializer_list<Sparkle> sparkles) {
  for (const auto& [position, size] : sparkles) {
    Node* sparkle = Skin::Picture(parent, "ui/sparkle")->node->Place(Anchor::Center, position, {size, size});
    // The larger ones twinkle more slowly, so they never fall in step.
    Tween(sparkle).Scale(0.45f, 0.5f + size / 70).Ease(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
  }
}
