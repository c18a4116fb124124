/*
 * Turns pointer events into a flag and a time stamp, from which `Affect` works out tint and scale
 * afresh on each call, so the press animation needs no update of its own.
 */
#include "engine/ui/button.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace {

constexpr float kPressSeconds = 0.07f;

}  // namespace

void Button::Awake() {
  image = node->Get<Image>();
  if (image) image->raycastTarget = true;
}

void Button::SetInteractable(bool interactable) {
  const bool changed = std::exchange(interactable_, interactable) != interactable;
  if (image) image->overrideSprite = interactable ? nullptr : disabledSprite;
  if (changed) onInteractableChanged.Invoke(interactable);
}

float Button::PressAmount() const {
  // Unscaled, so it runs while game time stands still. Halfway into a press, 0.5 gives a scale of
  // 0.975 by default.
  const float along = Clamp01(static_cast<float>(Time::UnscaledNow() - changedAt_) / kPressSeconds);
  return pressed_ ? along : 1 - along;
}

void Button::SetPressed(bool pressed) {
  if (std::exchange(pressed_, pressed) != pressed) changedAt_ = Time::UnscaledNow();
}

void Button::Affect(VisualState& state) const {
  // Only the look shrinks: a finger on the very edge must still be on the button when it lifts.
  if (!state.drawing) return;
  state.tint = state.tint * (interactable_ ? normalColor : disabledColor);
  const float k = Lerp(1.0f, pressedScale, PressAmount());
  // The shift keeps the centre in place: with k at 0.95, a centre at 100 maps to 95 + 5.
  if (k != 1) state.toPixels = state.toPixels * Affine{{k, 0}, {0, k}, state.rect.Center() * (1 - k)};
}

void Button::OnPointerDown(const PointerEvent&) { SetPressed(true); }

void Button::OnPointerUp(const PointerEvent&) { SetPressed(false); }

void Button::OnPointerClick(const PointerEvent&) { onClick.Invoke(); }
