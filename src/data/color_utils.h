// The game's fixed colours and their translation terms.
#pragma once

#include <array>
#include <optional>

#include "data/enums.h"
#include "engine/core/color.h"

namespace ColorUtils {

// By an item's colorID.
inline constexpr std::array<Color, 11> colors{kBlack,
                                              kWhite,
                                              Color{0.5f, 0.5f, 0.5f, 1},
                                              Color::Hex(0xFF0000),
                                              Color::Hex(0xFF8C00),
                                              Color::Hex(0xFFEB04),
                                              Color::Hex(0x00FF00),
                                              Color::Hex(0x0000FF),
                                              Color::Hex(0x800080),
                                              Color::Hex(0xFF1493),
                                              kClear};
// The term at index i names colors[i]; the last, COLOR_MIX, goes with the clear colour at 10. The
// length is deduced here but written out above, so a new colour needs both tables changed by hand.
inline constexpr std::array colors_LocKeys{"COLOR_BLACK",  "COLOR_WHITE",  "COLOR_GRAY",  "COLOR_RED",
                                           "COLOR_ORANGE", "COLOR_YELLOW", "COLOR_GREEN", "COLOR_BLUE",
                                           "COLOR_PURPLE", "COLOR_PINK",   "COLOR_MIX"};

// Has its own numbering, not that of colorID: 2 is yellow here and gray in `colors`. Its terms are
// in hair_Colors_LocKeys, in the same order.
inline constexpr std::array<Color32, 10> hair_Colors{{{255, 255, 255},
                                                      {219, 219, 219},
                                                      {255, 194, 115},
                                                      {255, 133, 171},
                                                      {193, 121, 217},
                                                      {204, 73, 12},
                                                      {186, 120, 54},
                                                      {140, 111, 93},
                                                      {91, 51, 45},
                                                      {46, 42, 64}}};
// Yellow hair is blonde: a word of its own, which some languages never use for a garment.
inline constexpr std::array hair_Colors_LocKeys{
    "COLOR_WHITE", "COLOR_GRAY",        "COLOR_YELLOW_HAIR", "COLOR_PINK",       "COLOR_PURPLE",
    "COLOR_RED",   "COLOR_KHAKI_BROWN", "COLOR_LIGHT_BROWN", "COLOR_DARK_BROWN", "COLOR_BLACK"};

// The rows follow kTableOrder in AttributeColor and are found by searching it, not by the enum's
// value: the first is CUTE, the last FORMAL.
inline constexpr std::array<Color32, 7> attributeColor{{{255, 87, 180},
                                                        {255, 201, 115},
                                                        {120, 222, 145},
                                                        {200, 82, 255},
                                                        {201, 201, 201},
                                                        {255, 133, 133},
                                                        {133, 184, 255}}};

// The attribute's entry of `attributeColor`; NONE has none.
constexpr std::optional<Color32> AttributeColor(EventItemAttribute attribute) {
  using enum EventItemAttribute;
  // Each place must match its row in attributeColor, so a reordering has to be made in both. FANCY
  // is at 3 and gets {200, 82, 255}; an attribute added only here would read past the end of the
  // colour table.
  constexpr std::array kTableOrder{CUTE, CASUAL, COOL, FANCY, SIMPLE, SPECIAL, FORMAL};
  for (std::size_t i = 0; i < kTableOrder.size(); ++i) {
    if (kTableOrder[i] == attribute) return attributeColor[i];
  }
  // Reached for NONE and for an attribute that the order above leaves out.
  return std::nullopt;
}

// The same for drawing; white for NONE.
constexpr Color AttribToColor(EventItemAttribute attribute) {
  const auto color = AttributeColor(attribute);
  // No row of the table is white, so white from here can only mean that there was no colour;
  // AttributeColor says so directly.
  return color ? color->ToColor() : kWhite;
}

}  // namespace ColorUtils
