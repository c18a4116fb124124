/*
 * Binds a click action and sets how a button's picture takes touches.
 */
#include "ui/ui_utils.h"

#include "engine/ui/button.h"

void UiUtils::OnClick(Button* button, Action action) {
  if (button->image && button->image->sprite) button->image->alphaHitTestThreshold = 0.7f;
  button->onClick.Set(std::move(action));
}
