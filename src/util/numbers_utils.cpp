/*
 * Holds the shuffles' generator, seeded at the first draw at the latest.
 */
#include "util/numbers_utils.h"

#include <limits>
#include <optional>
#include <random>

namespace NumbersUtils {
namespace {

std::optional<std::mt19937_64> rng;

}  // namespace

void SeedShuffle(std::uint64_t seed) { rng.emplace(seed); }

// Needs a count of at least 1; 5 draws 0 to 4.
std::size_t DrawShuffleIndex(std::size_t count) {
  if (!rng) SeedShuffle(Random::Range(0, std::numeric_limits<int>::max()));
  return std::uniform_int_distribution<std::size_t>(0, count - 1)(*rng);
}

}  // namespace NumbersUtils
