// Paying for a show, presenting what it won, doubling a reward for a video, and moving on.
#include "data/data_manager.h"
#include "dressing/game_screen.h"
#include "dressing/new_result.h"
#include "dressing/reward_popup.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "rules/rating_system.h"
#include "rules/tasks.h"
#include "rules/tutorial_stage.h"
#include "services/ads_controller.h"
#include "services/analytics_events.h"
#include "services/game_sounds.h"
#include "ui/currency_sprite_anim.h"
#include "ui/popup.h"
#include "ui/screen_scaling.h"
#include "ui/state_button.h"
#include "ui/text_utils.h"
#include "ui/top_panel.h"
#include "util/delay.h"

namespace {

constexpr int kTutorialCoins = 100, kTutorialGems = 10;
constexpr std::int64_t kTutorialBoxID = 63746052212179;
constexpr int kLeastBonusCoins = 50, kLeastBonusGems = 3, kGemOfferPercent = 40;
constexpr int kMostBurstSprites = 12, kLeastGemSprites = 10, kBonusCoinSprites = 25;
constexpr float kBurstRadius = 60;

// Adds to the balance, reports the income and advances the daily task, but does not save: Submit
// and DoubleReward do that afterwards. An amount of 0 is not reported as income.
void Earn(int amount, bool gems) {
  (gems ? PlayerManager::Data.currentDiamonds : PlayerManager::Data.currentMoney) += amount;
  if (amount != 0) AnalyticsEvents::TrackCurrencyIncome(amount, gems, false);
  PlayerManager::ProcessDailyTask_Add(gems ? DailyRewardType::COLLECT_X_GEMS : DailyRewardType::COLLECT_X_COINS,
                                      amount);
}

// Runs after the winnings are added, so the balances reported already contain them. In the
// tutorial only the level-up event is sent.
void ReportShow(const TutorialProgress& progress, const EventChoice& choice) {
  AnalyticsEvents::LevelUp(PlayerManager::GetTotalStars(), PlayerManager::Data.currentMoney,
                           PlayerManager::Data.currentDiamonds);
  if (progress.IN_PROGRESS) return;
  AnalyticsEvents::LevelFinished(choice.currentCampaign->campaignName, choice.GetCurrentEvent().eventName,
                                 RatingSystem::GetTotalStars(), RatingSystem::GetTotalScore());
}

Vec2 PlaceOf(const Text* counter) { return CanvasUtils::WorldToCanvas(counter->node->WorldPosition()); }

}  // namespace

// Needs the rating to be calculated and KeepBestResult to have run, since it pays by comparing the
// new stars with previousHighestStarsCount. It leaves moneyToAdd, diamondsToAdd and rewardsList
// behind for the popup, which shows them without paying again.
void GameScreen::GrantEventReward() {
  EventSaveItem& record = roles_.choice.GetCurrentEventSaveItem();
  const int stars = RatingSystem::GetTotalStars(), previousStars = record.previousHighestStarsCount;
  // The exchange reads the flag and sets it in one step, so firstReward is true for the first show
  // of an event and false from then on.
  const bool firstReward = !std::exchange(record.zeroStarsRewardReceived, true);
  const EventRewards reward = roles_.choice.GetCurrentEventReward(stars, previousStars, firstReward);
  // Only stars above the old best count for the task: 3 after a best of 2 gives 1, and 1 after a
  // best of 2 gives 0 rather than -1.
  PlayerManager::ProcessDailyTask_Add(DailyRewardType::COLLECT_X_STARS, std::max(stars - previousStars, 0));

  moneyToAdd = roles_.progress.IN_PROGRESS ? kTutorialCoins : reward.money;
  diamondsToAdd = roles_.progress.IN_PROGRESS ? kTutorialGems : reward.diamonds;
  Earn(moneyToAdd, false);
  Earn(diamondsToAdd, true);

  rewardsList = reward.wearableItems;
  rewardsList.insert(rewardsList.end(), reward.lootboxItems.begin(), reward.lootboxItems.end());
  // The items enter the inventory here, before the tutorial puts its box in the list. What the
  // list holds after that line is shown but not added.
  for (const WearableItem* item : rewardsList) PlayerManager::Inventory().AddItem(*item);
  ReportShow(roles_.progress, roles_.choice);
  if (!roles_.progress.IN_PROGRESS) return;
  // The tutorial's box is opened straight away, and never enters the closet.
  rewardsList = {DataManager::GetCaseItemByID(kTutorialBoxID)};
  // The lookup gives null for an unknown ID. Dropping it leaves an empty list, so the popup and
  // the search for a box never meet a null item.
  std::erase(rewardsList, nullptr);
}

void GameScreen::ResultPopup() {
  HideAll([this] {
    rewardsPopup->Reload();
    // Decided here, so that the popup keeps room only for an offer that will come.
    const bool tutorial = roles_.progress.IN_PROGRESS;
    const bool gems = !tutorial && diamondsToAdd > 0 && Random::Range(0, 100) < kGemOfferPercent;
    // Three states in one value: empty for no offer, false for coins and true for gems. Test
    // has_value() for the offer and the content for its currency. Gems are offered only if some
    // were won, in about 40 percent of such shows; otherwise coins are offered if any were won.
    doubleOffer_ = !tutorial && (gems || moneyToAdd > 0) ? std::optional(gems) : std::nullopt;
    rewardsPopup->SetHeightAuto(static_cast<int>(rewardsList.size()), doubleOffer_.has_value());
    rewardsPopup->popup->Show([this] { node->Start(PresentRewards()); });
  });
}

