// Runs its listeners on a tap. While pressed it shrinks a little; while not interactable it dims and swallows taps.
#pragma once

#include "engine/core/action.h"
#include "engine/input/pointer.h"
#include "engine/ui/image.h"

class Button : public Visual, public PressHandler {
 public:
  // `onClick.Set` replaces every listener; `onClick.Invoke` acts as a tap would, interactable or not.
  Event<> onClick;
  // The image on its own node, if that was added first. It takes the touches.
  Image* image = nullptr;
  // Tints of the whole subtree.
  Color normalColor = kWhite;
  Color disabledColor{0.8f, 0.8f, 0.8f, 0.6f};
  // Shown by `image` while not interactable.
  SpritePtr disabledSprite;
  float pressedScale = 0.95f;
  // Told of each change of Interactable.
  Event<bool> onInteractableChanged;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

  void Affect(VisualState& state) const override;
  bool AcceptsPress() const override { return interactable_; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;

 private:
  void Awake() override;
  void OnDisable() override { pressed_ = false; }
  void SetPressed(bool pressed);
  float PressAmount() const;

  bool interactable_ = true, pressed_ = false;
  double changedAt_ = -1;
};
