// Submitting an outfit: the rating, the records that it changes, and the walk onto the runway.
#include "avatar/character_body.h"
#include "data/data_manager.h"
#include "dressing/game_screen.h"
#include "dressing/new_result.h"
#include "engine/ui/button.h"
#include "rules/rating_system.h"
#include "rules/tasks.h"
#include "rules/tutorial_stage.h"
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

// At the second submit the guide moves on a stage. At any other stage of the tutorial its arrow
// and overlay are taken away, so they do not lie over the reveal, and the step is reported.
void TellTutorial(const TutorialProgress& progress, TutorialGuide& guide) {
  if (!progress.IN_PROGRESS) return;
  if (progress.currentStage == TutorialStage::kSecondSubmit) return guide.NextTutorialStage();
  guide.HideTutorialArrow();
  guide.HideTutorialOverlay();
  AnalyticsEvents::Tutorial(kFirstSubmitStep);
}

void KeepBestResult(EventSaveItem& record) {
  // The old best is kept aside before it can be overwritten, because GrantEventReward later pays
  // by the difference. This line runs even when the new result is worse.
  record.previousHighestStarsCount = record.highestStarsCount;
  if (RatingSystem::GetTotalStars() < record.highestStarsCount) return;
  record.highestStarsCount = RatingSystem::GetTotalStars();
  record.score = RatingSystem::GetTotalScore();
}

// The box that those stars unlock in the shop, or 0. Of several boxes that unlock at once, the last is announced.
std::int64_t NewBoxBetween(int starsBefore, int starsAfter) {
  if (!DataManager::loadedCaseShopSetting) return 0;
  const CaseShopSetting& shop = *DataManager::loadedCaseShopSetting;
  std::int64_t boxID = 0;
  for (size_t slot = 0; slot < shop.levelUnlock.size(); ++slot) {
    // The old total must lie below the threshold and the new one reach it. For a box at 10 stars,
    // going from 8 to 10 unlocks it, while going from 10 to 12 does not announce it again.
    // levelUnlock and idBox are read by the same slot, so they must run in parallel.
    const bool crossed = starsBefore < shop.levelUnlock[slot] && shop.levelUnlock[slot] <= starsAfter;
    if (crossed && shop.idBox[slot] != 0) boxID = shop.idBox[slot];
  }
  return boxID;
}

// Needs currentRating to be set, as it is dereferenced unchecked. The scores stand in the same
// order as KeyAttributes, so each is reported with its own attribute.
void AdvanceShowTasks(std::int64_t cityID, const EventItem& event, const ItemList& worn) {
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
  // The task receives one string with its parts split by exclamation marks: 3 stars in city 12 for
  // event 7 give 3!12!7.
  const std::string result = fmt::format("{}!{}!{}", rating.totalStars, cityID, event.ID);
  PlayerManager::ProcessDailyTask(LIVE_GET_X_STARS_FROM_Y_EVENT, result);
}

}  // namespace

// On the dressing screen's node, so it ends with the screens.
Task GameScreen::AnnounceBoxAtMenu(std::int64_t boxID) {
  // Started at the submit, but it sleeps until the dressing screen is gone and the tutorial is
  // over, so the dialog does not break into the reveal or the lessons.
  const WaitWhile away([this] { return roles_.progress.IN_PROGRESS || roles_.navigation.DressingShows(); });
  co_await away;
  co_await WaitForSeconds(kNewBoxDelaySeconds);
  if (const WearableItemCase* box = DataManager::GetCaseItemByID(boxID)) roles_.popups.ShowNewCaseDialog(box);
}

// Takes an outfit once per show. The rating comes first because all that follows reads it, then
// the records, the tasks and the reward, and only then the save. The reveal started at the end
// presents what is already stored.
void GameScreen::Submit() {
  if (showPhase_ != ShowPhase::Dressing || !characterBody->ReviewCheck()) return;
  const EventItem& event = roles_.choice.GetCurrentEvent();
  showPhase_ = ShowPhase::Judging;
  TellTutorial(roles_.progress, roles_.guide);

  RatingSystem::CalculateRating(event, characterBody->itemsOnBody);
  // Must be read before KeepBestResult changes the record, or no threshold would seem to be
  // crossed.
  const int starsBefore = PlayerManager::GetTotalStars();
  KeepBestResult(roles_.choice.GetCurrentEventSaveItem());
  if (const std::int64_t box = NewBoxBetween(starsBefore, PlayerManager::GetTotalStars()))
    node->Start(AnnounceBoxAtMenu(box));
  AdvanceShowTasks(roles_.choice.currentCampaign->ID, event, characterBody->itemsOnBody);
  // A star pays only once, so it is never saved without its reward: she may close the game during the reveal.
  GrantEventReward();
  PlayerManager::Save();

  node->Start(ShowRatingView());
  HideSideButtons();
}

Task GameScreen::ShowRatingView() {
  // Input stays blocked beyond the end of this task; PresentRewards lifts the block once the
  // Continue button is there.
  roles_.navigation.BlockInput(true);
  co_await NextFrame();
  roles_.wallet.TopBar().ui.settingsBtn->SetInteractable(false);
  HideAll();
  roles_.wallet.TopBar().HidePanel();
  characterBody->AnimatePosition(Framing::kRating, kWalkSeconds);

  const Action showRewards = [this] {
    roles_.wallet.TopBar().ShowPanel();
    ResultPopup();
  };
  const EventItem& event = roles_.choice.GetCurrentEvent();
  // This task ends before the reveal does, so the callback takes its own copy of showRewards. The
  // rewards follow 0.35 seconds after the reveal reports that it is done.
  newResult->ShowResult(TextUtils::GetEventTranslation(event, roles_.choice.currentCampaign->ID), KeyAttributes(event),
                        [this, showRewards] { Delay::Execute(*this, showRewards, kBeforeRewardsSeconds); });
}
