/*
 * Opens and closes a popup by tweening its backdrop's alpha and its content's scale, with the
 * canvas enabled for as long as touches must be stopped. Show and Hide both cancel the running
 * tweens first and carry on from the present state. Hide ends in HideAtOnce, which restores the
 * state that Show starts from.
 */
#include "ui/popup.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "ui/palette.h"
#include "util/delay.h"

Popup* Popup::Build(Node* parent, std::string name, Sorting sorting, Vec2 contentSize, PopupMotion motion) {
  Node* node = parent->AddChild(std::move(name))->Stretch();
  auto* popup = node->Add<Popup>();
  popup->motion = motion;
  popup->canvas = node->Add<Canvas>(sorting.layer, sorting.order);
  popup->backdrop = node->AddChild("backdrop")->Stretch()->Add<Image>(nullptr, Palette::kShade);
  popup->backdrop->raycastTarget = true;
  popup->content = node->AddChild("content")->Place(Anchor::Center, {}, contentSize);
  // Clear but touchable, so a tap between the content's controls doesn't reach the backdrop and
  // close the popup.
  popup->content->Add<Image>(nullptr, kClear)->raycastTarget = true;
  popup->contentGroup_ = popup->content->Add<CanvasGroup>();
  popup->HideAtOnce();
  return popup;
}

// The canvas alone won't tell, as it stays on for a while after the content has gone.
bool Popup::Visible() const { return canvas->Enabled() && !gone_; }

bool Popup::TakesTaps() const { return Visible() && contentGroup_->blocksRaycasts; }

void Popup::Show(Action onShown) {
  Tween(backdrop).Kill();
  Tween(content).Kill();
  canvas->SetEnabled(true);
  gone_ = false;
  // Until then a tap on the content falls to the backdrop, which stops it.
  contentGroup_->blocksRaycasts = false;
  // A timer left from an earlier Show would let taps through too soon.
  firstMoment_.Stop();
  firstMoment_ = Delay::Execute(
      *this, [this] { contentGroup_->blocksRaycasts = true; }, kFirstMomentSeconds);
  Tween(backdrop).Alpha(motion.backdropAlpha, motion.fadeSeconds);
  Tween(content).Scale(1, motion.showSeconds).Ease(motion.showEase).OnComplete(std::move(onShown));
}

void Popup::Hide(Action onHidden) {
  Tween(backdrop).Kill();
  Tween(content).Kill();
  firstMoment_.Stop();
  contentGroup_->blocksRaycasts = false;
  Tween(backdrop).Alpha(0, motion.fadeSeconds);
  // Read now, because the completion below runs in a later frame, when the tap is over.
  const bool byTap = Input::TappedThisFrame();
  Tween(content).Scale(0, motion.hideSeconds).Ease(motion.hideEase).OnComplete([this, onHidden, byTap] {
    gone_ = true;
    // After a tap, its clear backdrop goes on stopping taps for a moment. Showing it again cancels that.
    const float rest = byTap ? std::max(0.0f, kDoubleTapSeconds - motion.hideSeconds) : 0;
    // With the usual 0.35 seconds of closing, a tap leaves 0.15 for the backdrop to stay. This
    // tween is on the backdrop, so a new Show kills it before it can hide the popup.
    Tween(backdrop).Alpha(0, rest).OnComplete([this] { HideAtOnce(); });
    Run(onHidden);
  });
}

void Popup::HideAtOnce() {
  firstMoment_.Stop();
  Tween(backdrop).Kill();
  Tween(content).Kill();
  canvas->SetEnabled(false);
  backdrop->color.a = 0;
  content->SetScale(0);
}

// Adds a Button at each call, so call it once for a popup.
void Popup::OnBackdropTap(Action action) {
  auto* button = backdrop->node->Add<Button>();
  button->pressedScale = 1;
  // Not while it opens or closes: the second tap of a double tap would undo the first.
  button->onClick.Set([this, action] {
    // The check for a running tween matters when showSeconds is longer than the first moment,
    // since taps are let through by then though the content is still growing.
    if (TakesTaps() && !Tween(content).Running()) action();
  });
}
