/*
 * Shapes progress from 0 to 1. The base curves are written in their In form, Out and InOut derive
 * the others by mirroring, and Eased picks the combination. Back and Elastic leave that range on
 * the way, which callers must accept.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace {

using Curve = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

// Below t = 0.63 the bracket is negative, so the curve first backs away, to about -0.1 at t =
// 0.42.
float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// Parabolas, each half as long as the one after it.
float Bounce(float t) {
  // Time runs backwards in u: t = 0.5 gives 1.375, on the arc around 1.5, and so 0.25 - 0.0156 =
  // 0.234.
  const float u = (1 - t) * 2.75f;
  const float peak = u < 1 ? 0 : u < 2 ? 1.5f : u < 2.5f ? 2.25f : 2.625f;
  const float halfWidth = u < 1 ? 1 : u < 2 ? 0.5f : u < 2.5f ? 0.25f : 0.125f;
  return halfWidth * halfWidth - (u - peak) * (u - peak);
}

float Out(Curve in, float t) { return 1 - in(1 - t); }
// The halves meet at 0.5 because in(1) is 1.
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
  // Elastic is about -0.0005 at t = 0, so the ends are answered here to be exact.
  if (t <= 0 || t >= 1) return Clamp01(t);
  // clang-format off
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::InElastic: return Elastic(t);
    case Ease::OutElastic: return Out(Elastic, t);
    case Ease::InBounce: return Bounce(t);
    case Ease::OutBounce: return Out(Bounce, t);
  }
  // clang-format on
  return t;
}
