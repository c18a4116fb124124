// The first-run tutorial: a stage from TutorialStage::kWelcome to kFinished. Each stage dims the screen, lifts one
// target above the dim and points at it. The screens move the stage on when the player does what it asks.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "rules/tutorial_progress.h"

class TutorialUI;

class Tutorial : public Component {
 public:
  static constexpr int kStop = TutorialStage::kStop, kNextStage = TutorialStage::kNextStage;
  static constexpr int starterBoxListIndex = TutorialStage::kStarterBoxSlot;
  static constexpr std::int64_t kFirstGiftID = TutorialStage::kFirstGiftID,
                                kSecondGiftID = TutorialStage::kSecondGiftID;

  TutorialUI* ui = nullptr;

  // While the tutorial is not running, only kWelcome and kStop do anything, so a screen need not ask first.
  static void SetTutorialStage(int stage);

 private:
  void Awake() override;
  void Enter(int stage);
  static void OnTap();

  TaskHandle script_;
};
