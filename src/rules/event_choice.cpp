/*
 * Resolves event ids within the current campaign and passes the result on to the player's save
 * data or to RewardFor. The throwing lookups go through GetEvent, while FindCurrentEvent returns
 * null for a missing campaign or event.
 */
#include "rules/event_choice.h"

#include <stdexcept>

#include "data/campaign.h"
#include "player/player_manager.h"
#include "rules/event_rewards.h"

const EventItem& EventChoice::GetEvent(std::int64_t id) const {
  const EventItem* event = currentCampaign ? currentCampaign->FindEvent(id) : nullptr;
  if (!event) throw std::runtime_error("EVENT ID NOT FOUND");
  return *event;
}

const EventItem* EventChoice::FindCurrentEvent() const {
  return currentCampaign ? currentCampaign->FindEvent(selectedEventID) : nullptr;
}

EventSaveItem& EventChoice::GetEventSaveItem(std::int64_t id) const {
  // Must come first: GetEvent throws when currentCampaign is null, which the next line
  // dereferences.
  const std::int64_t eventID = GetEvent(id).ID;
  return PlayerManager::GetEventSaveItem(currentCampaign->ID, eventID);
}

EventRewards EventChoice::GetCurrentEventReward(int newStarCount, int previousStarCount,
                                                bool addZeroStarsReward) const {
  return RewardFor(GetCurrentEvent(), newStarCount, previousStarCount, addZeroStarsReward);
}
