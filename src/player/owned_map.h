// The closet's entries by item ID. They enumerate in the order they were added, except that a new ID takes the place
// most recently freed; the closet's lists and its saved form follow this order.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/enums.h"
#include "player/id_list.h"

struct WearablesCombinedEntry {
  std::uint16_t counter = 0;  // Copies beyond the first.
  WearableType type = WearableType::CASE;
  std::uint32_t insertionOrder = 0;  // Of the latest copy.
};

class OwnedMap {
 public:
  using Entry = std::pair<std::int64_t, WearablesCombinedEntry>;

  std::size_t size() const { return placeByID_.size(); }
  bool contains(std::int64_t id) const { return placeByID_.contains(id); }

  // Null for an ID that is not there. Valid until the map changes.
  WearablesCombinedEntry* Find(std::int64_t id);
  const WearablesCombinedEntry* Find(std::int64_t id) const;

  void Put(std::int64_t id, WearablesCombinedEntry entry);
  void Erase(std::int64_t id);

  // Snapshots, so the map may change while one is walked.
  std::vector<Entry> Entries() const;
  IdList IDs() const;
  IdList IDs(WearableType type) const;

 private:
  std::vector<std::optional<Entry>> places_;
  std::vector<std::size_t> freed_;
  std::unordered_map<std::int64_t, std::size_t> placeByID_;
};
