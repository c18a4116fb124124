// A tab: a button with an active state. It never deactivates its siblings; the screen does. Add it after the Button.
#pragma once

#include "engine/core/action.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Button;
class Image;

class StateButton : public Component {
 public:
  Button* btnRef = nullptr;
  // The icon; when not set, the image of the button's first child.
  Image* btnRefChildImg = nullptr;
  // Without it, the first tap on an inactive tab only activates it.
  bool invokeAlways = false;
  bool enabledSpriteChange = true;

  // A plain tab swaps those of these that are set.
  SpritePtr activeBg, activeImg, inactiveBg, inactiveImg;
  // A tab of the bottom bar raises and enlarges its icon instead, and shows `textBgImg`.
  bool isBottomMenuZoomBtn = false;
  Image* textBgImg = nullptr;

  // Raised whenever the look is set, for whatever else goes with it, such as a label's colour.
  Event<bool> onLookChanged;

  bool Active() const { return active_; }
  void SetActive(bool active);

  // Replaces every listener of the button.
  void OnClick(Action action);
  // An action that acts as a tap.
  Action OnClick() const;

 private:
  void Awake() override;
  void SwapSprites();
  void Zoom();

  bool active_ = false;
};
