// The tutorial's overlay: a dim over the screen, a dialog, a hint to tap, and an arrow that bounces at a target.
#pragma once

#include <string>

#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

class Button;
class Canvas;
class Image;
class Text;

class TutorialUI : public Component {
 public:
  enum class ArrowPos { TOP, BOTTOM, LEFT, RIGHT };

  // The dim's canvas, and the one over the spotlights that holds the dialog and the arrow.
  Canvas *c = nullptr, *front = nullptr;
  Image* bgFade = nullptr;
  Text* tutorialText = nullptr;
  Node *dialogRT = nullptr, *tutorialTapText = nullptr, *arrow = nullptr;
  // Takes a tap anywhere while the hint shows.
  Button* tapToContinue = nullptr;
  // Swallows every touch between a stage's start and its prompt. The game's own blocker cannot do that alone, since
  // any screen lowers it when an animation of its own ends.
  Image* guard = nullptr;
  Action onCloseAction;

  // `anchorPosTop` is the dialog's offset from the top of the canvas.
  void Show(const std::string& text, Action onComplete, float anchorPosTop, bool showBg, bool showTapToContinue);
  void ShowFadeOnly(Action onComplete, bool showTapToContinue = false);
  void Hide(Action onComplete = nullptr, bool instant = false);

  // Beside the middle of that side of the target, whatever its pivot, and moved by the offset in canvas units.
  void PointArrowHere(Node* rt, ArrowPos positionRelToTarget, float offsetX = 0, float offsetY = 0);
  void HideArrow();
  // Null while the arrow is away.
  Node* PointedAt() const { return pointedAt_; }

 private:
  void Awake() override;
  // The arrow stays with its target when the window is resized.
  void LateUpdate() override;
  void SwitchCanvases(bool on);
  void ShowTapHint(bool show);

  Handle<Node> pointedAt_;
  Vec2 arrowOffset_;
};
