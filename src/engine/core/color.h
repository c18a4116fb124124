// Colours with straight alpha: four floats from 0 to 1, or four bytes.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // Bits above the low 24 are ignored. 0xFF8000 gives r = 1, g = 128 / 255, about 0.502, and b =
    // 0.
    return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }

  constexpr bool operator==(const Color&) const = default;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Sums, differences and products work on alpha too and are not clamped: kWhite + kWhite holds 2
  // in each channel until Color32::From brings it back into range.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kClear{0, 0, 0, 0};

struct Color32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  static constexpr Color32 From(Color c) {
    // Adding 0.5 rounds to the nearest byte, since the cast cuts off the fraction: 0.5 becomes
    // 128, and 1 becomes 255.5, so 255. A byte that went through ToColor comes back unchanged.
    constexpr auto byte = [](float v) { return static_cast<std::uint8_t>(Clamp01(v) * 255 + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  }

  constexpr bool operator==(const Color32&) const = default;
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};
