// Submitting an outfit: the rating, the records that it changes, and the walk onto the runway.
#include "avatar/character_body.h"
#include "data/data_manager.h"
#include "dressing/game_screen.h"
#include "dressing/new_result.h"
#include "engine/ui/button.h"
#include "rules/rating_system.h"
#include "rules/tasks.h"
#include "screens/shared/screen_hub.h"
#include "screens/shared/tutorial_stage.h"
#include "services/analytics_events.h"
#include "ui/state_button.h"
#include "ui/text_utils.h"
#include "ui/top_panel.h"
#include "util/delay.h"

namespace {

constexpr int kFirstSubmitStep = 5;
constexpr float kNewBoxDelaySeconds = 0.45f, kWalkSeconds = 0.35f, kBeforeRewardsSeconds = 0.35f;

std::array<EventItemAttribute, 3> KeyAttributes(const EventItem& event) {
  return {event.keyAttribute1, event.keyAttribute2, event.keyAttribute3};
}

void TellTutorial() {
  ScreenHub& hub = *ScreenHub::hub;
  if (!hub.TutorialRunning()) return;
  if (hub.CurrentTutorialStage() == TutorialStage::kSecondSubmit) return hub.NextTutorialStage();
  hub.HideTutorialArrow();
  hub.HideTutorialOverlay();
  AnalyticsEvents::Tutorial(kFirstSubmitStep);
}

void KeepBestResult(EventSaveItem& record) {
  record.previousHighestStarsCount = record.highestStarsCount;
  if (RatingSystem::GetTotalStars() < record.highestStarsCount) return;
  record.highestStarsCount = RatingSystem::GetTotalStars();
  record.score = RatingSystem::GetTotalScore();
}

// On the dressing screen's node it ends with the screens; the hub is asked each frame, for it is null once they go.
Task AnnounceBoxAtMenu(std::int64_t boxID) {
  const WaitWhile away([] {
    const ScreenHub* hub = ScreenHub::hub;
    return hub && (hub->TutorialRunning() || hub->DressingShows());
  });
  co_await away;
  co_await WaitForSeconds(kNewBoxDelaySeconds);
  const WearableItemCase* box = DataManager::GetCaseItemByID(boxID);
  if (ScreenHub::hub && box) ScreenHub::hub->ShowNewCaseDialog(box);
}

// Of several boxes that unlock at once, the last is announced.
void AnnounceNewBox(Node* owner, int starsBefore, int starsAfter) {
  if (!DataManager::loadedCaseShopSetting) return;
  const CaseShopSetting& shop = *DataManager::loadedCaseShopSetting;
  std::int64_t boxID = 0;
  for (size_t slot = 0; slot < shop.levelUnlock.size(); ++slot) {
    const bool crossed = starsBefore < shop.levelUnlock[slot] && shop.levelUnlock[slot] <= starsAfter;
    if (crossed && shop.idBox[slot] != 0) boxID = shop.idBox[slot];
  }
  if (boxID != 0) owner->Start(AnnounceBoxAtMenu(boxID));
}

void AdvanceShowTasks(const EventItem& event, const ItemList& worn) {
  using enum DailyRewardType;
  for (const WearableItem* item : worn) {
    PlayerManager::ProcessDailyTask(LIVE_SUBMIT_OUTFIT_WITH_X_TYPE, *item);
    PlayerManager::ProcessDailyTask(LIVE_SUBMIT_X_TYPE_WITH_Y_COLOR, *item);
  }
  const EventRating& rating = *RatingSystem::currentRating;
  const std::array scores{rating.key1scoreNormalized10(), rating.key2scoreNormalized10(),
                          rating.key3scoreNormalized10()};
  for (size_t key = 0; key < scores.size(); ++key)
    PlayerManager::ProcessDailyTask(LIVE_GET_AT_LEAST_X_RATING_FROM_ATTRIB, KeyAttributes(event)[key], scores[key]);
  const std::string result = fmt::format("{}!{}!{}", rating.totalStars, ScreenHub::hub->CurrentCity()->ID, event.ID);
  PlayerManager::ProcessDailyTask(LIVE_GET_X_STARS_FROM_Y_EVENT, result);
}

}  // namespace

void GameScreen::Submit() {
  if (showPhase_ != ShowPhase::Dressing || !characterBody->ReviewCheck()) return;
  const EventItem& event = ScreenHub::hub->GetCurrentEvent();
  showPhase_ = ShowPhase::Judging;
  TellTutorial();

  RatingSystem::CalculateRating(event, characterBody->itemsOnBody);
  const int starsBefore = PlayerManager::GetTotalStars();
  KeepBestResult(ScreenHub::hub->GetCurrentEventSaveItem());
  AnnounceNewBox(node, starsBefore, PlayerManager::GetTotalStars());
  AdvanceShowTasks(event, characterBody->itemsOnBody);
  // A star pays only once, so it is never saved without its reward: she may close the game during the reveal.
  GrantEventReward();
  PlayerManager::Save();

  node->Start(ShowRatingView());
  HideSideButtons();
}

Task GameScreen::ShowRatingView() {
  ScreenHub::hub->BlockInput(true);
  co_await NextFrame();
  ScreenHub& hub = *ScreenHub::hub;
  hub.TopBar().ui.settingsBtn->SetInteractable(false);
  HideAll();
  hub.TopBar().HidePanel();
  characterBody->AnimatePosition(Framing::kRating, kWalkSeconds);

  const Action showRewards = [this] {
    ScreenHub::hub->TopBar().ShowPanel();
    ResultPopup();
  };
  const EventItem& event = hub.GetCurrentEvent();
  newResult->ShowResult(TextUtils::GetEventTranslation(event, hub.CurrentCity()->ID), KeyAttributes(event),
                        [this, showRewards] { Delay::Execute(*this, showRewards, kBeforeRewardsSeconds); });
}
