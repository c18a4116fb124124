/*
 * Runs a tab's tap action and switches its look. Changes of state go through SetActive, which
 * stores the new state first because SwapSprites and Zoom read it to choose their targets.
 */
#include "ui/state_button.h"

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"

void StateButton::Awake() { btnRef = node->Get<Button>(); }

void StateButton::OnClick(Action action) {
  btnRef->onClick.Set([this, action] {
    if (active_ || invokeAlways) Run(action);
    // The action has run before this, so with `invokeAlways` it still finds an inactive tab
    // inactive. The state is read again here, as the action may have activated the tab itself.
    if (!active_) SetActive(true);
  });
}

Action StateButton::OnClick() const {
  // The handle lets the action outlive the button; it then does nothing.
  return [button = Handle(btnRef)] {
    if (button) button->onClick.Invoke();
  };
}

void StateButton::SetActive(bool active) {
  active_ = active;
  // With the look switched off only the state changes, and `onLookChanged` stays silent.
  if (!enabledSpriteChange) return;
  if (!btnRefChildImg && node->ChildCount() > 0) btnRefChildImg = node->Child(0)->Get<Image>();
  if (isBottomMenuZoomBtn)
    Zoom();
  else
    SwapSprites();
  onLookChanged.Invoke(active);
}

void StateButton::SwapSprites() {
  if (const SpritePtr& ground = active_ ? activeBg : inactiveBg; ground && btnRef->image)
    btnRef->image->sprite = ground;
  if (const SpritePtr& icon = active_ ? activeImg : inactiveImg; icon && btnRefChildImg) btnRefChildImg->sprite = icon;
}

void StateButton::Zoom() {
  if (btnRefChildImg) {
    Node* icon = btnRefChildImg->node;
    const float seconds = active_ ? 0.4f : 0.25f;
    const Ease ease = active_ ? Ease::OutBack : Ease::Linear;
    Tween(icon).Kill();
    Tween(btnRefChildImg).Kill();
    Tween(icon).LocalY(active_ ? 35 : 20, seconds).Ease(ease);
    Tween(icon).Scale(active_ ? 1.3f : 1, seconds).Ease(ease);
    Tween(btnRefChildImg).Alpha(active_ ? 1 : 0.6f, 0.25f).Ease(active_ ? Ease::Default : Ease::Linear);
  }
  if (textBgImg) {
    Tween(textBgImg).Kill();
    Tween(textBgImg).Alpha(active_ ? 1 : 0, 0.4f);
  }
}
