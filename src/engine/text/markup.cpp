/*
 * Turns rich text into a flat list of characters with a style for each. Parse cuts the string at
 * its brackets and hands what may be a tag to a Parser, whose stacks hold the colours and sizes in
 * force; characters appended afterwards take the top of both. A tag that the Parser refuses is
 * appended as ordinary text. Strip builds on Parse, while ToUpper works on the raw string and
 * leaves the tags in.
 */
#include "engine/text/markup.h"

#include <charconv>

#include "engine/text/unicode.h"

namespace Markup {
namespace {

constexpr std::string_view kFirstIcon = "Coin_icon_new";
constexpr std::string_view kNoParseEnd = "</noparse>";
constexpr float kLargestSize = 1000;

std::optional<Color> ParseColor(std::string_view value) {
  constexpr std::pair<std::string_view, std::uint32_t> kNamed[] = {
      {"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xFF0000},    {"green", 0x00FF00},
      {"blue", 0x0000FF},  {"yellow", 0xFFEB04}, {"orange", 0xFF8000}, {"purple", 0xA020F0}};
  for (const auto& [name, rgb] : kNamed)
    if (value == name) return Color::Hex(rgb);

  if (!value.starts_with('#')) return std::nullopt;
  std::string digits;
  // A value of at most four digits has each one doubled, and six digits get an alpha of FF: #F80
  // becomes FF8800 and then FF8800FF. Any other length, or a digit that is not hexadecimal, ends
  // in no colour.
  for (const char digit : value.substr(1)) digits.append(value.size() <= 5 ? 2 : 1, digit);
  if (digits.size() == 6) digits += "FF";
  std::uint32_t rgba = 0;
  const char* end = digits.data() + digits.size();
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
  return Color::Hex(rgba >> 8, static_cast<float>(rgba & 255) / 255);
}

// With a base of 40, "80%" gives 32, "+4" gives 44 and "-10%" gives -4 + 40 = 36. The plus is
// removed because from_chars refuses it, while the minus is left for it to read.
std::optional<float> ParseSize(std::string_view value, float base) {
  const bool relative = value.starts_with('+') || value.starts_with('-');
  if (value.starts_with('+')) value.remove_prefix(1);
  float size = 0;
  if (std::from_chars(value.data(), value.data() + value.size(), size).ec != std::errc()) return std::nullopt;
  if (value.ends_with('%')) size *= base / 100;
  if (relative) size += base;
  return size > 0 && size <= kLargestSize ? std::optional(size) : std::nullopt;
}

// The value that `text` starts with, quoted or not.
std::string_view FirstValue(std::string_view text) {
  // With no closing quote, find gives npos and the rest of the text is the value. Otherwise what
  // follows the quote or the blank, such as index=0, is dropped.
  if (text.starts_with('"') || text.starts_with('\'')) return text.substr(1, text.find(text[0], 1) - 1);
  return text.substr(0, text.find(' '));
}

class Parser {
 public:
  explicit Parser(float size) : sizes_{size} {}

  void Append(std::string_view text) {
    for (const char32_t c : Unicode::Decode(text))
      if (c != '\r') Append(c == '\t' ? U' ' : c, -1);
  }

  // `tag` is what stands between the brackets. False when it is no tag.
  bool Apply(std::string_view tag) {
    if (tag.ends_with('/')) tag.remove_suffix(1);
    const std::size_t equals = tag.find('=');
    const std::string name = Unicode::ToLower(tag.substr(0, equals));
    const std::string_view value = equals == tag.npos ? "" : FirstValue(tag.substr(equals + 1));

    // Names are compared in lower case but values keep their case, so COLOR=red is read and
    // color=Red is not.
    if (name == "color" || name.starts_with('#')) return Push(colors_, ParseColor(name == "color" ? value : name));
    if (name == "size") return Push(sizes_, ParseSize(value, sizes_.front()));
    if (name == "/color") {
      if (!colors_.empty()) colors_.pop_back();
    } else if (name == "/size") {
      // The first entry is the size given to Parse and must stay, since Append and the relative
      // sizes read it.
      if (sizes_.size() > 1) sizes_.pop_back();
    } else if (name == "link") {
      // Links do not nest: a new one replaces the current one, and the closing tag returns to
      // none.
      link_ = static_cast<int>(result_.links.size());
      result_.links.emplace_back(value);
    } else if (name == "/link") {
      link_ = -1;
    } else if ((name == "sprite" || name == "sprite name") && !value.empty()) {
      Append(kIconCharacter, static_cast<int>(result_.icons.size()));
      result_.icons.push_back("icons/" + std::string(value == "0" ? kFirstIcon : value));
    } else if (name == "br") {
      Append("\n");
    } else {
      return false;
    }
    return true;
  }

  StyledText Take() { return std::move(result_); }

 private:
  template <class T>
  static bool Push(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  void Append(char32_t c, int icon) {
    result_.characters += c;
    result_.styles.push_back(
        {colors_.empty() ? std::nullopt : std::optional(colors_.back()), sizes_.back(), icon, link_});
  }

  StyledText result_;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  int link_ = -1;
};

}  // namespace

StyledText Parse(std::string_view text, float size, bool rich) {
  Parser parser(size);
  while (rich) {
    const std::size_t close = text.find('>');
    if (close == text.npos) break;
    // The nearest bracket before the close opens the tag, so an earlier, lone one stays in the
    // text before it.
    const std::size_t open = text.rfind('<', close);
    if (open == text.npos) {
      parser.Append(text.substr(0, close + 1));
      text.remove_prefix(close + 1);
      continue;
    }
    parser.Append(text.substr(0, open));
    const std::string_view whole = text.substr(open, close + 1 - open);
    text.remove_prefix(close + 1);
    if (whole == "<noparse>") {
      const std::size_t end = text.find(kNoParseEnd);
      parser.Append(text.substr(0, end));
      text.remove_prefix(end == text.npos ? text.size() : end + kNoParseEnd.size());
    } else if (!parser.Apply(whole.substr(1, whole.size() - 2))) {
      parser.Append(whole);
    }
  }
  parser.Append(text);
  return parser.Take();
}

std::string ToUpper(std::string_view text) {
  std::string upper;
  for (std::size_t open, close; (open = text.find('<')) != text.npos && (close = text.find('>', open)) != text.npos;) {
    upper += Unicode::ToUpper(text.substr(0, open));
    upper += text.substr(open, close + 1 - open);
    text.remove_prefix(close + 1);
  }
  return upper + Unicode::ToUpper(text);
}

std::string Strip(std::string_view text) {
  // Line feeds from br remain, and so does anything in brackets that Parse did not take for a tag.
  std::u32string characters = Parse(text, 1).characters;
  std::erase(characters, kIconCharacter);
  return Unicode::Encode(characters);
}

}  // namespace Markup
