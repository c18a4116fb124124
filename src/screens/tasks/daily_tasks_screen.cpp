#include "screens/tasks/daily_tasks_screen.h"


void DailyTasksScreen::InitRewardShop() {}
void DailyTasksScreen::UpdateBasicRewardsUI(bool) {}
void DailyTasksScreen::HidePopup() {}
