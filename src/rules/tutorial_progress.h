// Where the first-run tutorial stands: the stage it is at and whether it runs. The tutorial alone moves it, and tells
// of every move. The screens are handed it to read; the ads and the sign-in, below them, read the one of the running
// game.
#pragma once

#include "engine/core/action.h"
#include "rules/tutorial_stage.h"

class TutorialProgress {
 public:
  TutorialProgress() = default;
  TutorialProgress(const TutorialProgress&) = delete;
  TutorialProgress& operator=(const TutorialProgress&) = delete;

  int currentStage = TutorialStage::kNeverRan;
  bool IN_PROGRESS = false;

  // Raised with the stage entered, once both fields hold it.
  Event<int> stageChanged;

  bool Started() const { return currentStage >= TutorialStage::kWelcome; }

  // As before the tutorial ever ran, for a new main scene.
  void Reset() {
    currentStage = TutorialStage::kNeverRan;
    IN_PROGRESS = false;
  }

  // The running game's.
  static TutorialProgress& Shared() {
    static TutorialProgress progress;
    return progress;
  }
};
