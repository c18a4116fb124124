// Makes the player's loaded or merged records ready for play.
#pragma once

#include "engine/core/action.h"
#include "engine/scene/task.h"

class Node;

namespace PlayerManager {

// Installed by the settings screen's avatar editor.
extern Action onInitAvatarEditor;

// Repairs the records, reads the live forms, saves, and restarts the six periodic timers on `timerHost`, a node that
// lives for the whole run. It runs after Load and after every cloud merge.
Task AfterDataLoaded(Handle<Node> timerHost);

// Its repairs, reading and saving alone, with no waits or timers: for tools and tests.
void PrepareLoadedRecords();

}  // namespace PlayerManager
