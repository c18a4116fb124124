/*
 * Both parsers scan the raw text for its nesting depth first, so the library never builds a value
 * that is too deep.
 */
#include "engine/core/json_parsing.h"

#include "engine/core/json.h"

namespace {

// 32 levels pass; the 33rd open bracket is refused.
constexpr int kMaxDepth = 32;

bool NestsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
    const char letter = text[i];
    if (letter == '"') {
      inString = !inString;
    } else if (inString) {
      // Skips the escaped character, so the quote in \" does not end the string.
      i += letter == '\\';
    } else {
      depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
    }
  }
  return depth > kMaxDepth;
}

}  // namespace

Json ParseJson(std::string_view text) {
  if (NestsTooDeep(text)) throw Json::other_error::create(500, "nested too deep", nullptr);
  return Json::parse(text);
}

Json ParseJsonOrNull(std::string_view text) {
  Json json = NestsTooDeep(text) ? Json() : Json::parse(text, nullptr, false);
  return json.is_discarded() ? Json() : std::move(json);
}
