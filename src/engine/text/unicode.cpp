#include "engine/text/unicode.h"

#include <algorithm>

namespace Unicode {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Capitals from `first` to `last`, every `stride`th, whose small letters lie `distance` further on.
struct CaseRange {
  char32_t first, last;
  int distance, stride;

  bool HasCapital(char32_t c) const { return c >= first && c <= last && (c - first) % stride == 0; }
};

constexpr CaseRange kCaseRanges[] = {
    {'A', 'Z', 32, 1},     {0xC0, 0xD6, 32, 1},   {0xD8, 0xDE, 32, 1},     {0x100, 0x12E, 1, 2}, {0x132, 0x136, 1, 2},
    {0x139, 0x147, 1, 2},  {0x14A, 0x176, 1, 2},  {0x178, 0x178, -121, 1}, {0x179, 0x17D, 1, 2}, {0x391, 0x3A1, 32, 1},
    {0x3A3, 0x3AB, 32, 1}, {0x400, 0x40F, 80, 1}, {0x410, 0x42F, 32, 1},   {0x48A, 0x4BE, 1, 2},
};

char32_t Capital(char32_t c) {
  for (const CaseRange& range : kCaseRanges)
    if (range.HasCapital(c - range.distance)) return c - range.distance;
  return c;
}

char32_t Small(char32_t c) {
  for (const CaseRange& range : kCaseRanges)
    if (range.HasCapital(c)) return c + range.distance;
  return c;
}

char32_t DecodeOne(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;
  const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  char32_t c = lead & (0x3F >> following);
  for (int i = 0; i < following; ++i) {
    if (at == text.size() || (text[at] & 0xC0) != 0x80) return kReplacement;
    c = c << 6 | (text[at++] & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  const bool valid = c >= kSmallest[following] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
  return valid ? c : kReplacement;
}

}  // namespace

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  for (std::size_t at = 0; at < text.size();) characters += DecodeOne(text, at);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t c : characters) {
    const int following = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    constexpr unsigned kLead[] = {0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(kLead[following] | c >> (6 * following));
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> (6 * i) & 0x3F));
  }
  return text;
}

std::size_t Length(std::string_view text) { return Decode(text).size(); }

std::string Truncate(std::string_view text, std::size_t count) { return Encode(Decode(text).substr(0, count)); }

std::string ToUpper(std::string_view text) {
  std::u32string upper;
  for (const char32_t c : Decode(text)) {
    if (c == U'ß')
      upper += U"SS";
    else
      upper += Capital(c);
  }
  return Encode(upper);
}

std::string ToLower(std::string_view text) {
  std::u32string characters = Decode(text);
  std::ranges::transform(characters, characters.begin(), Small);
  return Encode(characters);
}

std::string Reverse(std::string_view text) {
  std::u32string characters = Decode(text);
  std::ranges::reverse(characters);
  return Encode(characters);
}

}  // namespace Unicode
