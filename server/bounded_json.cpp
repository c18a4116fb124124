#include "server/bounded_json.h"

namespace {

// Thrown from the parser's callback to stop it at the first value beyond a limit.
struct Beyond {
  JsonFault fault;
};

}  // namespace

nlohmann::json ParseBounded(std::string_view text, const JsonLimits& limits, JsonFault& fault) {
  using Event = nlohmann::json::parse_event_t;
  int elements = 0;
  // Counted as the parser goes, so nothing beyond the limits is ever built.
  const nlohmann::json::parser_callback_t measure = [&](int depth, Event event, nlohmann::json&) {
    if (event == Event::object_end || event == Event::array_end) return true;
    if (++elements > limits.elements) throw Beyond{JsonFault::kTooMany};
    if ((event == Event::object_start || event == Event::array_start) && depth >= limits.depth) {
      throw Beyond{JsonFault::kTooDeep};
    }
    return true;
  };
  try {
    nlohmann::json parsed = nlohmann::json::parse(text, measure, false);
    fault = parsed.is_discarded() ? JsonFault::kMalformed : JsonFault::kNone;
    return parsed;
  } catch (const Beyond& beyond) {
    fault = beyond.fault;
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
}
