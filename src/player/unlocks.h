// What the player's stars have unlocked.
#pragma once

#include "data/campaign.h"
#include "player/id_list.h"

namespace DataManager {

bool IsEventUnlocked(const EventItem& event, const CampaignItem& city);

// By stars, or bought with gems.
bool IsCampaingUnlocked(const CampaignItem& city);

// The boxes of the unlocked shop slots, in slot order.
IdList GetAllUnlockedCaseItemsID();

}  // namespace DataManager