// Plays the reveal step by step while input is still blocked by ShowRatingView. The phase turns to
// Rewarded only at the end, so neither the Continue button nor the back key can cut it short, and
// the input block is lifted last.
Task GameScreen::PresentRewards() {
  co_await rewardsPopup->AnimateStarsOn(RatingSystem::GetTotalStars(), RatingSystem::Is_10_10_10_Rating());
  co_await rewardsPopup->ShowCoinsDiamonds(diamondsToAdd > 0);
  CountWinnings();
  co_await WaitForSeconds(moneyToAdd > 0 ? 1.9f : 0);
  co_await rewardsPopup->ShowRewards(rewardsList);
  co_await WaitForSeconds(0.65f);
  if (!roles_.progress.IN_PROGRESS) {
    if (doubleOffer_) rewardsPopup->ShowDoubleReward(*doubleOffer_, BonusAmount(*doubleOffer_));
    co_await WaitForSeconds(0.15f);
  }
  rewardsPopup->ShowContinue(roles_.progress.IN_PROGRESS);
  showPhase_ = ShowPhase::Rewarded;
  roles_.navigation.BlockInput(false);
}

// Only starts the counting and the flying sprites and returns at once; the caller waits for them.
// The balances were changed in GrantEventReward, so the later reload of the top bar merely makes
// its numbers change as the sprites arrive.
void GameScreen::CountWinnings() {
  GameSounds::PlaySfx_CoinsGemsAccumulate();
  TextUtils::AnimateValue(rewardsPopup->coinsTxtVal, moneyToAdd, 1.1f);
  TextUtils::AnimateValue(rewardsPopup->diamondsTxtVal, diamondsToAdd, 0.5f);
  const Action flyToTopBar = [this] {
    if (moneyToAdd > 0) {
      // The number of sprites is for show: 5 coins fly as 5 and 100 as 12. Gems are held between
      // 10 and 12, so a win of 3 flies as 10.
      CurrencySpriteAnim::ShowCoinsAnim(PlaceOf(rewardsPopup->coinsTxtVal), kBurstRadius,
                                        std::min(moneyToAdd, kMostBurstSprites));
    }
    if (diamondsToAdd > 0) {
      CurrencySpriteAnim::ShowGemsAnim(PlaceOf(rewardsPopup->diamondsTxtVal), kBurstRadius,
                                       std::clamp(diamondsToAdd, kLeastGemSprites, kMostBurstSprites));
    }
  };
  Delay::Execute(*this, flyToTopBar, 0.5f);
  roles_.wallet.ReloadTopPanelData(1.15f);
}

// Repeats what was won, but never less than the floor: 20 coins bring a bonus of 50, and 120 bring
// 120.
int GameScreen::BonusAmount(bool gems) const {
  return gems ? std::max(diamondsToAdd, kLeastBonusGems) : std::max(moneyToAdd, kLeastBonusCoins);
}

void GameScreen::DoubleReward(bool gems) {
  Node* offer = (gems ? rewardsPopup->rewardsPopup_DoubleGems : rewardsPopup->rewardsPopup_DoubleCoins)->node;
  // Nothing is paid on the tap itself; this runs as the video's callback. The amount is fixed at
  // the tap, so it is the one that was on offer then.
  const Action pay = [this, offer, gems, amount = BonusAmount(gems)] {
    // An offer is hidden as soon as it is paid, so a second callback for the same offer finds it
    // inactive and pays nothing.
    if (!offer->Active()) return;
    offer->SetActive(false);
    Earn(amount, gems);
    roles_.wallet.ReloadTopPanelData();
    PlayerManager::SaveInternal();

    Text* counter = gems ? rewardsPopup->diamondsTxtVal : rewardsPopup->coinsTxtVal;
    // The counter climbs to the winnings plus the bonus, such as 20 + 50 = 70. The sum saturates,
    // so very large amounts cannot wrap round to a negative number.
    TextUtils::AnimateValue(counter, SaturatingAdd(gems ? diamondsToAdd : moneyToAdd, amount), 0.5f, nullptr, true);
    if (gems) {
      CurrencySpriteAnim::ShowGemsAnim(amount);
    } else {
      CurrencySpriteAnim::ShowCoinsAnim(kBonusCoinSprites);
    }
  };
  AdsController::ShowRewardedVideo(OwnedBy(*this, pay), gems ? "resultDiamonds" : "resultCoins");
}

void GameScreen::ContinueAfterRewards() {
  // The button and the back key both lead here. Moving on to Over at once makes a second call do
  // nothing, so the menu is not opened twice.
  if (showPhase_ != ShowPhase::Rewarded) return;
  showPhase_ = ShowPhase::Over;
  newResult->FadeOut();
  rewardsPopup->popup->Hide([this] { rewardsPopup->Reload(); });
  ShowTab(Category::Tab::Body);
  // A box among the rewards is opened before the menu appears; without one the menu comes
  // directly.
  if (const WearableItemCase* box = DataManager::GetCaseIfAny(rewardsList)) {
    roles_.navigation.ShowCaseOpeningThenMenu(box);
  } else {
    roles_.navigation.ShowMenuScreen(false, true);
  }
  if (roles_.progress.IN_PROGRESS) roles_.guide.SetTutorialStage(TutorialStage::kOpenBox);
  // Undoes the lock that ShowRatingView put on the settings button.
  roles_.wallet.TopBar().ui.settingsBtn->SetInteractable(true);
}
