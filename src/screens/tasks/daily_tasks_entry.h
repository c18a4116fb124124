// One task's row: what it asks for, how far the player has come, and what it pays.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "player/daily_reward.h"

class Button;
class Image;
class Text;

// The reward points that a live task pays; the special one is the single task.
constexpr int PointsOfLiveTask(bool special) { return special ? 3 : 1; }

class DailyTasksEntry : public Component {
 public:
  static constexpr Vec2 kSize{1030, 168};

  Button* collectBtn = nullptr;

  // Does nothing when the row shows that already.
  void SetTask(const DailyReward& dr, bool special);
  const DailyReward& ShownTask() const { return task_; }

 private:
  void Awake() override;
  void BuildReward();
  void ShowPicture();
  void SetProgress(float share, bool special);
  void SetRewardVal(int value, bool gems);

  DailyReward task_;
  std::string language_;

  Image *entryBG = nullptr, *picture = nullptr, *progressBar = nullptr;
  Text *taskTitle = nullptr, *progressText = nullptr;
  Text *rewardValText = nullptr, *collectBtnValText = nullptr, *completedRewardValTxt = nullptr;
  Node *rewardInfoGO = nullptr, *completedGO = nullptr, *pointsIcon = nullptr, *doneMark = nullptr;
};
