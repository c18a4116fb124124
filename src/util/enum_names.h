// Enumerators by name, for records, saves and translation terms. An enumeration takes part by having a function
// `EnumeratorNames` that lists its names by value, with "" for a value that it skips.
#pragma once

#include <optional>
#include <string>
#include <string_view>

template <class Enum>
concept NamedEnum = requires(Enum value) {
  EnumeratorNames(value);
};

// A value without a name gives its number.
template <NamedEnum Enum>
std::string EnumName(Enum value) {
  const auto names = EnumeratorNames(value);
  const auto index = static_cast<std::size_t>(value);
  return index < names.size() && *names[index] ? names[index] : std::to_string(static_cast<int>(value));
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  const auto names = EnumeratorNames(Enum{});
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!name.empty() && name == names[i]) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

template <NamedEnum Enum>
std::optional<Enum> EnumFromNumber(int number) {
  return ParseEnum<Enum>(EnumName(static_cast<Enum>(number)));
}
