// The tags of rich text. Anything between angle brackets that is not one of these is shown as it is written.
//
//   <color=#FFDB32>, <color=white>, <#FFDB32> ... </color>      <link="https://..."> ... </link>
//   <size=52>, <size=80%>, <size=+4> ... </size>                <noparse> ... </noparse>
//   <sprite="Gem_icon" index=0>, <sprite=0> (the coin)          <br>
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

struct CharacterStyle {
  std::optional<Color> color;  // in place of the text's own
  float size = 0;
  int icon = -1;  // index into the icons, on the character that stands for one
  int link = -1;  // index into the links
};

struct StyledText {
  std::u32string characters;
  std::vector<CharacterStyle> styles;  // one for each character
  std::vector<std::string> icons;      // sprite paths
  std::vector<std::string> links;
};

namespace Markup {

constexpr char32_t kIconCharacter = 0xFFFC;

// `size` is that of characters outside any size tag. With `rich` off no tag is read.
StyledText Parse(std::string_view text, float size, bool rich = true);

// Upper case outside the tags, whose icon names and addresses must stay as they are.
std::string ToUpper(std::string_view text);

// The words alone, without tags or icons.
std::string Strip(std::string_view text);

}  // namespace Markup
