/*
 * Supplies the shader that cuts and gathers hair at a hat's opening, and sets its inputs.
 * NewMaterial fixes the sample limit once. Aim then writes the three uniforms that depend on the
 * hat, in world coordinates, so it must run before the first draw and again whenever the hat
 * moves.
 */
#include "avatar/hair_mask.h"

#include "data/items.h"

namespace HairMask {
namespace {

// The most samples taken for one pixel: a squeeze of 3.6 takes 3, and one of 25 stops at 10.
constexpr float kMaxSamples = 10;

// Lengths are in halves of the hat's line. The hair within kCore of the middle frames the face and never moves.
constexpr const char* kShader = R"(
uniform vec4 _TargetPos;
uniform float _Tess, _MaxDistance, _AngleTan;
const float kCore = 0.72;

vec4 Shade() {
  vec2 along = normalize(vec2(1.0, _AngleTan));
  vec2 offset = (vWorld - _TargetPos.xy) / _MaxDistance;
  float pixel = abs(dFdx(offset.x));
  float side = dot(offset, along);
  float below = dot(offset, vec2(along.y, -along.x));
  float shown = clamp(below / pixel + 0.5, 0.0, 1.0);
  below = max(below, 0.0);
  float room = 1.0 - kCore + below * (0.7 + 1.1 * below * below);
  float outside = abs(side) - kCore;
  if (shown == 0.0 || outside >= room) return vec4(0.0);
  if (outside <= 0.0) return Sample(vUv) * shown;

  // Where much hair is gathered into one pixel, several samples keep its edge smooth.
  float squeeze = pow(1.0 - outside * outside / (room * room), -1.5);
  float samples = clamp(floor(squeeze), 1.0, _Tess);
  vec4 sum = vec4(0.0);
  for (float i = 0.5; i < samples; ++i) {
    float at = outside + (i / samples - 0.5) * pixel;
    float from = at * inversesqrt(max(1.0 - at * at / (room * room), 1e-4));
    sum += SampleWorld(vWorld + along * sign(side) * (from - outside) * _MaxDistance);
  }
  return sum / samples * shown;
})";

}  // namespace

MaterialPtr NewMaterial() {
  auto material = std::make_shared<Material>("hair mask", kShader);
  material->SetFloat("_Tess", kMaxSamples);
  return material;
}

void Aim(Material& material, const WearableHead& hat, const Affine& hatToWorld) {
  const Vec2 target = hatToWorld.Point(hat.maskSpriteOffsetUnscaled);
  material.SetVector("_TargetPos", {target.x, target.y, 0, 1});
  // The line is measured in the hat's own units, so it grows with the hat's scale.
  material.SetFloat("_MaxDistance", hat.maskDistance * hatToWorld.xAxis.Length());
  // The shader turns the tangent back into a unit vector: 45 degrees gives 1, and from it (0.707,
  // 0.707).
  material.SetFloat("_AngleTan", std::tan(hat.maskAngle * kRadiansPerDegree));
}

}  // namespace HairMask
