// A particle effect, drawn at its node's place in the tree and in its node's units.
#pragma once

#include <random>

#include "engine/render/painter.h"

struct ParticleSettings {
  struct Range {
    float min = 0, max = 0;
  };

  SpritePtr sprite;
  // Each particle takes one at random.
  std::vector<Color> colors{kWhite};
  // Emitted at once by Play, and then every second until Stop.
  int burst = 0;
  float perSecond = 0;
  // The rectangle around the node's pivot in which they are born.
  Vec2 area;
  Range lifeSeconds{1, 1};
  Range size{40, 40};
  Range speed{100, 100};
  // Degrees counter-clockwise from the right.
  Range direction{0, 360};
  Range spinPerSecond;
  Vec2 gravity;
  // The share of its speed that a particle loses in a second.
  float drag = 0;
  // Its size at the end of its life, against that at the start.
  float endScale = 1;
};

class Particles : public Graphic {
 public:
  explicit Particles(ParticleSettings settings) : settings(std::move(settings)) {}

  ParticleSettings settings;

  void Play();
  // Ends the emission; what is in the air lives on unless cleared.
  void Stop(bool clear = false);
  int Count() const { return static_cast<int>(particles_.size()); }

  void Draw(Painter& painter) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, life, size, angle, spin;
    Color color;
  };

  void Update() override;
  void OnDisable() override { particles_.clear(); }
  void Emit();
  float Pick(ParticleSettings::Range range);

  std::vector<Particle> particles_;
  // Its own, so that effects never change the game's draws.
  std::minstd_rand random_{NextSeed()};
  static unsigned NextSeed();
  bool emitting_ = false;
  float due_ = 0;
};
