// What the tutorial's stages do on entry, in three acts.
#pragma once

#include "engine/scene/task.h"

namespace TutorialStages {

// 0 to 8: the first show and its box.
Task FirstShow(int stage);
// 9 to 21: the tasks, the box shop and the closet.
Task MenuTour(int stage);
// 22 to 29: a city, an event and the second show.
Task SecondShow(int stage);

inline Task Script(int stage) { return stage <= 8 ? FirstShow(stage) : stage <= 21 ? MenuTour(stage) : SecondShow(stage); }

}  // namespace TutorialStages
