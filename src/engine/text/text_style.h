// How a text is set in its box. Lengths are in the box's own units.
#pragma once

#include <cstdint>

// A character that the chosen font lacks is taken from the first of the others that has it.
enum class Font : std::uint8_t { Main, Russian, Korean, Arabic };

enum class Align : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Middle, Bottom };

struct TextStyle {
  Font font = Font::Main;
  float size = 36;
  float minSize = 0;  // above 0, the text shrinks as far as this to fit its box
  float lineSpacing = 1;
  Align align = Align::Center;
  VAlign vAlign = VAlign::Middle;
  bool wrap = true;
  bool rich = true;
  // A paragraph with right-to-left letters in it then runs from the right even when it opens with a Latin word.
  // One without any, such as a price or a time, always runs from the left.
  bool rightToLeft = false;
  // Every figure as wide as the widest, so that a count or a clock stays put as its digits change.
  bool evenDigits = false;

  bool operator==(const TextStyle&) const = default;
};
