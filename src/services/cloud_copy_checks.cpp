/*
 * Judges cloud records before they are used and weighs one set of records against another. The
 * RequirePlausible overloads throw at the first bad field, so a normal return means that every
 * check passed. StandingOf reduces a set of records to four measures, which PlainlyFurtherOn
 * compares and Describe puts into words.
 */
#include "services/cloud_copy_checks.h"

#include <fmt/core.h>

#include <stdexcept>

#include "player/game_progress.h"
#include "player/inventory.h"
#include "player/player_data.h"

namespace {

// Results out of five are still found in old copies; they are turned into results out of three on loading.
constexpr int kMostStars = 5;

void Require(bool plausible, const std::string& field) {
  if (!plausible) throw std::invalid_argument(field + " holds a value that no game makes");
}

}  // namespace

void RequirePlausible(const CloudSave& record) {
  Require(record.currentMoney >= 0, "currentMoney");
  Require(record.currentDiamonds >= 0, "currentDiamonds");
  Require(record.rewardPoints >= 0, "rewardPoints");
  Require(record.tutorialFinished == 0 || record.tutorialFinished == 1, "tutorialFinished");
}

void RequirePlausible(const GameProgressSave& progress) {
  for (const EventSaveItem& event : progress.eventsSaveItems) {
    Require(event.campaignID >= 0 && event.eventID >= 0, "eventsSaveItems: an ID");
    Require(event.highestStarsCount >= 0 && event.highestStarsCount <= kMostStars, "highestStarsCount");
    Require(event.previousHighestStarsCount >= 0 && event.previousHighestStarsCount <= kMostStars,
            "previousHighestStarsCount");
    // -1 is a legal count here: it marks an event whose first show is not over yet.
    Require(event.playCount >= -1, "playCount");
  }
}

void RequirePlausible(const Inventory3& inventory) {
  for (const auto& [id, entry] : inventory.wearablesCombined.Entries()) Require(id >= 0, "wearablesCombined: an ID");
}

void RequirePlausible(const OutfitSave& outfit) {
  for (const auto* items : {&outfit.bodyItems, &outfit.headItems, &outfit.combinedItems}) {
    for (const std::int64_t id : *items) Require(id >= 0, "an outfit's item ID");
  }
}

Standing StandingOf(int tutorialFinished, const GameProgressSave& progress, const Inventory3& inventory) {
  // Any value but zero becomes 1, so that the tutorial weighs the same in every comparison.
  Standing standing{.tutorialFinished = tutorialFinished != 0,
                    .items = static_cast<long long>(inventory.WearableCount())};
  for (const EventSaveItem& event : progress.eventsSaveItems) {
    standing.stars += event.highestStarsCount;
    // A count of -1 adds 0 shows, 0 adds 1 and 4 adds 5. The lower bound keeps a smaller number
    // from reducing the sum.
    standing.showsPlayed += std::max(event.playCount + 1, 0);  // -1 until the first show is over.
  }
  return standing;
}

// One lower measure is enough for false. With equal tutorials and shows, 12 stars and 30 items
// beat 12 and 28, but against 15 and 28 neither side leads. Equal standings give false too, so
// false does not mean that the other is ahead.
bool PlainlyFurtherOn(const Standing& one, const Standing& other) {
  const auto measures = [](const Standing& s) {
    return std::array<long long, 4>{s.tutorialFinished, s.stars, s.items, s.showsPlayed};
  };
  const auto a = measures(one), b = measures(other);
  bool further = false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] < b[i]) return false;
    further = further || a[i] > b[i];
  }
  return further;
}

std::string Describe(const Standing& standing) {
  if (!standing.tutorialFinished) return "the tutorial not finished";
  return fmt::format("{} stars, {} items, {} shows played", standing.stars, standing.items, standing.showsPlayed);
}
