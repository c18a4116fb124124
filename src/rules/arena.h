// The arena's timed shows, and the simulator that makes them up on the device in place of an arena server. Nothing of
// it is saved but the number of shows made.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "player/outfit_save.h"

enum class ArenaEventDifficulty { BLITZ_LOW, LOW, MID, HIGH };
constexpr auto EnumeratorNames(ArenaEventDifficulty) { return std::array{"BLITZ_LOW", "LOW", "MID", "HIGH"}; }

struct ArenaEventReward {
  std::array<int, 2> placeRange{};
  int coins = 0, gems = 0;
  ItemList itemRewards;
};

struct ArenaEvent {
  int eventID = 0;
  // The city event whose title names it.
  std::int64_t nameOfEventID = 0;
  ArenaEventDifficulty difficulty = ArenaEventDifficulty::BLITZ_LOW;
  std::int64_t eventStartTimeStamp = 0;  // Unix milliseconds.
  // Hours in which it takes entries, and further hours until the results.
  int eventDuration = 0, resultsInDuration = 0;
  int numberOfParticipants = 0, minNumberOfParticipants = 0;
  int gemPrice = 0, coinPrice = 0, loveThisPrice = 0;
  std::vector<int> xpRewards;
  std::vector<ArenaEventReward> rewards;
  // By user name.
  std::map<std::string, int> participantsVotes, participantsClaimState;
  std::map<std::string, std::optional<OutfitSave>> participantsOutfits;
};

// Each list holds the values that a new show picks from.
struct ArenaEventsDefinition {
  std::string minGameVersion;
  std::vector<std::int64_t> namesOfEvents;
  std::vector<ArenaEventDifficulty> difficulty{ArenaEventDifficulty::BLITZ_LOW, ArenaEventDifficulty::LOW,
                                               ArenaEventDifficulty::MID, ArenaEventDifficulty::HIGH};
  std::vector<int> eventDuration, resultsInTime, numberOfParticipants, gemPrices, coinPrices, loveThisPrices;
  std::vector<ArenaEventReward> eventRewards;
};

namespace ArenaEventUtils {

// Milliseconds, never below 0.
std::int64_t TimeLeftToEventLock(const ArenaEvent& show);
std::int64_t TimeLeftToEventEnd(const ArenaEvent& show);

}  // namespace ArenaEventUtils

class ArenaServerSimulator {
 public:
  std::vector<ArenaEvent> arenaEvents;
  std::optional<ArenaEventsDefinition> arenaEventDefinition;
  int event_ID_Counter = 0;

  // A text that is no usable definition is logged and changes nothing.
  void LoadArenaEventDefinition(const std::string& json);
  // Makes none without a definition.
  void LoadAndGenerateEvents(int count);

  // Does nothing for a show that is not listed, or that she is in already.
  void JoinEvent(int eventID, const std::string& userName);
  std::vector<ArenaEvent> GetMyEvents(const std::string& userName) const { return Shows(userName, true); }
  std::vector<ArenaEvent> GetAvailableEvents(const std::string& userName) const { return Shows(userName, false); }

  // The suggested outfits of two events picked at random.
  static std::array<OutfitSave, 2> GetRandomOutfits();

 private:
  std::vector<ArenaEvent> Shows(const std::string& userName, bool joined) const;
};
