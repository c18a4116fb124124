/*
 * Fills translated patterns through ICU, but with numbers already written out as text. Compile
 * rewrites a pattern so that what it shows is read from extra text arguments, and CompiledFor
 * keeps the result by language and pattern. FormatMessage then passes each argument under its own
 * name, for choosing a form, and again under the extra name if the pattern shows it. Both Message
 * functions translate a term first and end in FormatMessage.
 */
#include "engine/text/message.h"

#include <fmt/core.h>
#include <unicode/messagepattern.h>
#include <unicode/msgfmt.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "engine/text/numbers.h"

namespace Localization {
namespace {

// What a placeholder shows is handed to ICU as text: a number as FormatNumber writes it, a word as it is. The argument
// under its own name still picks the plural and select forms.
std::string ShownName(std::size_t index) { return "shown" + std::to_string(index); }

struct Compiled {
  std::unique_ptr<icu::MessageFormat> format;  // none for a damaged pattern
  std::vector<std::string> names;              // of the arguments shown, by the index of their text argument
};

// Turns each "#" and each plain "{count}" into a text argument, so that every number in a message is written by the one
// formatter that writes the game's other numbers, which keeps its formatting rules for each language.
icu::UnicodeString WithNumbersAsText(const icu::UnicodeString& pattern, const icu::MessagePattern& parsed,
                                     std::vector<std::string>& names) {
  // A name gets one index however often it occurs; that index makes its inner name and is its
  // place in names.
  const auto indexOf = [&](const icu::UnicodeString& name) {
    std::string utf8;
    name.toUTF8String(utf8);
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i] == utf8) return i;
    names.push_back(utf8);
    return names.size() - 1;
  };
  // "{name} has {0, plural, other {# gems}}" becomes "{shown0} has {0, plural, other {{shown1}
  // gems}}", with name and 0 in names. `copied` marks how far the pattern has been taken over; the
  // text between replacements is copied raw, so its apostrophe quoting survives.
  icu::UnicodeString result;
  std::vector<icu::UnicodeString> plurals;  // the arguments of the plural forms we are in
  int32_t copied = 0;
  const int32_t count = parsed.countParts();
  for (int32_t i = 0; i < count; ++i) {
    const icu::MessagePattern::Part& part = parsed.getPart(i);
    if (part.getType() == UMSGPAT_PART_TYPE_ARG_START) {
      const icu::UnicodeString name = parsed.getSubstring(parsed.getPart(i + 1));
      const UMessagePatternArgType type = part.getArgType();
      if (type == UMSGPAT_ARG_TYPE_PLURAL || type == UMSGPAT_ARG_TYPE_SELECTORDINAL) plurals.push_back(name);
      if (type == UMSGPAT_ARG_TYPE_NONE) {
        const int32_t limit = parsed.getLimitPartIndex(i);
        result.append(pattern, copied, part.getIndex() - copied);
        const std::size_t index = indexOf(name);
        result.append(u'{').append(icu::UnicodeString::fromUTF8(ShownName(index))).append(u'}');
        copied = parsed.getPart(limit).getLimit();
        // The parts of a plain argument are done with. For the other types the loop goes on
        // inside, where more placeholders may be nested.
        i = limit;
      }
    } else if (part.getType() == UMSGPAT_PART_TYPE_ARG_LIMIT) {
      const UMessagePatternArgType type = part.getArgType();
      // Undoes the push of the matching start, so that after a nested plural a "#" means the outer
      // argument again.
      if (type == UMSGPAT_ARG_TYPE_PLURAL || type == UMSGPAT_ARG_TYPE_SELECTORDINAL) plurals.pop_back();
    } else if (part.getType() == UMSGPAT_PART_TYPE_REPLACE_NUMBER && !plurals.empty()) {
      result.append(pattern, copied, part.getIndex() - copied);
      const std::size_t index = indexOf(plurals.back());
      result.append(u'{').append(icu::UnicodeString::fromUTF8(ShownName(index))).append(u'}');
      copied = part.getLimit();
    }
  }
  return result.append(pattern, copied, pattern.length() - copied);
}

Compiled Compile(std::string_view text) {
  Compiled compiled;
  UErrorCode status = U_ZERO_ERROR;
  UParseError where{};
  const icu::UnicodeString pattern = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
  icu::MessagePattern parsed(pattern, &where, status);
  if (U_FAILURE(status)) {
    Log::Error("The message \"{}\" cannot be read at character {}", text, where.offset);
    // The result without a format is cached as well, so a damaged pattern is logged once for each
    // language, not at each use, until ForgetMessages.
    return compiled;
  }
  const icu::UnicodeString rewritten = WithNumbersAsText(pattern, parsed, compiled.names);
  auto format = std::make_unique<icu::MessageFormat>(rewritten, icu::Locale(CurrentLocale()), where, status);
  if (U_FAILURE(status)) {
    Log::Error("The message \"{}\" cannot be read: {}", text, u_errorName(status));
    return compiled;
  }
  compiled.format = std::move(format);
  return compiled;
}

