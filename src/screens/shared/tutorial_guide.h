// What a screen does to the first-run tutorial: it moves the stage on when the player has done what the stage asks,
// and takes the dim or the arrow away. Where the tutorial stands it reads from `TutorialProgress`.
#pragma once

class TutorialGuide {
 public:
  // Takes a running tutorial to that stage (one of `TutorialStage`); while it is not running, only kWelcome and kStop
  // do anything, so a screen need not ask first.
  virtual void SetTutorialStage(int stage) = 0;
  virtual void NextTutorialStage() = 0;
  // Takes the tutorial's dim and dialog away; `instant` drops the dialog at once. The arrow goes on its own.
  virtual void HideTutorialOverlay(bool instant = false) = 0;
  virtual void HideTutorialArrow() = 0;

 protected:
  ~TutorialGuide() = default;
};
