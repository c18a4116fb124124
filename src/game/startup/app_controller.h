// Brings up the content, the player's records, the outside services and the cloud copies in their fixed order, and
// answers when the game loses or regains the focus.
#pragma once

#include "engine/core/action.h"
#include "engine/scene/task.h"

namespace AppController {

inline bool BASIC_DATA_LOADED = false;
// Raised once the local records are read, before anything has used them.
inline Event<> onPlayerLoaded;
// Raised when the start-up's sign-in has had its turn.
inline Event<> onLoginKnown;

// Once in a run; it ends with GameController::Init.
Task DataLoading();
// After a later sign-in: takes the cloud copies and sets the screens up again.
Task DataLoading_CloudOnly(Action onComplete);

void OnApplicationFocus(bool focused);

}  // namespace AppController
