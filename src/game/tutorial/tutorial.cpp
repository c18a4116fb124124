#include "game/tutorial/tutorial.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "game/game_controller.h"
#include "game/tutorial/tutorial_stages.h"
#include "game/tutorial/tutorial_steps.h"
#include "player/player_manager.h"
#include "services/analytics_events.h"
#include "ui/top_panel.h"

namespace {

using namespace TutorialStage;

TutorialProgress& progress = TutorialProgress::Shared();

void SetRunning(bool running) {
  progress.IN_PROGRESS = running;
  // Its shop and settings would lead away from the script.
  GameController::game->topPanel->ui.canvas->takesInput = !running;
  if (running) return;
  TutorialSteps::RemoveSpotlights();
  TutorialSteps::DropGuard();
}

// kAfterShoes sends its own once its slide has ended, and step 5 is the first submit.
void SendAnalyticsStep(int stage) {
  if (stage == kWelcome) return AnalyticsEvents::TutorialStart();
  if (stage == kFinished) return AnalyticsEvents::TutorialFinish();
  if (stage == kAfterShoes || stage == kPickMakeUp || stage == kBoxClosed) return;
  AnalyticsEvents::Tutorial(stage == kSubmit || stage > kBoxClosed ? stage - 1 : stage);
}

}  // namespace

void Tutorial::Awake() {
  ui = node->Add<TutorialUI>();
  ui->onCloseAction = OnTap;
}

void Tutorial::SetTutorialStage(int stage) {
  if (stage == progress.currentStage || (!progress.IN_PROGRESS && (stage > kWelcome || stage == kNextStage))) return;
  progress.currentStage = stage == kNextStage ? progress.currentStage + 1 : stage;
  Log::Debug("Set tutorial stage: {}", progress.currentStage);
  GameController::game->tutorial->Enter(progress.currentStage);
}

void Tutorial::OnTap() {
  const int stage = progress.currentStage;
  if (stage == kWelcome || stage == kItemInfo || stage == kEventAttributes) SetTutorialStage(kNextStage);
}

void Tutorial::Enter(int stage) {
  if (stage < kStop || stage > kFinished) return;
  script_.Stop();
  ui->HideArrow();
  SetRunning(stage != kStop && stage != kFinished);
  progress.stageChanged.Invoke(stage);
  if (stage == kStop) return ui->Hide(nullptr, PlayerManager::Data.tutorialFinished == 1);

  SendAnalyticsStep(stage);
  if (stage == kFinished) {
    ui->Hide();
    PlayerManager::Data.tutorialFinished = 1;
    return PlayerManager::Save();
  }
  // A script may move on to the next stage before it first waits; that one's handle must not be overwritten.
  const TaskHandle script = node->Start(TutorialStages::Script(stage));
  if (progress.currentStage == stage) script_ = script;
}
