// Messages: a translated pattern filled with numbers and words by the rules of the current language. A pattern may
// pick a form by a count ("{0, plural, one {# day} other {# days}}") or by a word ("{type, select, DRESS {...}}").
// Numbers are written as the language writes them (numbers.h): "1 000 000", "١٬٠٠٠".
#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Localization {

struct MessageArgument {
  MessageArgument(std::string name, std::integral auto number) : name(std::move(name)), value(number) {}
  MessageArgument(std::string name, std::string text) : name(std::move(name)), value(std::move(text)) {}
  MessageArgument(std::string name, const char* text) : name(std::move(name)), value(std::string(text)) {}

  std::string name;  // "0", "1"... for numbered placeholders
  std::variant<long long, std::string> value;
};

// A damaged pattern is given back as it is written, and noted in the log; a placeholder with no argument stays.
std::string FormatMessage(std::string_view pattern, std::span<const MessageArgument> arguments);

// The names of the arguments that a pattern reads, "0" for {0}; none for a damaged pattern.
std::optional<std::set<std::string>> MessageArgumentNames(std::string_view pattern);

// The term in the current language (see Translate), filled with named arguments.
std::string Message(std::string_view term, std::initializer_list<MessageArgument> arguments);

// The same with numbered ones, {0}, {1}...
template <class... Args>
std::string Message(std::string_view term, const Args&... arguments);

// Forgets the patterns read so far.
void ForgetMessages();

namespace Detail {
std::string MessageOfList(std::string_view term, std::vector<MessageArgument> arguments);
}

template <class... Args>
std::string Message(std::string_view term, const Args&... arguments) {
  std::vector<MessageArgument> list;
  auto add = [&](const auto& value) {
    const std::string name = std::to_string(list.size());
    if constexpr (std::integral<std::decay_t<decltype(value)>>)
      list.emplace_back(name, static_cast<long long>(value));
    else
      list.emplace_back(name, std::string(value));
  };
  (add(arguments), ...);
  return Detail::MessageOfList(term, std::move(list));
}

}  // namespace Localization
