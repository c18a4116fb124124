/*
 * Fills one entry with a show's texts, picture and countdown. SetArenaEvent stores the show and
 * sets what does not depend on the state; SetState then arranges the parts and writes the rest,
 * and UpdateTimer renews the countdown.
 */
#include "screens/arena/fashion_show_menu_entry.h"

#include "data/data_manager.h"
#include "engine/text/localization.h"
#include "engine/text/message.h"
#include "engine/text/numbers.h"
#include "engine/ui/text.h"
#include "ui/sprite_loader.h"
#include "ui/text_utils.h"
#include "util/game_config.h"

using Localization::Translate;
using enum FashionShowMenuEntryState;

bool FashionShowMenuEntry::Counting() const { return state == MY_SHOWS_ACTIVE || state == AVAILABLE_SHOWS; }

void FashionShowMenuEntry::SetArenaEvent(const ArenaEvent& show) {
  linkedEvent = show;
  topBarText->SetText(TextUtils::GetEventTranslation(show.nameOfEventID, DataManager::loadedCampaignItems));
  difficultyText->SetText(Translate(fmt::format("Arena/{}", EnumName(show.difficulty))));
  // Needs at least one reward: `at(0)` throws on an empty list.
  prizeText->SetText(GameConfig::CURRENCY_SPRITE_TEXT_COIN + Localization::FormatNumber(show.rewards.at(0).coins));
  for (const CampaignItem* city : DataManager::loadedCampaignItems) {
    // The picture comes from the city that holds the event; if none does, it is left as it was.
    if (city->FindEvent(show.nameOfEventID)) DataManager::GetSpriteFromBundleAsync(cityPicture, city->spritePathRect);
  }
}

void FashionShowMenuEntry::SetState(FashionShowMenuEntryState newState, bool forceReload) {
  // The new state is stored even when the call returns early.
  if (std::exchange(state, newState) == newState && !forceReload) return;
  PlaceParts();
  // The simulator has no rivals: she is first once it is over, and until then her place is unknown.
  const bool over = state == HISTORY_ENDED;
  textBoxTopText->SetText(over ? Localization::Message("Arena/XofY", 1, linkedEvent.numberOfParticipants) : "??");
  textBoxBottomText->SetText(Translate(over ? "Arena/Finished" : "Arena/CurrentPosition"));
  // Stands for ended shows; UpdateTimer overwrites it at once in the two counting states.
  timerText->SetText(Translate("Arena/Ended"));
  UpdateTimer();
}

void FashionShowMenuEntry::UpdateTimer() {
  if (!Counting()) return;
  // Counts down to the lock, while PrepareShowScroll goes by the end of the show.
  const std::string left = TimeUtils::ConvertMillisToStringHMS(ArenaEventUtils::TimeLeftToEventLock(linkedEvent));
  timerText->SetText(Localization::Message("Arena/EndsInTime", left));
}
