/*
 * Drives the login calendar's popup and pays out its rewards. Once the screens are ready, Update
 * loads the calendar and then refreshes on every second frame: the calendar advances, the popup
 * opens if today's reward waits, and the cells and buttons are set afresh. A claim goes straight
 * to ClaimDay or, for the day missed, there by way of a video; the day is marked, the reward paid
 * and the popup refreshed at once. The calendar holds the days' state, while visibleThisSession
 * and pressedClaim tell whether the popup has had its showing and whether it may be closed.
 */
#include "screens/calendar/daily_reward_online.h"

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/text/localization.h"
#include "engine/text/markup.h"
#include "engine/text/message.h"
#include "engine/text/unicode.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "player/player_manager.h"
#include "screens/calendar/daily_reward_online_item.h"
#include "services/ads_controller.h"
#include "services/analytics_events.h"
#include "services/game_sounds.h"
#include "ui/currency_sprite_anim.h"
#include "util/delay.h"

namespace {

constexpr float kBoxOpeningDelaySeconds = 0.5f;

}  // namespace

void DailyRewardOnline::Update() {
  if (!navigation_.ScreensReady()) return;
  // The calendar has to be loaded before the first refresh, which advances it.
  if (!initOk) Init();
  if (Time::FrameCount() % 2 == 0) RefreshDailyRewards();
}

void DailyRewardOnline::Init() {
  calendar.Load();
  closeBtn_->onClick.Set([this] { popups_.HideDailyRewardsOnlineDialog(false); });
  initOk = true;
}

bool DailyRewardOnline::MayClose() const { return closeBtn_->node->Active(); }

// The calendar advances first, so all that follows sees the day just reached. A change clears the
// flag, and the same pass can then show the popup for the new day.
void DailyRewardOnline::RefreshDailyRewards() {
  const LoginCalendar::Change change = calendar.Advance();
  if (change != LoginCalendar::Change::None) visibleThisSession = false;
  if (change == LoginCalendar::Change::StartedOver) popups_.HideDailyRewardsOnlineDialog(true);
  // The flag takes ShowDialog's answer, so a refused showing is tried again at the next refresh.
  if (calendar.HasAnyToday() && !visibleThisSession) visibleThisSession = ShowDialog();
  ReloadItems();
}

// Not before the tutorial is over: a reward would not be saved until then.
bool DailyRewardOnline::ShowDialog() {
  if (PlayerManager::Data.tutorialFinished != 1 || !popups_.ShowDailyRewardsOnlineDialog()) return false;
  pressedClaim = false;
  return true;
}

void DailyRewardOnline::ReloadItems() {
  const bool visible = popups_.DailyRewardsOnlineDialogVisible();
  // This comes before the early return so that the stars also stop once the popup has gone.
  AnimateStars(visible);
  if (!visible) return;

  dailyRewardOnlinePopupTimer->SetText(Markup::ToUpper(
      Localization::Message("DailyReward/NextGiftIn", TimeUtils::ConvertMillisToStringHMS(calendar.TimeLeft(), true))));

  const bool hasAnyToday = calendar.HasAnyToday(), hasAnyWatchAd = calendar.HasAnyWatchAd();
  for (int day = 0; day < LoginCalendar::kDays; ++day) {
    // CurrentDay counts from 1 and the cells from 0: on day 3, cell 2 is today's and cell 1 is the
    // missed one that a video can still fetch.
    const bool today = hasAnyToday && day == calendar.CurrentDay() - 1;
    const bool watchAd = hasAnyWatchAd && day == calendar.CurrentDay() - 2;
    DailyRewardOnlineItem* cell = rewardItems[day];
    cell->SetReward(calendar.dailyRewardsItems[day], day == LoginCalendar::kDays - 1);
    cell->SetDayText(day + 1);
    cell->SetClaimed(calendar.ClaimedStatus()[day]);
    cell->SetCurrentDay(today);
    cell->SetWatchAd(watchAd);
    // Cleared on each pass, so a cell that is neither today's nor the missed one does nothing when
    // tapped. The lines below give the cell and the large button the same action.
    cell->onClickAction = nullptr;
    if (today) claimBtn->onClick.Set(cell->onClickAction = [this, day] { ClaimDay(day, false); });
    if (watchAd) claimWatchAdBtn->onClick.Set(cell->onClickAction = [this, day] { ClaimForVideo(day); });
  }

  claimBtn->node->SetActive(hasAnyToday);
  // Today's reward goes first: the video button takes the claim button's place only after that is
  // claimed. The missed day's cell can be tapped before then.
  claimWatchAdBtn->node->SetActive(hasAnyWatchAd && !hasAnyToday);
  farewell_->SetActive(!hasAnyToday && !hasAnyWatchAd);
  closeBtn_->node->SetActive(pressedClaim || !hasAnyToday);
}

