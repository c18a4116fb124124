// Submitting an outfit: the rating, the records that it changes, and the walk onto the runway.
#include "avatar/character_body.h"
#include "data/data_manager.h"
#include "dressing/game_screen.h"
#include "dressing/new_result.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/game_controller.h"
#include "game/tutorial/tutorial.h"
#include "game/tutorial/tutorial_ui.h"
#include "rules/rating_system.h"
#include "rules/tasks.h"
#include "screens/menu/menu_screen.h"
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
  if (!Tutorial::IN_PROGRESS) return;
  if (Tutorial::currentStage == TutorialStage::kSecondSubmit) return Tutorial::SetTutorialStage(Tutorial::kNextStage);
  TutorialUI* overlay = GameController::game->tutorial->ui;
  overlay->HideArrow();
  overlay->Hide();
  AnalyticsEvents::Tutorial(kFirstSubmitStep);
}

void KeepBestResult(EventSaveItem& record) {
  record.previousHighestStarsCount = record.highestStarsCount;
  if (RatingSystem::GetTotalStars() < record.highestStarsCount) return;
  record.highestStarsCount = RatingSystem::GetTotalStars();
  record.score = RatingSystem::GetTotalScore();
}

Task AnnounceBoxAtMenu(std::int64_t boxID) {
  const Handle<MenuScreen> menu = GameController::game->menuScreen;
  const WaitWhile away([menu] { return menu && (Tutorial::IN_PROGRESS || !menu->ui.menuCanvas->Enabled()); });
  co_await away;
  co_await WaitForSeconds(kNewBoxDelaySeconds);
  const WearableItemCase* box = DataManager::GetCaseItemByID(boxID);
  if (menu && box) menu->ShowNewCaseDialog(box);
}

// Of several boxes that unlock at once, the last is announced.
void AnnounceNewBox(int starsBefore, int starsAfter) {
  if (!DataManager::loadedCaseShopSetting) return;
  const CaseShopSetting& shop = *DataManager::loadedCaseShopSetting;
  std::int64_t boxID = 0;
  for (size_t slot = 0; slot < shop.levelUnlock.size(); ++slot) {
    const bool crossed = starsBefore < shop.levelUnlock[slot] && shop.levelUnlock[slot] <= starsAfter;
    if (crossed && shop.idBox[slot] != 0) boxID = shop.idBox[slot];
  }
  if (boxID != 0) GameController::game->node->Start(AnnounceBoxAtMenu(boxID));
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
  const std::string result =
      fmt::format("{}!{}!{}", rating.totalStars, GameController::game->currentCampaign->ID, event.ID);
  PlayerManager::ProcessDailyTask(LIVE_GET_X_STARS_FROM_Y_EVENT, result);
}

}  // namespace

void GameScreen::Submit() {
  if (showPhase_ != ShowPhase::Dressing || !characterBody->ReviewCheck()) return;
  const EventItem& event = GameController::game->GetCurrentEvent();
  showPhase_ = ShowPhase::Judging;
  TellTutorial();

  RatingSystem::CalculateRating(event, characterBody->itemsOnBody);
  const int starsBefore = PlayerManager::GetTotalStars();
  KeepBestResult(GameController::game->GetCurrentEventSaveItem());
  AnnounceNewBox(starsBefore, PlayerManager::GetTotalStars());
  AdvanceShowTasks(event, characterBody->itemsOnBody);
  // A star pays only once, so it is never saved without its reward: she may close the game during the reveal.
  GrantEventReward();
  PlayerManager::Save();

  node->Start(ShowRatingView());
  HideSideButtons();
}

Task GameScreen::ShowRatingView() {
  GameController::BlockUI(true);
  co_await NextFrame();
  GameController* game = GameController::game;
  game->topPanel->ui.settingsBtn->SetInteractable(false);
  HideAll();
  game->topPanel->HidePanel();
  characterBody->AnimatePosition(Framing::kRating, kWalkSeconds);

  const Action showRewards = [this] {
    GameController::game->topPanel->ShowPanel();
    ResultPopup();
  };
  const EventItem& event = game->GetCurrentEvent();
  newResult->ShowResult(TextUtils::GetEventTranslation(event, game->currentCampaign->ID), KeyAttributes(event),
                        [this, showRewards] { Delay::Execute(node, showRewards, kBeforeRewardsSeconds); });
}
