/*
 * Keeps the entries in places_, with placeByID_ giving the index for each ID and freed_ the
 * indexes that stand empty. Erase empties a place without moving the others, so the stored indexes
 * stay right and the walks skip the gaps.
 */
#include "player/owned_map.h"

WearablesCombinedEntry* OwnedMap::Find(std::int64_t id) {
  return const_cast<WearablesCombinedEntry*>(std::as_const(*this).Find(id));
}

const WearablesCombinedEntry* OwnedMap::Find(std::int64_t id) const {
  const auto found = placeByID_.find(id);
  return found == placeByID_.end() ? nullptr : &places_[found->second]->second;
}

void OwnedMap::Put(std::int64_t id, WearablesCombinedEntry entry) {
  // The index past the end is only provisional and is replaced when a freed place can be used.
  // After adding 5, 6, 7 and erasing 6, adding 8 gives the order 5, 8, 7. An ID already present
  // keeps its place and gets the new entry.
  const auto [found, isNew] = placeByID_.try_emplace(id, places_.size());
  if (isNew && freed_.empty()) {
    places_.emplace_back();
  } else if (isNew) {
    found->second = freed_.back();
    freed_.pop_back();
  }
  places_[found->second] = Entry{id, entry};
}

void OwnedMap::Erase(std::int64_t id) {
  const auto found = placeByID_.find(id);
  if (found == placeByID_.end()) return;
  places_[found->second].reset();
  freed_.push_back(found->second);
  placeByID_.erase(found);
}

std::vector<OwnedMap::Entry> OwnedMap::Entries() const {
  std::vector<Entry> entries;
  for (const auto& place : places_) {
    if (place) entries.push_back(*place);
  }
  return entries;
}

IdList OwnedMap::IDs() const {
  IdList ids;
  for (const auto& place : places_) {
    if (place) ids.push_back(place->first);
  }
  return ids;
}

IdList OwnedMap::IDs(WearableType type) const {
  IdList ids;
  for (const auto& place : places_) {
    if (place && place->second.type == type) ids.push_back(place->first);
  }
  return ids;
}
