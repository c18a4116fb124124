// The home menu: its tab bar, the cities and their events, and its popups.
#pragma once

#include "engine/core/action.h"
#include "engine/scene/component.h"

class Canvas;
class DailyTasksScreen;
class MenuInventoryUI;
class ShopMenu;
struct WearableItem;
struct WearableItemCase;

enum class MenuScreenState { DAILY_TASKS, ARENA, HOME, SHOP, CLOSET };

struct MenuScreenUI {
  Canvas *menuCanvas, *dailyTasksScr, *arenaScr, *homeScr, *homeScr_EventScrollCanvas, *shopScr, *closetScr, *gdprCanvas;
  DailyTasksScreen* dailyTasksUI;
  MenuInventoryUI* menuInventoryUI;
  ShopMenu* shopMenu;
};

class MenuScreen : public Component {
 public:
  MenuScreenUI ui;
  static inline MenuScreenState menuState = MenuScreenState::SHOP;
  static inline int popupRateDialog_MinStars = 3;
  static inline int popupRateDialog_MinLevel = 4;
  void Init();
  void SetMenuScreen(MenuScreenState newState, bool fromGameplay = false);
  void RescanEventLocks();
  void ShowQuitDialog();
  void ShowNewCaseDialog(const WearableItemCase* box);
  void ShowNewCollectionDialog(const WearableItem* item);
  void ShowOutfitOfTheDayDialog_Request();
  void HideOutfitOfTheDayDialog();
  bool ShowDailyRewardsOnlineDialog();
  bool DailyRewardsOnlineDialogVisible() const;
  void HideDailyRewardsOnlineDialog(bool force);

 private:
  void Awake() override;
};
