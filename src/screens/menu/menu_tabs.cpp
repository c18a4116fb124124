/*
 * Keeps the one table of tabs and hands out its rows by state. TabOf uses the state's number as
 * the index, so a row moved out of the enum's order would silently give its neighbour's data.
 */
#include "screens/menu/menu_tabs.h"

#include "rules/tutorial_stage.h"

const std::array<MenuTab, 5>& MenuTabs() {
  using enum MenuScreenState;
  // Built once, on the first call. The arena has no button and no badge, so test those member
  // pointers for null before following them.
  static const std::array<MenuTab, 5> tabs{{
      {DAILY_TASKS, &MenuScreenUI::dailyTasksScr, "dailyTasksScr", &MenuScreenUI::dailyTasksBtn,
       &MenuScreenUI::dailyTasksNotif, "dailyTasksBtn", "tasks", "Tab_Tasks", Color::Hex(0x6c58c4),
       TutorialStage::kRewardStore},
      {ARENA, &MenuScreenUI::arenaScr, "arenaScr", nullptr, nullptr, "", "", "", Color::Hex(0x9c4494),
       TutorialStage::kNextStage},
      {HOME, &MenuScreenUI::homeScr, "homeScr", &MenuScreenUI::homeButton, nullptr, "homeButton", "home", "Tab_Home",
       Color::Hex(0x8750b0), TutorialStage::kNextStage},
      {SHOP, &MenuScreenUI::shopScr, "shopScr", &MenuScreenUI::shopBtn, &MenuScreenUI::shopNotif, "shopBtn", "shop",
       "Tab_Shop", Color::Hex(0xa0469c), TutorialStage::kStarterBox},
      {CLOSET, &MenuScreenUI::closetScr, "closetScr", &MenuScreenUI::closetButton, &MenuScreenUI::closetNotif,
       "closetButton", "closet", "Tab_Closet", Color::Hex(0x4f6cbc), TutorialStage::kNextStage},
  }};
  return tabs;
}

// HOME is the third row, so its value must be 2. A number past the last row throws.
const MenuTab& TabOf(MenuScreenState state) { return MenuTabs().at(static_cast<std::size_t>(state)); }
