// The tasks tab and its reward-points shop.
#pragma once

#include "engine/core/action.h"
#include "engine/scene/component.h"



class DailyTasksScreen : public Component {
 public:
  bool visiblePopup = false;
  void InitRewardShop();
  void UpdateBasicRewardsUI(bool rescan);
  void HidePopup();
};
