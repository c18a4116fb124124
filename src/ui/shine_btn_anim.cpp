/*
 * Runs a coroutine that moves a shader's band across the picture and punches the scale of an
 * optional second node on the way. Starting stops first, so one loop runs at a time, and stopping
 * brings band and scale back to rest.
 */
#include "ui/shine_btn_anim.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace {

// At 0 and at 1 the band lies outside the picture.
constexpr const char* kShineShader = R"(
uniform float _ShineLocation;
vec4 Shade() {
  vec4 color = Sample(vUv);
  float away = vLocal.x - 0.18 * vLocal.y - mix(-0.35, 1.25, _ShineLocation);
  float band = max(1.0 - smoothstep(0.04, 0.12, abs(away)), 0.7 - 0.7 * smoothstep(0.015, 0.035, abs(away + 0.17)));
  return vec4(mix(color.rgb, vec3(color.a), 0.55 * band), color.a);
})";

}  // namespace

ShineBtnAnim* ShineBtnAnim::Build(Image* image, Node* pulse) {
  auto* shine = image->node->Add<ShineBtnAnim>();
  shine->mainShineImg = image;
  shine->pulseScaleTransform = pulse;
  shine->mainShineMat = image->material = std::make_shared<Material>("Shine", kShineShader);
  shine->SetShine(0);
  return shine;
}

void ShineBtnAnim::OnEnable() {
  if (autoStart) StartAnimation();
}

void ShineBtnAnim::StartAnimation() {
  StopAnimation();
  loop_ = node->Start(Sweep());
}

void ShineBtnAnim::StopAnimation() {
  pulse_.Kill();
  loop_.Stop();
  SetShine(0);
  // A pulse killed midway would leave the node at an in-between scale.
  if (pulseScaleTransform) pulseScaleTransform->SetScale(1);
}

void ShineBtnAnim::SetShine(float position) {
  shinePosition = position;
  if (mainShineMat) mainShineMat->SetFloat("_ShineLocation", position);
}

Task ShineBtnAnim::Sweep() {
  do {
    if (pulseScaleTransform) {
      Tween(pulseScaleTransform).Kill();
      // At speedMod 1 the pulse runs from 1.479 to 1.629 seconds of the two-second sweep. Its
      // delay scales with speedMod, its length does not.
      pulse_ = Tween(pulseScaleTransform->SetScale(1)).PunchScale({0.02f, 0.02f}, 0.15f).Delay(speedMod * 1.479f);
    }
    while (shinePosition < 1) {
      SetShine(Clamp01(shinePosition + Time::Delta() / (2 * speedMod)));
      co_await NextFrame();
    }
    SetShine(0);
    // playOnce is read after this wait, so clearing it before the wait ends still brings another
    // sweep.
    co_await WaitForSeconds(delayBetweenAnimations);
  } while (!playOnce);
}
