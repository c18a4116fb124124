// What the tutorial's stages do on entry: most only offer one target, which a table says; the rest are scripts in
// three acts.
#pragma once

#include "engine/scene/task.h"
#include "rules/tutorial_stage.h"

namespace TutorialStages {

// Whether the stage is a row of the table of offers, and what that row does.
bool OffersOnly(int stage);
Task Offering(int stage);

// kWelcome to kBoxClosed: the first show and its box.
Task FirstShow(int stage);
// kTasksTab to kHomeTab: the tasks, the box shop and the closet.
Task MenuTour(int stage);
// kCity to kSecondSubmit: a city, an event and the second show.
Task SecondShow(int stage);

inline Task Script(int stage) {
  using namespace TutorialStage;
  if (OffersOnly(stage)) return Offering(stage);
  return stage <= kBoxClosed ? FirstShow(stage) : stage <= kHomeTab ? MenuTour(stage) : SecondShow(stage);
}

}  // namespace TutorialStages
