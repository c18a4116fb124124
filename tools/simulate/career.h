// Plays a new player's career on the loaded catalogue and the real rules, one sitting a day. It takes over the player's
// records, the clock and the random generator, and no data folder may be open.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct Habits {
  int minutesPerDay = 20;
  int videosPerDay = 5;
};

// How things stand when the sitting ends.
struct Day {
  int stars = 0;
  int citiesOpen = 0;
  int wearables = 0;
  int collectionsDone = 0;
  int rewardPoints = 0;
  int gemsEarned = 0;  // Since the first day.
  int videosWatched = 0;
};

struct Career {
  std::vector<Day> days;

  // The first day, counted from 1, on which `figure` is at least `value`.
  std::optional<int> DayOf(int Day::*figure, int value) const;
  // The most days in a row on which `figure` did not grow, up to the day `until`.
  int LongestStandstill(int Day::*figure, int until) const;
};

Career PlayCareer(const Habits& habits, int days, std::uint64_t seed);
