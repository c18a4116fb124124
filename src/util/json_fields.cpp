/*
 * Checks a JSON value's type before reading it, and writes floats back in a short form. The
 * readers of x, y, z and w go through ReadMember, which calls FindMember and then the reader for
 * the field's own type.
 */
#include "util/json_fields.h"

void ReadJson(const Json& json, bool& value) {
  RequireJson(json.is_boolean(), "neither true nor false");
  value = json.get<bool>();
}

void ReadJson(const Json& json, float& value) {
  // A whole number passes too, so the 1 that ShortestFloat writes for 1.0 reads back.
  RequireJson(json.is_number(), "not a number");
  value = json.get<float>();
}

void ReadJson(const Json& json, std::string& value) {
  RequireJson(json.is_string(), "not a text");
  value = json.get<std::string>();
}

void ReadJson(const Json& json, Vec2& value) {
  ReadMember(json, "x", value.x);
  ReadMember(json, "y", value.y);
}

void ReadJson(const Json& json, Color32& value) {
  // Reading into a separate array leaves the colour untouched unless all four channels are good.
  std::array<std::uint8_t, 4> bytes{};
  ReadJson(json, bytes);
  value = {bytes[0], bytes[1], bytes[2], bytes[3]};
}

void ReadJson(const Json& json, Vector4Save& value) {
  ReadMember(json, "x", value.x);
  ReadMember(json, "y", value.y);
  ReadMember(json, "z", value.z);
  ReadMember(json, "w", value.w);
}

const Json* FindMember(const Json& object, std::string_view name) {
  RequireJson(object.is_object(), "not an object");
  const Json::object_t& members = object.get_ref<const Json::object_t&>();
  const auto found = members.find(name);
  return found == members.end() || found->second.is_null() ? nullptr : &found->second;
}

Json ToJson(const Vector4Save& value) {
  return {{"x", ShortestFloat(value.x)},
          {"y", ShortestFloat(value.y)},
          {"z", ShortestFloat(value.z)},
          {"w", ShortestFloat(value.w)}};
}

Json ShortestFloat(float value) {
  constexpr float kExactWholeNumbers = 1 << 24;
  if (!std::isfinite(value)) return 0;
  // Below 2^24 = 16,777,216 every whole number is exact in a float and fits an int.
  if (value == std::trunc(value) && std::abs(value) < kExactWholeNumbers) return static_cast<int>(value);
  return value;
}
