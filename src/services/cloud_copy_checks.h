// What the game asks of a cloud copy before it takes it, and how far on a set of records is. A copy that no game could
// have made is refused like a damaged one.
#pragma once

#include <string>

struct CloudSave;
struct GameProgressSave;
struct Inventory3;
struct OutfitSave;

// Each throws std::invalid_argument, naming the field, for a record that cannot be.
void RequirePlausible(const CloudSave& record);
void RequirePlausible(const GameProgressSave& progress);
void RequirePlausible(const Inventory3& inventory);
void RequirePlausible(const OutfitSave& outfit);

// How far a player has come, by what only grows in play. Coins and gems are spent, so they do not count.
struct Standing {
  int tutorialFinished = 0;
  long long stars = 0, items = 0, showsPlayed = 0;
};

Standing StandingOf(int tutorialFinished, const GameProgressSave& progress, const Inventory3& inventory);

// At least as far on by every measure, and further on by one.
bool PlainlyFurtherOn(const Standing& one, const Standing& other);

// "12 stars, 30 items, 14 shows played" or "the tutorial not finished".
std::string Describe(const Standing& standing);
