#include "server/bounded_json.h"

namespace {

// Counts as it reads, and stops the parser at the first value beyond a limit.
class Measure : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit Measure(const JsonLimits& limits) : limits_(limits) {}

  bool null() override { return Count(); }
  bool boolean(bool) override { return Count(); }
  bool number_integer(number_integer_t) override { return Count(); }
  bool number_unsigned(number_unsigned_t) override { return Count(); }
  bool number_float(number_float_t, const string_t&) override { return Count(); }
  bool string(string_t&) override { return Count(); }
  bool binary(binary_t&) override { return Count(); }
  bool start_object(std::size_t) override { return Count() && Enter(); }
  bool key(string_t&) override { return Count(); }
  bool end_object() override { return Leave(); }
  bool start_array(std::size_t) override { return Count() && Enter(); }
  bool end_array() override { return Leave(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    if (fault == JsonFault::kNone) fault = JsonFault::kMalformed;
    return false;
  }

  JsonFault fault = JsonFault::kNone;

 private:
  bool Count() {
    if (++elements_ <= limits_.elements) return true;
    fault = JsonFault::kTooMany;
    return false;
  }
  bool Enter() {
    if (++depth_ <= limits_.depth) return true;
    fault = JsonFault::kTooDeep;
    return false;
  }
  bool Leave() {
    --depth_;
    return true;
  }

  const JsonLimits& limits_;
  int elements_ = 0, depth_ = 0;
};

}  // namespace

nlohmann::json ParseBounded(std::string_view text, const JsonLimits& limits, JsonFault& fault) {
  Measure measure(limits);
  const bool read = nlohmann::json::sax_parse(text, &measure);
  fault = measure.fault != JsonFault::kNone ? measure.fault : read ? JsonFault::kNone : JsonFault::kMalformed;
  if (fault != JsonFault::kNone) return nlohmann::json(nlohmann::json::value_t::discarded);
  return nlohmann::json::parse(text, nullptr, false);
}
