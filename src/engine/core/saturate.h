// Whole-number arithmetic that stops at the limits of its type instead of wrapping.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

constexpr int SaturatedInt(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <class T>
constexpr T SaturatingAdd(T value, std::int64_t delta) {
  T sum{};
  if (!__builtin_add_overflow(value, delta, &sum)) return sum;
  return delta > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}
