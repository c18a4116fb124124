// Reads records from JSON strictly: a member of the wrong type or out of range throws std::invalid_argument with its
// path, while one that is missing or null leaves the field as it was. A type takes part by having a `ReadJson`.
#pragma once

#include <array>
#include <concepts>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "util/enum_names.h"
#include "util/vector4_save.h"

inline void RequireJson(bool condition, std::string_view complaint) {
  if (!condition) throw std::invalid_argument(std::string(complaint));
}

void ReadJson(const Json& json, bool& value);
void ReadJson(const Json& json, float& value);
void ReadJson(const Json& json, std::string& value);
void ReadJson(const Json& json, Vec2& value);
void ReadJson(const Json& json, Color32& value);
void ReadJson(const Json& json, Vector4Save& value);

template <std::integral T>
void ReadJson(const Json& json, T& value) {
  RequireJson(json.is_number_integer(), "not a whole number");
  RequireJson(json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                        : std::in_range<T>(json.get<std::int64_t>()),
              "out of range");
  value = json.get<T>();
}

// By name or by number.
template <NamedEnum Enum>
void ReadJson(const Json& json, Enum& value) {
  int number = 0;
  if (!json.is_string()) ReadJson(json, number);
  const auto parsed = json.is_string() ? ParseEnum<Enum>(json.get<std::string>()) : EnumFromNumber<Enum>(number);
  if (!parsed) throw std::invalid_argument("unknown value " + json.dump());
  value = *parsed;
}

// Any list with `push_back`.
template <class List>
requires requires(List list) { list.push_back(typename List::value_type{}); }
void ReadJson(const Json& json, List& list) {
  RequireJson(json.is_array(), "not a list");
  list.clear();
  for (const Json& element : json) {
    typename List::value_type value{};
    ReadJson(element, value);
    list.push_back(std::move(value));
  }
}

template <class T, std::size_t N>
void ReadJson(const Json& json, std::array<T, N>& values) {
  RequireJson(json.is_array() && json.size() == N, "not a list of " + std::to_string(N));
  for (std::size_t i = 0; i < N; ++i) ReadJson(json[i], values[i]);
}

// Null when the member is missing or null. Throws when `object` is not an object.
const Json* FindMember(const Json& object, std::string_view name);

template <class T>
void ReadMember(const Json& object, std::string_view name, T& field) {
  const Json* member = FindMember(object, name);
  try {
    if (member) ReadJson(*member, field);
  } catch (const std::invalid_argument& error) {
    throw std::invalid_argument(std::string(name) + ": " + error.what());
  }
}

Json ToJson(const Vector4Save& value);

// A whole float without its ".0", and 0 for one that JSON cannot hold.
Json ShortestFloat(float value);