void DailyRewardOnline::AnimateStars(bool on) {
  // This is called on every refresh, so an unchanged state must leave at once, or the tweens would
  // start over each time. On stopping, each star gets a random size, and the stars pulse out of
  // step at the next showing.
  if (std::exchange(starsAnim, on) == on) return;
  for (Node* star : smallStars) {
    Tween(star).Kill();
    if (on) {
      Tween(star).Scale(0.7f, 0.5f).Loops(kForever, Loop::Yoyo);
    } else {
      star->SetScale(Random::Range(0.4f, 1.4f));
    }
  }
}

void DailyRewardOnline::ClaimForVideo(int day) {
  const auto claim = [this, day, week = calendar.StartDate()] {
    // The week may have ended during the video, and the day then means another.
    if (calendar.StartDate() == week) ClaimDay(day, true);
  };
  AdsController::ShowRewardedVideo(OwnedBy(*this, claim), "dailyRewards");
}

void DailyRewardOnline::ClaimDay(int day, bool claimedFromAd) {
  // A second tap on the same day ends here and pays nothing.
  if (calendar.ClaimedStatus()[day]) return;
  Log::Debug("CLICKEEEEEED");
  calendar.MarkClaimed(day);
  // Nothing takes the calendar away while another of its rewards waits.
  const bool moreToClaim = calendar.HasAnyToday() || calendar.HasAnyWatchAd();
  ClaimReward(calendar.dailyRewardsItems[day], moreToClaim, claimedFromAd);
  pressedClaim = !calendar.HasAnyToday();
  RefreshDailyRewards();
  if (claimedFromAd && !moreToClaim) popups_.HideDailyRewardsOnlineDialog(true);
}

// Pays one kind only, in the order in which the cell's SetReward picks what to show: a reward with
// both 100 coins and 5 gems gives the coins. Change the order in both places or in neither.
void DailyRewardOnline::ClaimReward(const EventRewardsID& reward, bool dontOpenCase, bool claimedFromAd) {
  PlayerData& player = PlayerManager::Data;
  if (reward.money > 0) {
    player.currentMoney += reward.money;
    AnalyticsEvents::TrackCurrencyIncome(reward.money, false, false);
    CurrencySpriteAnim::ShowCoinsAnim();
  } else if (reward.diamonds > 0) {
    player.currentDiamonds += reward.diamonds;
    AnalyticsEvents::TrackCurrencyIncome(reward.diamonds, true, false);
    CurrencySpriteAnim::ShowGemsAnim();
  } else if (const WearableItem* item = RewardedItem(reward)) {
    // A box is hers from this moment, even if the game ends before it opens.
    PlayerManager::Inventory().AddItem(*item);
    PlayerManager::SaveInventory();
    if (tabs_.ShownTab() == MenuScreenState::CLOSET) tabs_.ReloadCloset();
    if (item->AsCase() && !dontOpenCase) OpenBoxSoon(item->AsCase());
  }
  tabs_.RescanShop();
  AnalyticsEvents::DailyRewardClaimed(calendar.CurrentDay(), claimedFromAd);
  wallet_.ReloadTopPanelData();
  PlayerManager::SaveInternal();
  GameSounds::PlaySfx_Claim();
}

void DailyRewardOnline::OpenBoxSoon(const WearableItemCase* box) {
  const auto open = [this, box] {
    navigation_.BlockInput(false);
    popups_.HideDailyRewardsOnlineDialog(true);
    navigation_.ShowCaseOpening(box, false);
  };
  // Input stays blocked until the box opens, so no other tap can come between the claim and the
  // opening. The delayed call lifts the block first.
  navigation_.BlockInput(true);
  Delay::Execute(*this, open, kBoxOpeningDelaySeconds);
}
