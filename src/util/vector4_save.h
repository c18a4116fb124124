// A colour as the saves hold it: x, y, z, w are red, green, blue and alpha from 0 to 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/color.h"

struct Vector4Save {
  // A step and a half of an 8-bit channel.
  static constexpr float maxDiff = 0.0059f;

  float x = 1, y = 1, z = 1, w = 1;

  constexpr Vector4Save() = default;
  constexpr Vector4Save(float x, float y, float z = 1, float w = 1) : x(x), y(y), z(z), w(w) {}
  constexpr Vector4Save(Color c) : Vector4Save(c.r, c.g, c.b, c.a) {}
  constexpr Vector4Save(Color32 c) : Vector4Save(c.ToColor()) {}
  constexpr explicit Vector4Save(std::array<float, 3> v) : Vector4Save(v[0], v[1], v[2]) {}
  constexpr explicit Vector4Save(std::array<float, 4> v) : Vector4Save(v[0], v[1], v[2], v[3]) {}

  static constexpr Vector4Save FromColor(Color c) { return c; }
  constexpr Color ToColor() const { return {x, y, z, w}; }
  constexpr std::array<float, 3> ToVector3() const { return {x, y, z}; }
  constexpr std::array<float, 4> ToVector4() const { return {x, y, z, w}; }

  // Whether every component is closer than maxDiff.
  bool Equals(Color c) const;
  bool Equals(Color32 c) const { return Equals(c.ToColor()); }
  // A saved value equals only itself; compare with `other.ToColor()` for likeness.
  bool Equals(const Vector4Save& other) const { return this == &other; }

  std::int32_t GetHashCode() const;
  std::string ToString() const;
};
