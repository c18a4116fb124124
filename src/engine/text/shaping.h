// Turns styled characters into glyphs: picks each character's font, works out which way it runs, and joins and kerns.
// The result does not depend on the box, so one shaping serves every width and size that the layout tries.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/markup.h"
#include "engine/text/text_style.h"

struct ShapedGlyph {
  std::uint32_t id = 0;
  float advance = 0;
  Vec2 offset;
};

struct ShapedCharacter {
  Font font = Font::Main;
  std::int8_t level = 0;      // odd where the text runs right to left
  float advance = 0;
  // Its glyphs, left to right. A character merged into its neighbour's glyph has none.
  int firstGlyph = 0, glyphCount = 0;
};

struct ShapedText {
  StyledText source;
  std::vector<ShapedCharacter> characters;
  std::vector<ShapedGlyph> glyphs;
  std::u32string missing;  // characters that no font has
};

// An icon's side and the room it takes, as multiples of the text size.
constexpr float kIconSizes = 1.1f;
constexpr float kIconAdvanceSizes = 1.25f;

ShapedText Shape(std::string_view text, const TextStyle& style);

// The indexes of one line's characters, from left to right.
std::vector<int> DisplayOrder(const ShapedText& text, int begin, int end);
