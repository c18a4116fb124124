// Game time: it advances with the frames, by their length times the time scale.
#pragma once

#include <cstdint>

namespace Time {

// Seconds since the first frame, and the length of this frame.
double Now();
float Delta();
// The same without the time scale.
double UnscaledNow();
float UnscaledDelta();

std::int64_t FrameCount();

void SetScale(float scale);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// Begins the next frame; the frame loop calls it.
void Advance(float seconds);

}  // namespace Time
