/*
 * Both ranges draw from one shared Mersenne Twister, so each draw moves the sequence on for the
 * other.
 */
#include "engine/core/random.h"

#include <random>

namespace Random {
namespace {

std::mt19937_64 generator{std::random_device{}()};

}  // namespace

void Seed(std::uint64_t seed) { generator.seed(seed); }

// The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
int Range(int min, int max) { return max <= min ? min : std::uniform_int_distribution<int>(min, max - 1)(generator); }

float Range(float min, float max) {
  return max <= min ? min : std::uniform_real_distribution<float>(min, max)(generator);
}

}  // namespace Random
