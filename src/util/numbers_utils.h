// Random picks from lists, and shuffling.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace NumbersUtils {

// Shuffles have a generator of their own. Unless seeded here it takes its seed from the engine's on first use.
void SeedShuffle(std::uint64_t seed);
std::size_t DrawShuffleIndex(std::size_t count);

// Throws std::out_of_range for an empty list.
template <class List>
auto GetRandomItemFromList(const List& list) {
  if (std::empty(list)) throw std::out_of_range("Random pick from an empty list");
  return list[Random::Range(0, static_cast<int>(std::size(list)))];
}

template <class Array>
auto GetRandomItemFromArray(const Array& array) {
  return GetRandomItemFromList(array);
}

template <class List>
void Shuffle(List& list) {
  for (std::size_t n = std::size(list); n > 1; --n) std::swap(list[DrawShuffleIndex(n)], list[n - 1]);
}

template <class Pointer>
std::vector<Pointer>& RemoveNull(std::vector<Pointer>& list) {
  std::erase_if(list, [](const Pointer& element) { return !element; });
  return list;
}

}  // namespace NumbersUtils
