#include "screens/menu/menu_tabs.h"

#include "screens/shared/tutorial_stage.h"

const std::array<MenuTab, 5>& MenuTabs() {
  using enum MenuScreenState;
  static const std::array<MenuTab, 5> tabs{{
      {DAILY_TASKS, &MenuScreenUI::dailyTasksBtn, &MenuScreenUI::dailyTasksNotif, "dailyTasksBtn", "tasks", "Tab_Tasks",
       Color::Hex(0x6c58c4), TutorialStage::kRewardStore},
      {ARENA, nullptr, nullptr, "", "", "", Color::Hex(0x9c4494), TutorialStage::kNextStage},
      {HOME, &MenuScreenUI::homeButton, nullptr, "homeButton", "home", "Tab_Home", Color::Hex(0x8750b0),
       TutorialStage::kNextStage},
      {SHOP, &MenuScreenUI::shopBtn, &MenuScreenUI::shopNotif, "shopBtn", "shop", "Tab_Shop", Color::Hex(0xa0469c),
       TutorialStage::kStarterBox},
      {CLOSET, &MenuScreenUI::closetButton, &MenuScreenUI::closetNotif, "closetButton", "closet", "Tab_Closet",
       Color::Hex(0x4f6cbc), TutorialStage::kNextStage},
  }};
  return tabs;
}

const MenuTab& TabOf(MenuScreenState state) { return MenuTabs().at(static_cast<std::size_t>(state)); }
