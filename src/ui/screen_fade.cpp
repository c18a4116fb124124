/*
 * Fades a full-screen picture through its alpha, with its canvas enabled at the start of a Show
 * and disabled at the end of a Hide.
 */
#include "ui/screen_fade.h"

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "ui/palette.h"
#include "ui/sorting.h"

ScreenFade* ScreenFade::Build(Node* parent) {
  Node* node = parent->AddChild("fade")->Stretch();
  auto* fade = node->Add<ScreenFade>();
  fade->c = node->Add<Canvas>(Sort::kFade.layer, Sort::kFade.order);
  fade->c->SetEnabled(false);
  fade->i = node->Add<Image>(nullptr, Palette::kInk.WithAlpha(0));
  fade->i->raycastTarget = true;
  return fade;
}

void ScreenFade::Show(Action a, bool instant) {
  c->SetEnabled(true);
  // The new tween goes on from whatever alpha a cut-off Hide left.
  Tween(i).Kill();
  Tween(i).Alpha(1, instant ? 0 : showTime).OnComplete(std::move(a));
}

void ScreenFade::Hide(Action a, bool instant) {
  Tween(i).Kill();
  Tween(i).Alpha(0, instant ? 0 : hideTime).OnComplete([this, a] {
    // Disabled before the callback runs; the other way round, a Show made inside the callback
    // would be switched off again.
    c->SetEnabled(false);
    Run(a);
  });
}
