/*
 * Plays one sitting a day on a frozen clock and searches the recorded days for milestones and
 * standstills.
 */
#include "simulate/career.h"

#include "engine/core/random.h"
#include "platform/wall_clock.h"
#include "simulate/simulated_player.h"

namespace {

constexpr std::int64_t kDayMillis = 86'400'000;
constexpr std::int64_t kFirstSittingUtcMillis = 20'000 * kDayMillis;

}  // namespace

std::optional<int> Career::DayOf(int Day::*figure, int value) const {
  const auto day = std::ranges::find_if(days, [&](const Day& day) { return day.*figure >= value; });
  return day == days.end() ? std::nullopt : std::optional(static_cast<int>(day - days.begin()) + 1);
}

int Career::LongestStandstill(int Day::*figure, int until) const {
  int longest = 0, run = 0;
  // Index i is day i + 1, so day `until` is the last one compared. Figures of 1, 1, 1, 2 give runs
  // of 1, 2, 0 and a result of 2.
  for (int i = 1; i < until && i < std::ssize(days); ++i) {
    run = days[i].*figure > days[i - 1].*figure ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

Career PlayCareer(const Habits& habits, int days, std::uint64_t seed) {
  Random::Seed(seed);
  WallClock::FixUtcOffset(0);
  WallClock::Freeze(kFirstSittingUtcMillis);
  SimulatedPlayer player(habits);
  Career career;
  for (int day = 0; day < days; ++day) {
    // Each sitting starts at the same hour, however far the previous one moved the clock.
    WallClock::Freeze(kFirstSittingUtcMillis + day * kDayMillis);
    career.days.push_back(player.PlayDay(day));
  }
  return career;
}
