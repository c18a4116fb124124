// The engine's random generator. It differs on every run until it is seeded.
#pragma once

#include <cstdint>

namespace Random {

void Seed(std::uint64_t seed);

// Uniform in [min, max); min when that range is empty.
int Range(int min, int max);
float Range(float min, float max);

}  // namespace Random
