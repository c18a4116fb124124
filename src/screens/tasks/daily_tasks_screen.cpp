/*
 * Wires the tasks tab to the player's data. Awake builds the live list, the tabs and the shop,
 * then registers three timer callbacks with PlayerManager. Each callback first does the work that
 * must happen on whatever tab is open, and touches the countdowns and rows only while this tab
 * shows. OnTabShown calls the same three updates with the current times, so a view left stale
 * catches up at once. Payment marks the task as claimed in the cache, changes the balance and
 * saves.
 */
#include "screens/tasks/daily_tasks_screen.h"

#include "engine/text/numbers.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "player/live_forms.h"
#include "rules/tasks.h"
#include "rules/tutorial_stage.h"
#include "screens/tasks/daily_tasks_entry.h"
#include "services/analytics_events.h"
#include "services/game_sounds.h"
#include "ui/currency_sprite_anim.h"
#include "ui/inventory_item_button.h"
#include "ui/state_button.h"
#include "util/delay.h"

namespace {

// Live tasks 0 to 2 share one timer; index 3 is the single task with a timer of its own.
constexpr int kSingleTaskIndex = 3, kMostRowsPopped = 15;

void ShowCountdown(Text* text, std::int64_t millis, std::string_view daysTerm = "Countdown/Days") {
  text->SetText(TimeUtils::ConvertMillisToStringHMS(std::max<std::int64_t>(0, millis), false, daysTerm));
}

}  // namespace

void DailyTasksScreen::Awake() {
  BuildLiveList();
  BuildTabs();
  BuildShop();

  rewardsStoreBtn->onClick.Set([this] {
    guide_.SetTutorialStage(TutorialStage::kClaimReward);
    ShowPopup();
  });
  popupCloseBtn->onClick.Set([this] { HidePopup(); });
  // Every button of an offer leads to the same Claim, which ignores an offer that cannot be
  // claimed, so the buttons need no check here.
  for (int i = 0; i < kOfferCount; ++i) {
    for (Button* button : {coinDiamondBtn[i], offerParts_[i].claimBtn, popupItems[i]->sellBtn})
      button->onClick.Set([this, i] { Claim(i); });
  }
  liveTaskTabBtn->OnClick([this] { SelectList(false); });
  basicTaskTabBtn->OnClick([this] { SelectList(true); });
  SelectList(false);

  // Registered after the builders, because a tick reaches the rows and labels that they create.
  PlayerManager::timeLeftDel_DailyTask = OwnedBy(*this, [this](std::int64_t left) { UpdateRewardsUI(left); });
  PlayerManager::timeLeftDel_DailyTaskSingle =
      OwnedBy(*this, [this](std::int64_t left) { UpdateSingleRewardsUI(left); });
  PlayerManager::timeLeftDel_DailyTasksCommonReset =
      OwnedBy(*this, [this](std::int64_t left) { UpdateCommonRewardsTimerUI(left); });
}

void DailyTasksScreen::OnTabShown() {
  // The basic rows are built on the first showing only. The handler asks the row for its task at
  // the time of the tap, so it follows whatever the row shows by then.
  if (basicTaskEntry.empty()) {
    BasicTasksScrollInit();
    for (DailyTasksEntry* row : basicTaskEntry)
      row->collectBtn->onClick.Set([this, row] { Collect(row->ShownTask()); });
  }
  dailyTaskScrollView->SetNormalizedPosition(1);
  AnimatePop(basicTaskGO->Active());
  UpdateRewardsUI(PlayerManager::GetDailyTaskRemainingMillis());
  UpdateSingleRewardsUI(PlayerManager::GetDailyTaskSingleRemainingMillis());
  UpdateCommonRewardsTimerUI(PlayerManager::GetStoreResetRemainingMillis());
}

void DailyTasksScreen::SelectList(bool basic) {
  // Has to run before the lists are switched: the pop plays only if the chosen list was hidden, so
  // a tap on the open tab does not replay it.
  if (!(basic ? basicTaskGO : liveTaskGO)->Active()) AnimatePop(basic);
  basicTaskGO->SetActive(basic);
  liveTaskGO->SetActive(!basic);
  basicTaskTabBtn->SetActive(basic);
  liveTaskTabBtn->SetActive(!basic);
  if (basic) dailyTaskScrollView->SetNormalizedPosition(1);
}

void DailyTasksScreen::AnimatePop(bool basic) {
  const std::vector<DailyTasksEntry*>& rows = basic ? basicTaskEntry : dailyTaskEntry;
  for (int i = 0; i < std::min<int>(std::ssize(rows), kMostRowsPopped); ++i) {
    // Resetting the scale and killing the old tween keeps a restarted pop from leaving a row
    // enlarged. Rows start 0.075 apart, so the fifteenth begins at 14 * 0.075 = 1.05.
    Node* row = rows[i]->node->SetScale(1);
    Tween(row).Kill();
    Tween(row).Scale(1.05f, 0.145f).Ease(Ease::InOutBack).Delay(i * 0.075f).OnComplete([row] { row->SetScale(1); });
  }
}

