// The home menu's popups that other screens fill or open: the outfit of the day, the calendar, the rate dialog and the
// dialog of a new box.
#pragma once

class Node;
struct WearableItemCase;

// The home menu's nodes that another screen fills with its own look.
enum class MenuSlot { OUTFIT_OF_THE_DAY_BANNER, OUTFIT_OF_THE_DAY_POPUP, CHAT_GROUP_POPUP, CALENDAR_POPUP };

// What fills a popup of the home menu, on the pattern of a tab's page.
class MenuPopupPage {
 public:
  // Whether the player may close the popup now, by its close button or the back key.
  virtual bool MayClose() const { return true; }

 protected:
  ~MenuPopupPage() = default;
};

class MenuPopups {
 public:
  virtual Node* MenuSlotNode(MenuSlot slot) const = 0;
  // The outfit of the day's popup; it waits its turn for the shared frame.
  virtual void ShowOutfitOfTheDayDialog() = 0;
  virtual void HideOutfitOfTheDayDialog() = 0;
  // The calendar's popup: false when it already shows. Unless forced, it hides only while the calendar's page may
  // close.
  virtual bool ShowDailyRewardsOnlineDialog() = 0;
  virtual void HideDailyRewardsOnlineDialog(bool force) = 0;
  virtual bool DailyRewardsOnlineDialogVisible() const = 0;
  virtual void ShowStoreRatePopup() = 0;
  // The dialog that a box has come into the shop.
  virtual void ShowNewCaseDialog(const WearableItemCase* box) = 0;

 protected:
  ~MenuPopups() = default;
};
