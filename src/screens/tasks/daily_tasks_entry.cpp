/*
 * Turns one DailyReward into what its row shows. SetTask skips a task that the row already shows
 * in the current language, otherwise keeps a copy and derives everything from it: progress,
 * picture, and one of three states (open, collectable, claimed). The picture and bar code read
 * that copy and the text set here, so the order of calls matters.
 */
#include "screens/tasks/daily_tasks_entry.h"

#include "engine/text/localization.h"
#include "engine/text/message.h"
#include "engine/text/numbers.h"
#include "screens/tasks/task_title.h"
#include "ui/skin.h"
#include "ui/text_utils.h"

namespace {

constexpr std::uint32_t kSpecialRgb = 0x23BC52, kNormalRgb = 0x9274CB;
constexpr Color kCollectGround = Color::Hex(0xfff0b8), kCollectInk = Color::Hex(0x8a4b08);

// The fields that decide whether a row is redrawn; a new field that the row shows belongs here
// too. `special` is not among them, so a row must keep to one value of it.
auto WhatShows(const DailyReward& task) {
  return std::tie(task.rewardType, task.taskCompletionState, task.taskCompletionLimit, task.claimed, task.coinsReward,
                  task.gemsReward, task.rewardDetail, task.specialData);
}

}  // namespace

void DailyTasksEntry::SetTask(const DailyReward& dr, bool special) {
  if (WhatShows(dr) == WhatShows(task_) && language_ == Localization::CurrentLanguage()) return;
  task_ = dr;
  language_ = Localization::CurrentLanguage();

  const std::uint32_t accent = special ? kSpecialRgb : kNormalRgb;
  // A limit of at least 1 keeps the division below valid. A state of 7 with a limit of 5 shows as
  // 5/5.
  const int limit = std::max(1, dr.taskCompletionLimit), progress = std::clamp(dr.taskCompletionState, 0, limit);
  progressText->SetText(fmt::format("<color=#{:06X}>{}</color>/{}", accent, Localization::FormatNumber(progress),
                                    Localization::FormatNumber(limit)));
  // Follows the progress text, whose width it measures.
  SetProgress(static_cast<float>(progress) / static_cast<float>(limit), special);
  TextUtils::SetText_RTLfix(taskTitle, TaskTitle(dr));
  ShowPicture();

  // A live task gets no collect button, since the screen pays it by itself.
  const bool claimed = dr.claimed == 1, collectable = !claimed && !dr.IsLive() && dr.IsComplete();
  collectBtn->node->SetActive(collectable);
  rewardInfoGO->SetActive(!claimed && !collectable);
  completedGO->SetActive(claimed);
  doneMark->SetActive(claimed);
  pointsIcon->SetActive(dr.IsLive());
  entryBG->color = collectable ? kCollectGround : kWhite;
  taskTitle->color = claimed ? Color::Hex(accent) : collectable ? kCollectInk : Palette::kInk;
  completedRewardValTxt->color = Color::Hex(accent);

  if (dr.IsLive()) {
    const int points = PointsOfLiveTask(special);
    rewardValText->SetText(Localization::FormatNumber(points));
    completedRewardValTxt->SetText(fmt::format("<size=52>{}</size>\n{}", Localization::FormatNumber(points),
                                               Localization::Message("Points/Word", points)));
  } else {
    // Gems win when a task has both, as they do when the screen pays it.
    const bool gems = dr.gemsReward > 0;
    SetRewardVal(gems ? dr.gemsReward : dr.coinsReward, gems);
    completedRewardValTxt->SetText(Localization::Translate("TaskCompleted"));
  }
}

void DailyTasksEntry::SetRewardVal(int value, bool gems) {
  const std::string text = (gems ? "<sprite=\"Gem_icon\" index=0>" : "<sprite=0>") + Localization::FormatNumber(value);
  rewardValText->SetText(text);
  collectBtnValText->SetText(text);
}
