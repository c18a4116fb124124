// The services that start behind the ad service.
#pragma once

#include "engine/scene/task.h"

// Starts the ad service and, once it reports ready, the notifications, the social network's SDK and the analytics.
// It ends when they have started. The player's records must be loaded first, and no sign-in gets far before it.
Task StartOutsideServices();
