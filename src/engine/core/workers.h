// Slow work off the main thread. Game code runs on the main thread only, so a job touches none of it: it returns an
// action, and that action runs on the main thread at the start of a later frame.
#pragma once

#include "engine/core/action.h"

namespace Workers {

// Network and disk jobs may hang for long, so they have threads of their own and never hold pictures up.
enum class Lane { Pictures, Network, Disk };

void Start(Lane lane, std::function<Action()> job);

// Queues an action for the main thread. Any thread may call it.
void Post(Action action);

// Runs what has arrived; the frame loop calls it.
void RunCompleted();

// Blocks until no job is queued or running. Results then arrive in the order their jobs were started, which is what
// makes a driven run repeat exactly.
void WaitIdle();

// Drops the queued jobs and undelivered results, and waits for the running jobs.
void Stop();

}  // namespace Workers
