// Slides and scales a panel between three poses. The last request wins: a move that is cut short never calls back.
#pragma once

#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/motion.h"

class Image;

class TweenAnimator : public Component {
 public:
  // Anchored positions, uniform scales and seconds.
  Vec2 visiblePosition, hiddenPosition, middlePosition;
  float visibleScale = 1, hiddenScale = 1, middleScale = 1;
  float showTime = 0.5f, hideTime = 0.5f, middleTime = 0.5f;
  Ease ease = Ease::Linear, easeHide = Ease::Linear, easeMiddle = Ease::Linear;

  // From the start of a show or middle move to the end of a hide.
  bool visible = false;
  // From the start of a middle move to the end of a show.
  bool middle = false;
  // Runs at the end of every hide, before the caller's callback.
  Action onHideAction;

  virtual void Show(Action a = nullptr);
  void Middle(Action a = nullptr);
  virtual void Hide(Action a = nullptr, float hideDelay = 0, bool instant = false);

 private:
  Motion MoveTo(Vec2 position, float scale, float seconds, Ease curve, float delay = 0);

  // Tells a completion whether its callback has asked for another pose.
  int moveCount_ = 0;
};

// A panel with a backdrop that darkens what is behind it.
class PopupTween : public TweenAnimator {
 public:
  // It starts with the backdrop clear and off, and with the popups' usual poses: it grows from nothing where it is.
  explicit PopupTween(Image* fadeBG) : fadeBG(fadeBG) {}

  Image* fadeBG;

  void Show(Action a = nullptr) override;
  void Hide(Action a = nullptr, float hideDelay = 0, bool instant = false) override;

 private:
  void Awake() override;
};