// By language, then pattern. Messages are formatted on the main thread alone.
std::map<std::string, std::map<std::string, Compiled, std::less<>>, std::less<>> cache;

const Compiled& CompiledFor(std::string_view pattern) {
  auto& patterns = cache[CurrentLanguage()];
  auto found = patterns.find(pattern);
  // Map entries do not move, so the reference given back holds while other patterns are added,
  // until ForgetMessages destroys them.
  if (found == patterns.end()) found = patterns.emplace(std::string(pattern), Compile(pattern)).first;
  return found->second;
}

}  // namespace

std::string FormatMessage(std::string_view pattern, std::span<const MessageArgument> arguments) {
  const Compiled& compiled = CompiledFor(pattern);
  if (!compiled.format) return std::string(pattern);
  // The two lists run in parallel. For "{0, plural, one {# day} other {# days}}" and 1000 in
  // English, 0 is passed as the number and picks "other", shown0 is passed as "1,000", and the
  // result is "1,000 days".
  std::vector<icu::UnicodeString> names;
  std::vector<icu::Formattable> values;
  for (const MessageArgument& argument : arguments) {
    names.push_back(icu::UnicodeString::fromUTF8(argument.name));
    const auto* number = std::get_if<long long>(&argument.value);
    const std::string shown = number ? FormatNumber(*number) : std::get<std::string>(argument.value);
    if (number)
      values.emplace_back(static_cast<int64_t>(*number));
    else
      values.emplace_back(icu::UnicodeString::fromUTF8(shown));
    for (std::size_t i = 0; i < compiled.names.size(); ++i)
      if (compiled.names[i] == argument.name) {
        names.push_back(icu::UnicodeString::fromUTF8(ShownName(i)));
        values.emplace_back(icu::UnicodeString::fromUTF8(shown));
      }
  }
  // A placeholder with no argument stays as it is written.
  for (std::size_t i = 0; i < compiled.names.size(); ++i)
    if (std::ranges::none_of(arguments, [&](const MessageArgument& a) { return a.name == compiled.names[i]; })) {
      // ICU writes a missing argument as its name in braces, which here would be the inner name,
      // {shown0}. Giving that name a text restores what the pattern said, such as {0}.
      names.push_back(icu::UnicodeString::fromUTF8(ShownName(i)));
      values.emplace_back(icu::UnicodeString::fromUTF8("{" + compiled.names[i] + "}"));
    }
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString result;
  compiled.format->format(names.data(), values.data(), static_cast<int32_t>(values.size()), result, status);
  if (U_FAILURE(status)) {
    Log::Error("The message \"{}\" cannot be filled: {}", pattern, u_errorName(status));
    return std::string(pattern);
  }
  std::string text;
  return result.toUTF8String(text);
}

// Plural and select arguments count like plain ones, and repeats fall together: "{name} has {0,
// plural, one {# gem} other {# gems}}" gives 0 and name. A pattern without arguments gives an
// empty set, which is not the same as none. The pattern is parsed anew each time, outside the
// cache, and an error is not logged.
std::optional<std::set<std::string>> MessageArgumentNames(std::string_view pattern) {
  UErrorCode status = U_ZERO_ERROR;
  icu::MessagePattern parsed(icu::UnicodeString::fromUTF8(icu::StringPiece(pattern.data(), pattern.size())), nullptr,
                             status);
  if (U_FAILURE(status)) return std::nullopt;
  std::set<std::string> names;
  for (int32_t i = 0; i < parsed.countParts(); ++i) {
    const icu::MessagePattern::Part& part = parsed.getPart(i);
    if (part.getType() != UMSGPAT_PART_TYPE_ARG_NAME && part.getType() != UMSGPAT_PART_TYPE_ARG_NUMBER) continue;
    std::string name;
    names.insert(parsed.getSubstring(part).toUTF8String(name));
  }
  return names;
}

std::string Message(std::string_view term, std::initializer_list<MessageArgument> arguments) {
  return FormatMessage(Translate(term), std::span(arguments.begin(), arguments.size()));
}

std::string Detail::MessageOfList(std::string_view term, std::vector<MessageArgument> arguments) {
  return FormatMessage(Translate(term), arguments);
}

// The next use of a pattern compiles it again, and logs it again if it is damaged.
void ForgetMessages() { cache.clear(); }

}  // namespace Localization
