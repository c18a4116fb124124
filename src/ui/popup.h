// The one way a popup comes and goes: its canvas switches on, a backdrop darkens what is behind and stops touches, and
// the content grows from nothing. The last request wins. In its first moment, and while it closes, its content takes no
// taps, and nothing under it does either.
#pragma once

#include "engine/core/action.h"
#include "engine/scene/task.h"
#include "engine/tween/ease.h"
#include "ui/sorting.h"

class Canvas;
class CanvasGroup;
class Image;

constexpr float COMMON_BG_FADE_VAL = 0.7f;
constexpr float COMMON_POPUP_SHOW_HIDE_TIME = 0.35f;
// A popup closed by a tap goes on stopping taps for at least this long, or the second tap of a double tap on its close
// button would land on whatever lay under it.
constexpr float kDoubleTapSeconds = 0.5f;
// A popup that appears by itself, as an offer does when a tab opens, would catch a tap that the player had already
// aimed at what lay under it. So every popup takes taps only once it has been shown for this long: one opened by a
// tap loses nothing, as nobody aims at a popup that is still growing.
constexpr float kFirstMomentSeconds = 0.5f;

struct PopupMotion {
  float backdropAlpha = COMMON_BG_FADE_VAL;
  float fadeSeconds = COMMON_POPUP_SHOW_HIDE_TIME;
  float showSeconds = COMMON_POPUP_SHOW_HIDE_TIME, hideSeconds = COMMON_POPUP_SHOW_HIDE_TIME;
  Ease showEase = Ease::OutBack, hideEase = Ease::InBack;
};

class Popup : public Component {
 public:
  // A hidden popup over all of `parent`, with centred content of that size that stops touches.
  static Popup* Build(Node* parent, std::string name, Sorting sorting, Vec2 contentSize, PopupMotion motion = {});

  Canvas* canvas = nullptr;
  Image* backdrop = nullptr;
  Node* content = nullptr;
  PopupMotion motion;

  // From Show until its content has shrunk away.
  bool Visible() const;
  // From its first moment after Show until Hide.
  bool TakesTaps() const;
  void Show(Action onShown = nullptr);
  void Hide(Action onHidden = nullptr);
  void HideAtOnce();

  // Makes a tap beside the content run the action.
  void OnBackdropTap(Action action);

 private:
  CanvasGroup* contentGroup_ = nullptr;
  bool gone_ = false;
  TaskHandle firstMoment_;
};
