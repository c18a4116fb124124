#include "game/tutorial/tutorial.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/tutorial/tutorial_ui.h"

void Tutorial::Awake() { ui = node->Add<TutorialUI>(); }

void Tutorial::SetTutorialStage(int stage) {
  if (stage == currentStage || (!IN_PROGRESS && (stage >= 1 || stage == kNextStage))) return;
  currentStage = stage == kNextStage ? currentStage + 1 : stage;
  Log::Debug("Set tutorial stage: {}", currentStage);
}
