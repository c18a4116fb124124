#include "platform/wall_clock.h"

#include <chrono>
#include <ctime>

namespace WallClock {
namespace {

std::function<std::int64_t()> injectedSource;
std::int64_t skippedMillis = 0;
std::optional<std::int64_t> fixedOffsetMillis;

std::int64_t DeviceMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::int64_t NowUtcMillis() { return (injectedSource ? injectedSource() : DeviceMillis()) + skippedMillis; }

std::int64_t UtcOffsetMillis(std::int64_t atUtcMillis) {
  if (fixedOffsetMillis) return *fixedOffsetMillis;
  const std::time_t seconds = atUtcMillis / 1000;
  std::tm local{};
  return localtime_r(&seconds, &local) ? std::int64_t{local.tm_gmtoff} * 1000 : 0;
}

void SetSource(std::function<std::int64_t()> source) {
  injectedSource = std::move(source);
  skippedMillis = 0;
}

void Freeze(std::int64_t utcMillis) {
  SetSource([utcMillis] { return utcMillis; });
}

void Skip(std::int64_t millis) { skippedMillis += millis; }

void FixUtcOffset(std::optional<std::int64_t> offsetMillis) { fixedOffsetMillis = offsetMillis; }

}  // namespace WallClock
