/*
 * Moves a node between its hidden, visible and middle places, and for a popup fades a backdrop
 * along with it. Show, Middle and Hide all go through MoveTo, whose counter tells the end of a
 * move whether a callback has begun another.
 */
#include "ui/tween_animator.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "ui/popup.h"

Motion TweenAnimator::MoveTo(Vec2 position, float scale, float seconds, Ease curve, float delay) {
  ++moveCount_;
  Tween(node).Kill();
  Tween(node).Scale(scale, seconds).Ease(curve).Delay(delay);
  return Tween(node).Position(position, seconds).Ease(curve).Delay(delay);
}

void TweenAnimator::Show(Action a) {
  visible = true;
  MoveTo(visiblePosition, visibleScale, showTime, middle ? easeMiddle : ease).OnComplete([this, a] {
    const int move = moveCount_;
    Run(a);
    // If the action has called Middle, the counter has gone from, say, 5 to 6, and `middle` must
    // stay true.
    if (move == moveCount_) middle = false;
  });
}

void TweenAnimator::Middle(Action a) {
  visible = middle = true;
  MoveTo(middlePosition, middleScale, middleTime, easeMiddle).OnComplete(std::move(a));
}

void TweenAnimator::Hide(Action a, float hideDelay, bool instant) {
  MoveTo(hiddenPosition, hiddenScale, instant ? 0 : hideTime, easeHide, hideDelay).OnComplete([this, a] {
    const int move = moveCount_;
    Run(onHideAction);
    Run(a);
    // The flag stays true while the node is on its way out, and also when a callback has shown it
    // again.
    if (move == moveCount_) visible = false;
  });
}

void PopupTween::Awake() {
  fadeBG->color.a = 0;
  fadeBG->raycastTarget = true;
  fadeBG->SetEnabled(false);
  // Both places are the same, so the popup only grows and shrinks.
  visiblePosition = hiddenPosition = node->position;
  hiddenScale = 0;
  showTime = hideTime = COMMON_POPUP_SHOW_HIDE_TIME;
  ease = Ease::OutBack;
  easeHide = Ease::InBack;
  node->SetScale(hiddenScale);
}

void PopupTween::Show(Action a) {
  // The end of a hide that is still running would switch the backdrop off again.
  Tween(fadeBG).Kill();
  fadeBG->SetEnabled(true);
  Tween(fadeBG).Alpha(COMMON_BG_FADE_VAL, COMMON_POPUP_SHOW_HIDE_TIME);
  TweenAnimator::Show(std::move(a));
}

void PopupTween::Hide(Action a, float hideDelay, bool instant) {
  Tween(fadeBG).Kill();
  const float fade = instant ? 0 : COMMON_POPUP_SHOW_HIDE_TIME;
  Sequence hide = Sequence(fadeBG).Append(Tween(fadeBG).Alpha(0, fade).Delay(hideDelay));
  // After a tap the backdrop stays on for at least `kDoubleTapSeconds`, so a quick second tap
  // meets it and not what lies beneath. The caller's action does not wait for this.
  if (!instant && Input::TappedThisFrame() && fade < kDoubleTapSeconds) hide = hide.Wait(kDoubleTapSeconds - fade);
  hide.OnComplete([backdrop = fadeBG] { backdrop->SetEnabled(false); });
  TweenAnimator::Hide(std::move(a), hideDelay, instant);
}
