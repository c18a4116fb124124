// The game's colours.
#pragma once

#include "engine/core/color.h"

namespace Palette {

// Each value holds red, green and blue in two hexadecimal digits apiece: kRed has 0xe0 of red,
// 0x40 of green and 0x5a of blue.
constexpr Color kInk = Color::Hex(0x4a2350);
constexpr Color kSoftInk = Color::Hex(0x7d5578);
constexpr Color kPanel = Color::Hex(0xfff6ee);
constexpr Color kInset = Color::Hex(0xf8e2d1);
constexpr Color kPink = Color::Hex(0xe962ac);
constexpr Color kPurple = Color::Hex(0x6a3a8c);
constexpr Color kGreen = Color::Hex(0x2fa86c);
constexpr Color kBlue = Color::Hex(0x3a8fd8);
constexpr Color kGold = Color::Hex(0xf7b93c);
constexpr Color kRed = Color::Hex(0xe0405a);
// Behind popups.
constexpr Color kShade = Color::Hex(0x24102e);

}  // namespace Palette
