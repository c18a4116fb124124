// The player's results in the fashion shows.
#pragma once

#include <cstdint>
#include <deque>

struct EventSaveItem {
  std::int64_t campaignID = 0;
  std::int64_t eventID = 0;
  int playCount = -1;
  float highestOriginality = 0;
  int highestStarsCount = 0;
  int previousHighestStarsCount = 0;  // The best stars before the last show.
  bool zeroStarsRewardReceived = false;
  int score = 0;
};

struct GameProgressSave {
  int version = 0;
  // One for each event looked up so far. A deque, so that looking up another leaves references valid.
  std::deque<EventSaveItem> eventsSaveItems;
};
