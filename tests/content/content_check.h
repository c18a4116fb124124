// The content check: what the game's rules and screens rely on in the baked content. Each function looks at the
// loaded catalogue and the content folder, and notes every problem with the record's name and the reason.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "engine/core/json.h"

struct Problems {
  std::vector<std::string> lines;

  // Returns `holds`, so that checks which depend on it can be skipped.
  bool Require(bool holds, std::string_view record, std::string_view reason) {
    if (!holds) lines.push_back(fmt::format("{}: {}", record, reason));
    return holds;
  }
};

// Loads the catalogue anew and runs every check.
std::vector<std::string> CheckContent();

void CheckItems(Problems& problems);
void CheckWardrobeSize(Problems& problems);
void CheckBoxes(Problems& problems);
void CheckShops(Problems& problems);
void CheckCalendar(Problems& problems);
void CheckCities(Problems& problems);
void CheckOutfitsOfTheDay(Problems& problems);
void CheckFirstRun(Problems& problems);
void CheckLanguages(Problems& problems);

// A file of the content folder; null, and a problem, when it is missing or damaged.
Json ReadContent(Problems& problems, const std::string& file);

// The wearables that the box can give.
ItemList PoolOf(const WearableItemCase& box);
bool IsSoldInABox(const WearableItem& item);

inline std::string NameOf(const CampaignItem& city, const EventItem& event) {
  return city.name + ", " + event.eventName;
}
