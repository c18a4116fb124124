// What a screen asks of the rest of the game. The controller answers it, so that a screen never includes another.
#pragma once

#include <cstdint>

enum class MenuScreenState { DAILY_TASKS, ARENA, HOME, SHOP, CLOSET };

// The home menu's tab bar covers this much of the bottom of every tab.
constexpr float kMenuTabBarHeight = 180;

// The home menu's nodes that another screen fills with its own look.
enum class MenuSlot { OUTFIT_OF_THE_DAY_BANNER, OUTFIT_OF_THE_DAY_POPUP, CHAT_GROUP_POPUP, CALENDAR_POPUP };

class Button;
struct CampaignItem;
struct EventItem;
struct EventRewards;
struct EventSaveItem;
class FreeCoinsGemsPopup;
class Node;
struct PriceEntry;
class ShopPopup;
class TopPanel;
struct WearableItemCase;

class ScreenHub {
 public:
  // The controller of the main scene while it lives; null before and after.
  static inline ScreenHub* hub = nullptr;

  // Whether the screens are set up for the player signed in.
  virtual bool ScreensReady() const = 0;
  // Whether the dressing screen shows, and not the home menu.
  virtual bool DressingShows() const = 0;
  // Behind the fade: the home menu (on the home tab when coming back from a show), or the dressing screen for the
  // current event, or for the free styling of the arena.
  virtual void ShowMenuScreen(bool skipFade, bool fromGameplay) = 0;
  virtual void ShowGameScreen() = 0;
  virtual void ShowGameScreenArena() = 0;
  // Closes the popups that lie over the home menu's tabs: the settings, the currency shop and the like.
  virtual void HideAllMenuPopupScreens() = 0;

  // The city that the player opened, and the event she chose in it.
  virtual const CampaignItem* CurrentCity() const = 0;
  virtual void SetCurrentCity(const CampaignItem* city) = 0;
  virtual void SelectEvent(std::int64_t eventID) = 0;
  // These throw when the current city has no such event; FindCurrentEvent gives null instead.
  virtual const EventItem& GetCurrentEvent() const = 0;
  virtual const EventItem* FindCurrentEvent() const = 0;
  virtual EventSaveItem& GetCurrentEventSaveItem() const = 0;
  virtual TopPanel& TopBar() = 0;
  // The currency shop and its free offer, which the controller holds over every screen.
  virtual ShopPopup& CurrencyShop() = 0;
  virtual FreeCoinsGemsPopup& FreeCurrencyOffer() = 0;

  // The home menu's tab that shows, or last showed.
  virtual MenuScreenState ShownTab() const = 0;
  virtual void OpenTab(MenuScreenState tab) = 0;
  virtual Node* MenuSlotNode(MenuSlot slot) const = 0;

  // The home menu's popup of the outfit of the day; it waits its turn for the shared frame.
  virtual void ShowOutfitOfTheDayDialog() = 0;
  virtual void HideOutfitOfTheDayDialog() = 0;
  // The calendar's popup: false when it already shows. Unless forced, it hides only while its close button shows.
  virtual bool ShowDailyRewardsOnlineDialog() = 0;
  virtual void HideDailyRewardsOnlineDialog(bool force) = 0;
  virtual bool DailyRewardsOnlineDialogVisible() const = 0;
  // The calendar makes the close button of its popup, and the menu tells by it whether the popup may close.
  virtual void SetCalendarCloseButton(Button* button) = 0;

  // The tab that shows reads its texts again, in a new language.
  virtual void RetranslateShownTab() = 0;
  // A tab's badge on the tab bar: the tasks', the shop's or the closet's.
  virtual void SetTabBadge(MenuScreenState tab, bool on) = 0;

  // The closet and the shop read the player's items again.
  virtual void ReloadCloset() = 0;
  virtual void RescanShop() = 0;
  virtual void ShowCaseOpening(const WearableItemCase* box, bool dontRemove) = 0;
  virtual void ShowStoreRatePopup() = 0;

  // Takes a running tutorial to that stage (one of `TutorialStage`).
  virtual void SetTutorialStage(int stage) = 0;
  virtual void NextTutorialStage() = 0;
  virtual bool TutorialRunning() const = 0;
  // The stage it is at: kStop once stopped, kFinished once done, kNeverRan before it ever ran.
  virtual int CurrentTutorialStage() const = 0;
  // Takes the tutorial's dim and dialog away; `instant` drops the dialog at once. The arrow goes on its own.
  virtual void HideTutorialOverlay(bool instant = false) = 0;
  virtual void HideTutorialArrow() = 0;

  // While it is on, every touch is swallowed and the back key is ignored.
  virtual void BlockInput(bool block) = 0;
  // The frame rate follows the player's power saver switch.
  virtual void ApplyPowerSaver() = 0;

  // The top bar counts to the balances, after that delay.
  virtual void ReloadTopPanelData(float countDelay = 0) = 0;
  // Whether the player can pay that many coins or gems. Unless `quietly`, the answer comes with its sound (and a blink
  // of the counter on a shortfall), and a shortfall opens the currency shop, for gems after that delay.
  virtual bool CanBuyCoins(int price, bool quietly = false) = 0;
  virtual bool CanBuyDiamonds(int price, float shopDelay = 0, bool quietly = false) = 0;
  // What the dressing screen charges in gems for an item of that price in coins.
  virtual int GemsForCoins(int coins) const = 0;

  // What the home menu asks of the game.
  // The currency shop's free reward, when one waits and none was offered lately.
  virtual void OfferFreeCurrency() = 0;
  // The dressing screen's tips for that event: its description, with the attributes in colour, and its items.
  virtual void SetDressingTips(const EventItem& event) = 0;

  // For the dressing screen: what a show pays, autodress, and what follows a show on the home menu.
  // What the current event pays for reaching that many stars, with the zero-star bundle if asked.
  virtual EventRewards GetCurrentEventReward(int newStarCount, int previousStarCount,
                                             bool addZeroStarsReward) const = 0;
  virtual PriceEntry GetCurrentAutodressPremiumPrice() const = 0;
  // Takes the gems, or shows the video, and then dresses the heroine for the current event.
  virtual void AutodressBuyClick(bool premium) = 0;
  // Opens the box that a show won, and then goes home without the fade.
  virtual void ShowCaseOpeningThenMenu(const WearableItemCase* box) = 0;
  // The home menu's dialog that a box has come into the shop.
  virtual void ShowNewCaseDialog(const WearableItemCase* box) = 0;

 protected:
  ~ScreenHub() = default;
};
