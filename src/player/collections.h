// The player's progress in each city's collection. Finding an item is never undone, not even by selling it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "player/id_list.h"

struct CampaignItem;

struct CollectionSaveEntry {
  std::int64_t campaignID = 0;
  IdList IDs;            // Found.
  IdList IDsClaimed;     // Found, and their card has been turned.
  bool claimed = false;  // The collection's reward was taken.
};

using CollectionEntries = std::vector<CollectionSaveEntry>;

// The entries as {"Items":[...]}.
namespace MyJsonHelper {

std::string ToJson(const CollectionEntries& entries);
// An empty text or one without "Items" gives no entries; a damaged one throws a std::exception.
CollectionEntries FromJson(std::string_view text);

}  // namespace MyJsonHelper

namespace DataManager {

// Each returns whether the ID was newly recorded.
bool AddToCollectionSaveEntry_Owned(CollectionEntries& entries, std::int64_t id);
bool AddToCollectionSaveEntry_Claimed(CollectionEntries& entries, std::int64_t id);

// Found but not yet turned, in the order they were found.
IdList GetUncoveredCollectionItems(const CollectionEntries& entries, std::int64_t campaignID);

// The entry of the selected city, which is added when it is missing.
CollectionSaveEntry& Current(CollectionEntries& entries, const CampaignItem& currentCampaign);

}  // namespace DataManager
