// The home menu's tabs, as the screens on them and over them see them.
#pragma once

enum class MenuScreenState { DAILY_TASKS, ARENA, HOME, SHOP, CLOSET };

// The home menu's tab bar covers this much of the bottom of every tab.
constexpr float kMenuTabBarHeight = 180;

class MenuTabs {
 public:
  // The tab that shows, or last showed.
  virtual MenuScreenState ShownTab() const = 0;
  virtual void OpenTab(MenuScreenState tab) = 0;
  // The tab that shows reads its texts again, in a new language.
  virtual void RetranslateShownTab() = 0;
  // A tab's badge on the tab bar: the tasks', the shop's or the closet's.
  virtual void SetTabBadge(MenuScreenState tab, bool on) = 0;
  // The closet and the box shop read the player's items again.
  virtual void ReloadCloset() = 0;
  virtual void RescanShop() = 0;

 protected:
  ~MenuTabs() = default;
};
