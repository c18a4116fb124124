// Sets a text in a box: wraps it, shrinks it to fit, aligns it and puts each line in display order.
// Positions are measured from the box's bottom left corner, y up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/text/text_style.h"

struct PlacedGlyph {
  Font font = Font::Main;
  std::uint32_t id = 0;
  float size = 0;
  Vec2 pen;  // on the baseline
  std::optional<Color> color;
  char32_t character = 0;  // the first of those it shows
};

struct PlacedIcon {
  std::string spritePath;
  Rect box;
};

struct PlacedLink {
  std::string target;
  Rect box;  // of one character
};

// One character of the text, tags left out, as it stands on its line.
struct PlacedCharacter {
  Rect box;  // as wide as its advance, as tall as its line
  bool rightToLeft = false;
  bool placed = false;  // not so for a blank at which a line was broken, or a line feed
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  // line by line, each from left to right
  std::vector<PlacedIcon> icons;
  std::vector<PlacedLink> links;
  Rect bounds;
  float size = 0;  // after shrinking
  int lineCount = 0;
  bool overflows = false;  // it reaches outside the box, or a word had to be split
  std::u32string missing;  // characters that no font has
  Rect caret;              // where the next character would go; it has no width
  std::vector<PlacedCharacter> characters;

  std::optional<std::string> LinkAt(Vec2 point) const;
  // Where a caret before that character stands: on the side of it where reading reaches it first, so that what is
  // typed there goes in before it, in either direction. At the end, or past it, it is `caret`.
  Rect CaretBefore(std::size_t index) const;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box);

// The room that the text takes at its full size, wrapped to `width` if the style wraps.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float width);
