// The pieces of the saved texts: fields between separators, and decimal numbers.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace DelimitedText {

// Keeps empty parts, so an empty text is one empty part.
inline std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

template <class Range, class ToText>
std::string Join(const Range& values, char separator, ToText toText) {
  std::string text;
  for (const auto& value : values) (text += toText(value)) += separator;
  if (!text.empty()) text.pop_back();
  return text;
}

// A decimal integer that fits T, with an optional sign and white space around it.
template <class T>
std::optional<T> Parse(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  text = text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace DelimitedText
