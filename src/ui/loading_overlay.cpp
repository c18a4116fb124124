/*
 * Shows three rings that grow and fade in endless loops around a heart, on a canvas of its own.
 * SetVisible drives it: showing enables the canvas, restarts the rings and fades the group in,
 * while hiding fades it out and only then stops the rings and the canvas.
 */
#include "ui/loading_overlay.h"

#include "engine/render/content_store.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "ui/palette.h"
#include "ui/sorting.h"

namespace {

constexpr float kFadeSeconds = 0.35f;
constexpr float kPulseSeconds = 0.75f;
constexpr float kRingGapSeconds = 0.075f;

}  // namespace

LoadingOverlay* LoadingOverlay::Build(Node* parent) {
  Node* node = parent->AddChild("loginOverlay")->Stretch();
  auto* overlay = node->Add<LoadingOverlay>();
  overlay->c = node->Add<Canvas>(Sort::kSignInOverlay.layer, Sort::kSignInOverlay.order);
  overlay->cg = node->Add<CanvasGroup>();
  overlay->cg->alpha = 0;
  overlay->bg = node->Add<Image>(nullptr, Palette::kShade.WithAlpha(0.6f));
  for (const Color color : {kWhite, Palette::kPink, Palette::kGold}) {
    Node* ring = node->AddChild("ring")->Place(Anchor::Center, {}, {128, 128});
    overlay->circleLoadingImages.push_back(ring->Add<Image>(ContentStore::Get("ui/ring"), color));
  }
  // Added after the rings, so that it is drawn over them.
  node->AddChild("heart")->Place(Anchor::Center, {}, {110, 110})->Add<Image>(ContentStore::Get("ui/heart"));
  overlay->ResetAnimation();
  overlay->c->SetEnabled(false);
  return overlay;
}

void LoadingOverlay::SetVisible(bool visible) {
  // An unfinished fade-out has to go first, or its completion would switch the canvas off after it
  // had been shown again.
  Tween(cg).Kill();
  if (visible) {
    c->SetEnabled(true);
    StartAnimate();
    Tween(cg).Alpha(1, kFadeSeconds);
    return;
  }
  Tween(cg).Alpha(0, kFadeSeconds).OnComplete([this] {
    // The loops have no end of their own, so they are stopped here, once nothing can be seen of
    // them.
    ResetAnimation();
    c->SetEnabled(false);
  });
}

void LoadingOverlay::ResetAnimation() {
  for (Image* circle : circleLoadingImages) {
    // The scale runs on the node and the alpha on the image, so both have to be stopped before the
    // values are set back.
    Tween(circle->node).Kill();
    Tween(circle).Kill();
    circle->node->SetScale(0);
    circle->color.a = 1;
  }
}

void LoadingOverlay::StartAnimate() {
  ResetAnimation();
  float delay = 0;
  for (Image* circle : circleLoadingImages) {
    // The rings start at 0, 0.075 and 0.15 seconds. Scale and alpha share delay and length, so a
    // ring is clear just as it reaches its full size.
    Tween(circle->node).Scale(3, kPulseSeconds).Loops(kForever).Delay(delay);
    Tween(circle).Alpha(0, kPulseSeconds).Ease(Ease::OutSine).Loops(kForever).Delay(delay);
    delay += kRingGapSeconds;
  }
}
