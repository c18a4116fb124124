/*
 * Shifts the horizontal texture coordinate in a small shader by an offset that grows each frame
 * while the animation is on. Stopping keeps the offset, so a later start carries on from the same
 * place.
 */
#include "ui/image_uv_animator.h"

#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"

namespace {

// fract wraps the coordinate, so an offset of 1.25 looks the same as 0.25.
constexpr const char* kScrollShader = R"(
uniform float _UvOffsetX;
vec4 Shade() { return Sample(vec2(fract(vUv.x + _UvOffsetX), vUv.y)); })";

}  // namespace

ImageUVAnimator::ImageUVAnimator(Image* imgRef) : imgRef(imgRef) {
  imgRef->material = std::make_shared<Material>("Scroll", kScrollShader);
  imgRef->material->SetFloat("_UvOffsetX", shaderVal);
}

void ImageUVAnimator::Animate() {
  Log::Debug("Animate UV");
  ANIMATING = true;
}

void ImageUVAnimator::Update() {
  if (!ANIMATING) return;
  shaderVal += speed * Time::Delta();
  imgRef->material->SetFloat("_UvOffsetX", shaderVal);
}
