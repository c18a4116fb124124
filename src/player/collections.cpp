/*
 * Records which items of each city's collection are found and which are turned, and converts those
 * records to and from JSON. An ID enters an entry's IDs first, and IDsClaimed accepts only what
 * IDs already holds. The loaded catalogue, not the entry, decides which items a city collects, so
 * campaigns must be loaded before anything can be recorded.
 */
#include "player/collections.h"

#include "data/data_manager.h"
#include "engine/core/json_parsing.h"
#include "engine/core/log.h"
#include "util/json_fields.h"

static void ReadJson(const Json& json, CollectionSaveEntry& entry) {
  ReadMember(json, "campaignID", entry.campaignID);
  ReadMember(json, "IDs", entry.IDs);
  ReadMember(json, "IDsClaimed", entry.IDsClaimed);
  ReadMember(json, "claimed", entry.claimed);
}

std::string MyJsonHelper::ToJson(const CollectionEntries& entries) {
  Json items = Json::array();
  for (const CollectionSaveEntry& entry : entries) {
    items.push_back({{"campaignID", entry.campaignID},
                     {"IDs", entry.IDs},
                     {"IDsClaimed", entry.IDsClaimed},
                     {"claimed", entry.claimed}});
  }
  return Json{{"Items", std::move(items)}}.dump();
}

CollectionEntries MyJsonHelper::FromJson(std::string_view text) {
  CollectionEntries entries;
  if (!text.empty()) ReadMember(ParseJson(text), "Items", entries);
  return entries;
}

namespace DataManager {
namespace {

// An entry whose city the catalogue does not know collects nothing, so it never grows.
bool Collects(const CollectionSaveEntry& entry, std::int64_t id) {
  const CampaignItem* city = GetCampaignByID(entry.campaignID);
  return city && std::ranges::count(city->collectionItems, id, &WearableItem::ID) > 0;
}

}  // namespace

bool AddToCollectionSaveEntry_Owned(CollectionEntries& entries, std::int64_t id) {
  bool added = false;
  // No early exit: an item that several cities collect is recorded for each of them.
  for (CollectionSaveEntry& entry : entries) {
    if (!Collects(entry, id) || !AddIdOnce(entry.IDs, id)) continue;
    Log::Debug("DataManager : found {} for the collection of {}", id, entry.campaignID);
    added = true;
  }
  return added;
}

bool AddToCollectionSaveEntry_Claimed(CollectionEntries& entries, std::int64_t id) {
  bool added = false;
  for (CollectionSaveEntry& entry : entries) {
    // AddIdOnce runs for each matching entry, and |= keeps an earlier true when a later entry held
    // the ID already.
    if (Collects(entry, id) && ContainsId(entry.IDs, id)) added |= AddIdOnce(entry.IDsClaimed, id);
  }
  return added;
}

IdList GetUncoveredCollectionItems(const CollectionEntries& entries, std::int64_t campaignID) {
  IdList uncovered;
  const auto entry = std::ranges::find(entries, campaignID, &CollectionSaveEntry::campaignID);
  if (entry != entries.end() && GetCampaignByID(campaignID)) {
    for (const std::int64_t id : entry->IDs) {
      // FromJson does not remove duplicates, so AddIdOnce does it here: IDs {5, 7, 5} with
      // IDsClaimed {7} give {5}.
      if (!ContainsId(entry->IDsClaimed, id)) AddIdOnce(uncovered, id);
    }
  }
  Log::Debug("DataManager : GetUncoveredCollectionItems : {} | {}", uncovered.size(), campaignID);
  return uncovered;
}

// The reference points into a vector: a later call that adds an entry can leave it dangling.
CollectionSaveEntry& Current(CollectionEntries& entries, const CampaignItem& currentCampaign) {
  const auto entry = std::ranges::find(entries, currentCampaign.ID, &CollectionSaveEntry::campaignID);
  return entry != entries.end() ? *entry : entries.emplace_back(CollectionSaveEntry{currentCampaign.ID});
}

}  // namespace DataManager
