/*
 * Holds the frame clock, which moves only in Advance, so everything within a frame sees the same
 * time.
 */
#include "engine/scene/time.h"

namespace Time {
namespace {

double now = 0, unscaledNow = 0;
float delta = 1 / 60.0f, unscaledDelta = 1 / 60.0f, scale = 1;
std::int64_t frameCount = 0;
int targetFrameRate = 60;

}  // namespace

double Now() { return now; }
float Delta() { return delta; }
double UnscaledNow() { return unscaledNow; }
float UnscaledDelta() { return unscaledDelta; }
std::int64_t FrameCount() { return frameCount; }
void SetScale(float value) { scale = value; }
int TargetFrameRate() { return targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

void Advance(float seconds) {
  unscaledDelta = seconds;
  // A scale set during a frame first counts here; 0 halts game time while unscaled time runs on.
  delta = seconds * scale;
  unscaledNow += unscaledDelta;
  now += delta;
  ++frameCount;
}

}  // namespace Time
