/*
 * Tells the time as a base plus the millis skipped so far, where the base is the device's clock or
 * an injected source. Freeze is a source that keeps giving the same moment, and Skip still moves
 * it.
 */
#include "platform/wall_clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace WallClock {
namespace {

// The embedded game server reads the time from its own threads.
std::mutex timeMutex;
std::function<std::int64_t()> injectedSource;
std::int64_t skippedMillis = 0;
std::optional<std::int64_t> fixedOffsetMillis;

std::int64_t DeviceMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::int64_t NowUtcMillis() {
  // The lock is held while the source runs, so a source must not call NowUtcMillis, SetSource or
  // Skip, which would wait for the same mutex.
  std::lock_guard lock(timeMutex);
  return (injectedSource ? injectedSource() : DeviceMillis()) + skippedMillis;
}

std::int64_t UtcOffsetMillis(std::int64_t atUtcMillis) {
  if (fixedOffsetMillis) return *fixedOffsetMillis;
  const std::time_t seconds = atUtcMillis / 1000;
  std::tm local{};
  // Asks for the offset at the given moment, since daylight saving may change it; two hours ahead
  // of UTC gives 7200 * 1000 = 7200000.
  return localtime_r(&seconds, &local) ? std::int64_t{local.tm_gmtoff} * 1000 : 0;
}

void SetSource(std::function<std::int64_t()> source) {
  std::lock_guard lock(timeMutex);
  injectedSource = std::move(source);
  // Skips do not carry over to a new source: after Skip(1000), Freeze(5000) reads 5000, and
  // another Skip(1000) makes it 6000.
  skippedMillis = 0;
}

void Freeze(std::int64_t utcMillis) {
  SetSource([utcMillis] { return utcMillis; });
}

void Skip(std::int64_t millis) {
  std::lock_guard lock(timeMutex);
  skippedMillis += millis;
}

void FixUtcOffset(std::optional<std::int64_t> offsetMillis) { fixedOffsetMillis = offsetMillis; }

}  // namespace WallClock
