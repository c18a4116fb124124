// Operations on UTF-8 text that work on characters, not bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Unicode {

// A damaged sequence becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

std::size_t Length(std::string_view text);
// The first `count` characters.
std::string Truncate(std::string_view text, std::size_t count);

// By the rules of the current language.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

std::string Reverse(std::string_view text);

// The text in a left-to-right isolate, so that a path or a Latin name keeps its order inside a right-to-left sentence
// and leaves the sentence's order alone. The marks are drawn as nothing.
std::string LeftToRight(std::string_view text);

}  // namespace Unicode
