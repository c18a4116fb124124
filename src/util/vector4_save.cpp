/*
 * Compares, hashes and prints a stored colour.
 */
#include "util/vector4_save.h"

#include <fmt/core.h>

#include <bit>
#include <cmath>

namespace {

std::uint32_t HashOf(float value) {
  // 0 and -0 are equal but differ in their bits, so both hash to 0; every NaN hashes as infinity.
  if (value == 0) return 0;
  return std::bit_cast<std::uint32_t>(std::isnan(value) ? INFINITY : value);
}

}  // namespace

bool Vector4Save::Equals(Color c) const {
  // One 8-bit step, 0.0039, passes; two, 0.0078, do not.
  const auto close = [](float a, float b) { return std::abs(a - b) < maxDiff; };
  return close(x, c.r) && close(y, c.g) && close(z, c.b) && close(w, c.a);
}

std::int32_t Vector4Save::GetHashCode() const {
  return static_cast<std::int32_t>(844987449U * HashOf(x) - 2087829359U * HashOf(y) - 1521134295U * HashOf(z) +
                                   HashOf(w) + 1621820142U);
}

std::string Vector4Save::ToString() const { return fmt::format("Vector4Save ({}, {}, {}, {})", x, y, z, w); }