void DailyTasksScreen::PayLiveTask(int index) {
  DailyReward& task = PlayerManager::dailyRewardsCache[index];
  const bool special = index == kSingleTaskIndex;
  // Right after a cloud merge the cached tasks are no longer the player's.
  if (task.IsComplete() && task.claimed != 1 && PlayerManager::liveFormsCurrent) {
    // Marked before paying, so the next tick finds the task claimed and does not pay it again. An
    // ordinary task adds 1 point, the single one 3.
    task.claimed = 1;
    PlayerManager::Data.rewardPoints = SaturatingAdd(PlayerManager::Data.rewardPoints, PointsOfLiveTask(special));
    PlayerManager::SaveInternal();
  }
  if (TabShows()) dailyTaskEntry[index]->SetTask(task, special);
}

void DailyTasksScreen::UpdateRewardsUI(std::int64_t timeLeft) {
  // Payment comes before the tab check, so points arrive on any tab.
  for (int i = 0; i < kSingleTaskIndex; ++i) PayLiveTask(i);
  if (!TabShows()) return;
  ShowCountdown(tasksTimer, timeLeft);
  UpdateBasicRewardsUI(true);
}

void DailyTasksScreen::UpdateSingleRewardsUI(std::int64_t timeLeft) {
  PayLiveTask(kSingleTaskIndex);
  if (TabShows()) ShowCountdown(taskSingleTimer, timeLeft);
}

void DailyTasksScreen::UpdateCommonRewardsTimerUI(std::int64_t timeLeft) {
  RescanNewTag();
  if (!TabShows()) return;
  // The reward shop's countdown follows its "Resets in" label.
  ShowCountdown(popup_Timer, timeLeft, "Countdown/DaysAfterLabel");
  for (Text* text : {pointsBalanceVal, pointsBalancePopup})
    text->SetText(Localization::FormatNumber(PlayerManager::Data.rewardPoints));
  // The period may end, and the offer change, while the shop is open.
  if (visiblePopup) InitRewardShop();
}

void DailyTasksScreen::UpdateBasicRewardsUI(bool rescan) {
  if (rescan) PlayerManager::RescanBasicTasks();
  const std::vector<DailyReward>& tasks = PlayerManager::basicRewardsCache;
  // Rows and tasks may differ in number, and before the first showing there are no rows at all;
  // the smaller count bounds the loop.
  for (size_t i = 0; i < std::min(basicTaskEntry.size(), tasks.size()); ++i)
    basicTaskEntry[i]->SetTask(tasks[i], false);
}

void DailyTasksScreen::RescanNewTag() {
  const bool basic = PlayerManager::HasAnyUnclaimedBasicTasks(), rewards = PlayerManager::HasAnyUnclaimedRewardInShop();
  newTag_Basic->SetActive(basic);
  newTag_Rewards->SetActive(rewards);
  tabs_.SetTabBadge(MenuScreenState::DAILY_TASKS, basic || rewards);
}

void DailyTasksScreen::Collect(const DailyReward& shown) {
  // The row holds a copy, so the task is looked up in the cache, where the claim must be recorded.
  // A task that is gone, already claimed or incomplete pays nothing, which also stops a second
  // tap.
  DailyReward* task = PlayerManager::FindInCache(shown);
  if (!task || task->claimed == 1 || !task->IsComplete()) return;
  task->claimed = 1;
  const bool gems = task->gemsReward > 0;
  if (gems) {
    PlayerManager::Data.currentDiamonds += task->gemsReward;
    CurrencySpriteAnim::ShowGemsAnim();
  } else {
    PlayerManager::Data.currentMoney += task->coinsReward;
    CurrencySpriteAnim::ShowCoinsAnim();
  }
  AnalyticsEvents::TrackCurrencyIncome(gems ? task->gemsReward : task->coinsReward, gems, false);
  wallet_.ReloadTopPanelData();
  PlayerManager::SaveInternal();
  GameSounds::PlaySfx_Claim();
  Log::Debug("CLAIM TASK TYPE: {} DR LIMIT{}", EnumName(task->rewardType), task->taskCompletionLimit);
  // The row keeps its collect button until this delayed rescan or an earlier timer tick redraws
  // it; a tap in the meantime ends at the claimed check above.
  Delay::Execute(
      *this, [this] { UpdateBasicRewardsUI(true); }, 1);
}
