/*
 * Play and Stop switch the emission, Update moves the particles, drops those whose life is over
 * and then emits new ones, and Draw derives size and opacity from the share of life lived. New
 * particles come after the ageing step, so they start at age 0.
 */
#include "engine/render/particles.h"

#include "engine/scene/time.h"

namespace {

// Shares of a particle's life.
constexpr float kFadeIn = 0.1f, kFadeOut = 0.35f;

}  // namespace

// Unsigned addition wraps around, and since the step is odd, no seed returns before all 2^32
// values have been used.
unsigned Particles::NextSeed() {
  static unsigned seed = 0;
  return seed += 2654435761u;
}

float Particles::Pick(ParticleSettings::Range range) {
  return Lerp(range.min, range.max, std::generate_canonical<float, 24>(random_));
}

void Particles::Play() {
  emitting_ = settings.perSecond > 0;
  for (int i = 0; i < settings.burst; ++i) Emit();
}

void Particles::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
}

void Particles::Emit() {
  // Without spin the angle stays 0, which keeps the quads upright for the painter.
  const bool spins = settings.spinPerSecond.min != 0 || settings.spinPerSecond.max != 0;
  particles_.push_back({.position = settings.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
                        .velocity = Vec2{Pick(settings.speed), 0}.Rotated(Pick(settings.direction)),
                        .age = 0,
                        .life = Pick(settings.lifeSeconds),
                        .size = Pick(settings.size),
                        .angle = spins ? Pick({0, 360}) : 0,
                        .spin = Pick(settings.spinPerSecond),
                        .color = settings.colors[random_() % settings.colors.size()]});
}

void Particles::Update() {
  const float seconds = Time::Delta();
  for (Particle& particle : particles_) {
    particle.age += seconds;
    // The floor keeps a long frame from reversing the motion: drag 4 over 0.5 seconds would give a
    // factor of -1.
    particle.velocity = particle.velocity * std::max(0.0f, 1 - settings.drag * seconds) + settings.gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!emitting_) return;
  // The fraction carries over: at 30 per second and frames of 0.05 seconds, 1.5 are due and one is
  // emitted, then 2.0 and two are.
  for (due_ += settings.perSecond * seconds; due_ >= 1; --due_) Emit();
}

void Particles::Draw(Painter& painter) {
  if (!settings.sprite) return;
  const Sprite& sprite = *settings.sprite;
  for (const Particle& particle : particles_) {
    const float lived = particle.age / particle.life;
    // Half opaque at 0.05 of its life, and again at 0.825 on the way out.
    const float alpha = Clamp01(std::min(lived / kFadeIn, (1 - lived) / kFadeOut));
    // The particle's size is its width; the height follows the sprite's proportions.
    const Vec2 half =
        Vec2{1, sprite.size.y / sprite.size.x} * (particle.size * Lerp(1.0f, settings.endScale, lived) / 2);
    const Affine place{Vec2{1, 0}.Rotated(particle.angle), Vec2{0, 1}.Rotated(particle.angle), particle.position};
    painter.Quad(*sprite.texture, {-half, half}, kWholeTexture, particle.color * color * kWhite.WithAlpha(alpha),
                 place);
  }
}
