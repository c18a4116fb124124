/*
 * Simulates the arena's server on the device. A definition is read from JSON, and each new show
 * picks its values at random from the definition's lists and is added to arenaEvents. Joining
 * enters a user in the show's maps, and those entries later decide whether the show is listed as
 * hers or as available. Nothing can be generated until a definition has been accepted.
 */
#include "rules/arena.h"

#include "data/data_manager.h"
#include "engine/core/json_parsing.h"
#include "engine/core/log.h"
#include "platform/preferences.h"
#include "player/player_manager.h"
#include "util/json_fields.h"
#include "util/numbers_utils.h"

using NumbersUtils::GetRandomItemFromList;

// Stands in the global namespace, as ArenaEventReward does, so that templates can find it through
// its argument's type. In the unnamed namespace that lookup would miss it.
static void ReadJson(const Json& json, ArenaEventReward& reward) {
  ReadMember(json, "placeRange", reward.placeRange);
  ReadMember(json, "coins", reward.coins);
  ReadMember(json, "gems", reward.gems);
  std::vector<std::int64_t> itemIDs;
  ReadMember(json, "itemRewards", itemIDs);
  for (const std::int64_t id : itemIDs) {
    reward.itemRewards.push_back(DataManager::FindItem(id));
    // One unknown ID rejects the whole definition, so no reward is left holding a null item.
    RequireJson(reward.itemRewards.back(), "itemRewards: no such item");
  }
}

namespace {

template <class List>
void ReadChoices(const Json& json, const std::string& name, List& choices) {
  // A missing member leaves the list at its default. The difficulties may therefore be left out,
  // as they start with all four values, but the other lists start empty and are required.
  ReadMember(json, name, choices);
  RequireJson(!choices.empty(), name + ": nothing to pick from");
}

const EventItem& RandomCityEvent() {
  // The city is drawn first, then one of its events, so an event in a city of two comes up more
  // often than one in a city of ten. Each city needs at least one event, or at() throws.
  const std::vector<EventItem>& events = GetRandomItemFromList(DataManager::loadedCampaignItems)->events;
  return events.at(Random::Range(0, static_cast<int>(events.size())));
}

std::int64_t TimeLeft(const ArenaEvent& show, std::int64_t hours) {
  // The hours come as 64-bit numbers because 597 hours in milliseconds no longer fit into 32 bits.
  const std::int64_t end = show.eventStartTimeStamp + hours * TimeUtils::kMillisPerHour;
  return std::max<std::int64_t>(0, end - TimeUtils::CurrentTimeMillisUnixUtc());
}

}  // namespace

std::int64_t ArenaEventUtils::TimeLeftToEventLock(const ArenaEvent& show) { return TimeLeft(show, show.eventDuration); }

// For 2 hours of entries and 1 more until the results, half an hour after the start leaves
// 9,000,000 ms here and 5,400,000 until the lock.
std::int64_t ArenaEventUtils::TimeLeftToEventEnd(const ArenaEvent& show) {
  return TimeLeft(show, std::int64_t{show.eventDuration} + show.resultsInDuration);
}

void ArenaServerSimulator::LoadArenaEventDefinition(const std::string& text) {
  try {
    const Json json = ParseJson(text);
    ArenaEventsDefinition definition;
    ReadMember(json, "minGameVersion", definition.minGameVersion);
    ReadMember(json, "namesOfEvents", definition.namesOfEvents);
    ReadChoices(json, "difficulty", definition.difficulty);
    ReadChoices(json, "eventDuration", definition.eventDuration);
    ReadChoices(json, "resultsInTime", definition.resultsInTime);
    ReadChoices(json, "numberOfParticipants", definition.numberOfParticipants);
    ReadChoices(json, "gemPrices", definition.gemPrices);
    ReadChoices(json, "coinPrices", definition.coinPrices);
    ReadChoices(json, "loveThisPrices", definition.loveThisPrices);
    ReadChoices(json, "eventRewards", definition.eventRewards);
    // Reached only when every member has been read, so a bad text leaves the earlier definition in
    // use.
    arenaEventDefinition = std::move(definition);
  } catch (const std::exception& error) {
    Log::Error("The arena's definition cannot be used: {}", error.what());
  }
}

void ArenaServerSimulator::LoadAndGenerateEvents(int count) {
  if (!arenaEventDefinition) return;
  const ArenaEventsDefinition& definition = *arenaEventDefinition;
  for (int i = 0; i < count; ++i) {
    ArenaEvent show;
    show.coinPrice = GetRandomItemFromList(definition.coinPrices);
    show.difficulty = GetRandomItemFromList(definition.difficulty);
    show.eventDuration = GetRandomItemFromList(definition.eventDuration);
    show.eventID = event_ID_Counter;
    show.nameOfEventID = RandomCityEvent().ID;
    show.eventStartTimeStamp = TimeUtils::CurrentTimeMillisUnixUtc();
    show.gemPrice = GetRandomItemFromList(definition.gemPrices);
    show.loveThisPrice = GetRandomItemFromList(definition.loveThisPrices);
    show.numberOfParticipants = GetRandomItemFromList(definition.numberOfParticipants);
    show.minNumberOfParticipants = Random::Range(1, show.numberOfParticipants);
    show.resultsInDuration = GetRandomItemFromList(definition.resultsInTime);
    show.rewards = {GetRandomItemFromList(definition.eventRewards)};
    show.xpRewards = {100};
    arenaEvents.push_back(std::move(show));
    // Stored after each show, so the saved number is the next free ID: two shows made from 5 get 5
    // and 6, and 7 is saved.
    Preferences::SetInt("event_ID_Counter", ++event_ID_Counter);
  }
}

void ArenaServerSimulator::JoinEvent(int eventID, const std::string& userName) {
  const auto show = std::ranges::find(arenaEvents, eventID, &ArenaEvent::eventID);
  if (show == arenaEvents.end()) return;
  // emplace leaves an existing entry alone, so joining again resets neither votes nor outfit. The
  // empty outfit marks her as a participant who has not entered one yet.
  show->participantsClaimState.emplace(userName, 0);
  show->participantsOutfits.emplace(userName, std::nullopt);
  show->participantsVotes.emplace(userName, 0);
}

std::vector<ArenaEvent> ArenaServerSimulator::Shows(const std::string& userName, bool joined) const {
  // The caller gets copies, so changing them does not change the listed shows.
  std::vector<ArenaEvent> shows = arenaEvents;
  std::erase_if(shows, [&](const ArenaEvent& show) { return show.participantsOutfits.contains(userName) != joined; });
  return shows;
}

std::array<OutfitSave, 2> ArenaServerSimulator::GetRandomOutfits() {
  std::array<OutfitSave, 2> outfits;
  for (OutfitSave& outfit : outfits) {
    // The two picks are independent and may fall on the same event. The hair colour is the
    // player's own.
    for (const WearableItem* item : RandomCityEvent().fashionTips_WearableItems) outfit.AddItem(item->ID);
    outfit.hairColor = PlayerManager::Inventory().hairColor;
  }
  return outfits;
}
