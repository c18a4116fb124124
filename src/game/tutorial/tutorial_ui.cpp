/*
 * Shows and hides the tutorial's overlay with tweens, and keeps its arrow beside a target. Show
 * and ShowFadeOnly switch both canvases on at once, while Hide switches them off only after the
 * dim has faded. PointArrowHere stores the target and offset from which LateUpdate places the
 * arrow's parent, until HideArrow clears the target.
 */
#include "game/tutorial/tutorial_ui.h"

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "ui/screen_scaling.h"
#include "util/delay.h"

namespace {

constexpr float kFadeSeconds = 0.35f;
constexpr float kArrowGapUnits = 40, kArrowBounceUnits = 35;

}  // namespace

void TutorialUI::SwitchCanvases(bool on) {
  c->SetEnabled(on);
  front->SetEnabled(on);
}

void TutorialUI::ShowTapHint(bool show) {
  // The endless pulse has to stop first, or it would go on changing the scale that is set back to
  // 1 here.
  Tween(tutorialTapText).Kill();
  tutorialTapText->SetScale(1)->SetActive(show);
  tapToContinue->node->SetActive(show);
  if (show) Tween(tutorialTapText).Scale(1.1f, 0.75f).Loops(kForever, Loop::Yoyo);
}

void TutorialUI::Show(const std::string& text, Action onComplete, float anchorPosTop, bool showBg,
                      bool showTapToContinue) {
  SwitchCanvases(true);
  tutorialText->SetText(text);
  ShowTapHint(showTapToContinue);
  dialogRT->position = {0, anchorPosTop};
  Tween(dialogRT).Scale(1, kFadeSeconds).OnComplete(std::move(onComplete));
  // A hide that is still fading would switch the canvases off under the new dialog.
  Tween(bgFade).Kill();
  Tween(bgFade).Alpha(showBg ? 0.8f : 0, kFadeSeconds);
  bgFade->raycastTarget = showBg;
}

void TutorialUI::ShowFadeOnly(Action onComplete, bool showTapToContinue) {
  SwitchCanvases(true);
  ShowTapHint(showTapToContinue);
  Tween(bgFade).Kill();
  Tween(bgFade).Alpha(0.7f, kFadeSeconds).OnComplete(std::move(onComplete));
  bgFade->raycastTarget = true;
}

void TutorialUI::Hide(Action onComplete, bool instant) {
  ShowTapHint(false);
  Tween(dialogRT).Kill();
  Tween(dialogRT).Scale(0, instant ? 0 : kFadeSeconds);
  // The canvases stay on until the fade ends, and `instant` shortens only the dialog's shrinking.
  Tween(bgFade).Alpha(0, kFadeSeconds).OnComplete([this, onComplete] {
    SwitchCanvases(false);
    Delay::Execute(*this, onComplete, 1);
  });
}

void TutorialUI::PointArrowHere(Node* rt, ArrowPos positionRelToTarget, float offsetX, float offsetY) {
  // In degrees and in the order of ArrowPos: (0, 1) turned by 90 is (-1, 0), which is LEFT.
  constexpr float kTurns[] = {0, 180, 90, 270};
  // On a mirrored screen the arrow stands on the other side of its target, as everything beside the target does.
  if (rt->Parent() && rt->Parent()->Mirrored()) {
    if (positionRelToTarget == ArrowPos::LEFT || positionRelToTarget == ArrowPos::RIGHT)
      positionRelToTarget = positionRelToTarget == ArrowPos::LEFT ? ArrowPos::RIGHT : ArrowPos::LEFT;
    offsetX = -offsetX;
  }
  pointedAt_ = rt;
  arrowOffset_ = {offsetX, offsetY};
  // This also drops a HideArrow that is still shrinking, whose end would switch the new arrow off.
  Tween(arrow).Kill();
  arrow->SetScale(0)->SetActive(true);
  arrow->rotation = kTurns[static_cast<int>(positionRelToTarget)];
  // The bounce is local to the parent that LateUpdate moves, so following the target does not
  // disturb it.
  arrow->position = {};
  Tween(arrow).Position(Vec2{0, kArrowBounceUnits}.Rotated(arrow->rotation), 0.35f).Loops(kForever, Loop::Yoyo);
  Tween(arrow).Scale(1, 0.25f).Ease(Ease::OutBack);
}

void TutorialUI::LateUpdate() {
  if (!pointedAt_) return;
  const Rect bounds = pointedAt_->WorldRect();
  // For a target of 200 by 100 canvas units this is (140, 90), so without an offset TOP rests 90
  // above the centre and LEFT 140 beside it.
  const Vec2 half = CanvasUtils::WorldToCanvas(bounds.Size() / 2) + Vec2{kArrowGapUnits, kArrowGapUnits};
  const Vec2 away = Vec2{0, 1}.Rotated(arrow->rotation);
  arrow->Parent()->position = CanvasUtils::WorldToCanvas(bounds.Center()) + arrowOffset_ + away * half;
}

void TutorialUI::HideArrow() {
  // Cleared first, so that LateUpdate leaves the arrow's parent alone while the arrow shrinks.
  pointedAt_ = nullptr;
  Tween(arrow).Scale(0, 0.15f).OnComplete([this] {
    Tween(arrow).Kill();
    arrow->SetActive(false);
  });
}
