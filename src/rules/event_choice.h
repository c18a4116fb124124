// The city that the player opened and the event she chose in it. The home menu and the tutorial choose; the dressing
// screen, the show's rewards and the tutorial read. One lives as long as the main scene and is handed to what needs it.
#pragma once

#include <cstdint>

#include "engine/core/action.h"

struct CampaignItem;
struct EventItem;
struct EventRewards;
struct EventSaveItem;

class EventChoice {
 public:
  EventChoice() = default;
  EventChoice(const EventChoice&) = delete;
  EventChoice& operator=(const EventChoice&) = delete;

  const CampaignItem* currentCampaign = nullptr;
  std::int64_t selectedEventID = 0;

  // Raised when the player chooses an event to play, after it is selected.
  Event<> eventSelected;

  void SelectEvent(std::int64_t id) {
    selectedEventID = id;
    eventSelected.Invoke();
  }

  // These throw "EVENT ID NOT FOUND" when the current city has no such event; FindCurrentEvent gives null instead.
  const EventItem& GetEvent(std::int64_t id) const;
  const EventItem& GetCurrentEvent() const { return GetEvent(selectedEventID); }
  const EventItem* FindCurrentEvent() const;
  // The player's record of that event of the current city, made when missing.
  EventSaveItem& GetEventSaveItem(std::int64_t id) const;
  EventSaveItem& GetCurrentEventSaveItem() const { return GetEventSaveItem(selectedEventID); }

  // What the current event pays for reaching that many stars, with the zero-star bundle if asked.
  EventRewards GetCurrentEventReward(int newStarCount, int previousStarCount, bool addZeroStarsReward) const;
};
