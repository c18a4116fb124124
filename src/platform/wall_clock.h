// The device's date and time. Tests and the driver replace it, move it and choose its time zone.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace WallClock {

// Since 1970-01-01 UTC.
std::int64_t NowUtcMillis();

// Local time minus UTC at that instant.
std::int64_t UtcOffsetMillis(std::int64_t atUtcMillis);

// Reads the time from `source` from now on, or from the device when it is empty. Earlier skips are forgotten.
void SetSource(std::function<std::int64_t()> source);

// Stops the clock at this instant; only Skip moves it then.
void Freeze(std::int64_t utcMillis);

// Moves the clock forward, or back when negative.
void Skip(std::int64_t millis);

// Nothing returns to the device's time zone.
void FixUtcOffset(std::optional<std::int64_t> offsetMillis);

}  // namespace WallClock
