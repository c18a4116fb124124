// Parses a body that no one has vouched for, counting its values and depth as it goes and stopping at the first beyond
// a limit. So a body of brackets costs a few hundred values and no more.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

struct JsonLimits {
  int depth = 16;      // Objects and arrays inside one another.
  int elements = 256;  // Values and member names, all told.
};

// What was wrong with a text, or nothing when it was within the limits and reads as JSON.
enum class JsonFault { kNone, kMalformed, kTooDeep, kTooMany };

// The parsed value when there is no fault; a discarded value otherwise.
nlohmann::json ParseBounded(std::string_view text, const JsonLimits& limits, JsonFault& fault);
