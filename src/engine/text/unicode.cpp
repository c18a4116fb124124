/*
 * Turns UTF-8 into code points and back, and builds counting, cutting and reversing on that pair,
 * so a cut or reversed text holds U+FFFD where its bytes were damaged. Case changes go through ICU
 * instead, and the isolate only puts marks around the bytes.
 */
#include "engine/text/unicode.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>

#include "engine/text/localization.h"

namespace Unicode {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

char32_t DecodeOne(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  // 0x80 to 0xBF can only continue a character, 0xC0 and 0xC1 would spell ASCII in two bytes, and
  // leads above 0xF4 lie past U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;
  const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  char32_t c = lead & (0x3F >> following);
  for (int i = 0; i < following; ++i) {
    // The byte that breaks the sequence stays unread, as it may open the next character: E2 82 41
    // gives U+FFFD, then A.
    if (at == text.size() || (text[at] & 0xC0) != 0x80) return kReplacement;
    c = c << 6 | (text[at++] & 0x3F);
  }
  // Refuses small values spelled too long, such as E0 80 80 for 0, and surrogates.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  const bool valid = c >= kSmallest[following] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
  return valid ? c : kReplacement;
}

// By ICU, with the current language's rules for its letters.
std::string ChangeCase(std::string_view text, bool upper) {
  icu::UnicodeString characters = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
  const icu::Locale locale(Localization::CurrentLocale());
  if (upper)
    characters.toUpper(locale);
  else
    characters.toLower(locale);
  std::string result;
  return characters.toUTF8String(result);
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
    // U+20AC takes two following bytes and becomes E2 82 AC.
    const int following = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    constexpr unsigned kLead[] = {0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(kLead[following] | c >> (6 * following));
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> (6 * i) & 0x3F));
  }
  return text;
}

std::size_t Length(std::string_view text) { return Decode(text).size(); }

std::string Truncate(std::string_view text, std::size_t count) { return Encode(Decode(text).substr(0, count)); }

std::string ToUpper(std::string_view text) { return ChangeCase(text, true); }

std::string ToLower(std::string_view text) { return ChangeCase(text, false); }

std::string Reverse(std::string_view text) {
  std::u32string characters = Decode(text);
  std::ranges::reverse(characters);
  return Encode(characters);
}

// The marks count as two characters in Length.
std::string LeftToRight(std::string_view text) { return "\u2066" + std::string(text) + "\u2069"; }

}  // namespace Unicode
