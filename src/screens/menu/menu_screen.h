// The home menu: a tab bar over the tasks, home, shop and closet tabs, the cities with their events, the popup frame
// that its announcements share and the quit dialog. Other screens fill the tasks, shop and closet tabs (`MenuPage`).
#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "screens/shared/menu_tabs.h"
#include "screens/shared/screen_roles.h"

class Button;
class Canvas;
class CollectionsPopup;
class DailyTasksScreen;
class GameCityButton;
class Image;
class InventoryItemButton;
class MenuInventoryUI;
class MenuPage;
class Popup;
class ScrollView;
class ShopMenu;
class StateButton;
class Text;
struct CampaignItem;
struct EventItem;
struct WearableItem;
struct WearableItemCase;

struct MenuScreenUI {
  // The tab bar covers this much of the bottom of every tab.
  static constexpr float kTabBarHeight = kMenuTabBarHeight;
  static constexpr float kCityRowHeight = 292, kFirstCityTop = 434, kEventRowHeight = 180;

  Canvas* menuCanvas;

  // Each tab fills the screen, over the menu's backdrop and under the tab bar.
  Canvas *dailyTasksScr, *arenaScr, *homeScr, *homeScr_EventScrollCanvas, *shopScr, *closetScr;
  // The screens on those tabs, which the controller adds; the menu reaches them only as their `MenuPage`.
  DailyTasksScreen* dailyTasksUI;
  MenuInventoryUI* menuInventoryUI;
  ShopMenu* shopMenu;

  StateButton *dailyTasksBtn, *homeButton, *shopBtn, *closetButton;
  // The tabs' badges, off at first; each tab switches its own. They exist before the tabs are built.
  Node *dailyTasksNotif, *shopNotif, *closetNotif;
  std::vector<Image*> tabsBotttomBg;

  // The city list. Its first two children are the banners; the outfit of the day fills the first (see MakeHomeBanner).
  ScrollView* campaignsScrollRect;
  Node* campaingScrollContent;
  Node* outfitOfTheDayHolder;
  Button* arena_FreeStylingBtn;
  std::vector<GameCityButton*> gameEventButtons;

  // The event list. Each child of its content carries a MenuEventListEntry.
  Node *eventScrollParentGO, *eventScrollContent;
  ScrollView* eventScrollRect;
  Image *eventListCityImg, *homeEventListScrollShadow;
  Text *cityNameEventsDetail, *cityEventDetailyProgressText;
  Node* cityEventDetailProgressBarRT;
  Button *backToMapBtn, *collectionBtn;
  Node* collectionBtnNotificationIcon;
  Text* collectionProgressText;
  CollectionsPopup* collectionsPopup;

  // The shared frame. It has no look of its own: each content is a centred node that sizes and draws itself. A tap
  // outside that node's rectangle closes it.
  Popup* commonPopup;

  Node *newCasePopupContentGO, *newCasePopupRays;
  Image* newCasePopupImg;
  Text* newCasePopupCaseName;
  Button* newCasePopupContinue;

  Node *newCollectionPopupContentGO, *newCollectionPopupRays;
  InventoryItemButton *newCollectionPopupIib, *newCollectionPopupIibFloating;
  Button* newCollectionPopupContinue;

  // The outfit of the day and the calendar fill these nodes, and make and bind their close buttons.
  Node *outfitOfTheDayPopupContentGO, *discordPopupContentGO, *dailyRewardsPopupContentGO;

  Popup* quitDialog;
  Button *quitYesBtn, *quitNoBtn;

  Canvas* gdprCanvas;
  Button* gdpr_SignInGuest;
};

class MenuScreen : public Component {
 public:
  explicit MenuScreen(const ScreenRoles& roles) : roles_(roles) {}

  // Not HOME at first, so that the first switch to the home tab runs.
  MenuScreenState menuState = MenuScreenState::SHOP;
  static inline int popupRateDialog_MinStars = 3;
  static inline int popupRateDialog_MinLevel = 4;

  MenuScreenUI ui{};

  // Runs again after every later sign-in.
  void Init();
  // The screen that fills that tab, before Init.
  void SetTabPage(MenuScreenState tab, MenuPage* page);
  // What fills the calendar's popup, which closes only when it may.
  void SetCalendarPage(const MenuPopupPage* page) { calendarPage_ = page; }
  void SetMenuScreen(MenuScreenState newState, bool fromGameplay = false);
  // Does nothing for a tab whose button takes no badge.
  void SetTabBadge(MenuScreenState tab, bool on);

  void ShowHomeCityList(bool fromGameplay);
  void ShowHomeEventList();
  // Re-reads every city button's look, texts and action.
  void RescanEventLocks();

  // A request waits until the shared frame is free, and a later one of the same kind replaces it. New collection items
  // queue instead.
  void ShowNewCaseDialog(const WearableItemCase* box);
  void ShowNewCollectionDialog(const WearableItem* item);
  void ShowOutfitOfTheDayDialog_Request();
  // False when the calendar already shows.
  bool ShowDailyRewardsOnlineDialog();
  bool DailyRewardsOnlineDialogVisible() const;

  // Each does nothing unless its own content shows.
  void HideNewCaseDialog();
  void HideNewCollectionDialog();
  void HideOutfitOfTheDayDialog();
  // Unless forced, only while its close button shows.
  void HideDailyRewardsOnlineDialog(bool force);
  void HideCommonDialog();

  void ShowQuitDialog();
  void HideQuitDialog();

  // Closes what lies on top of the menu, its tabs' pages included. False when there was nothing to close.
  bool CloseMenuPopup();

 private:
  const ScreenRoles roles_;

  void Awake() override;

  void BindTabButtons();
  void ShowTopPanel();
  void SetAllBtnsInactiveImg();
  void SetTabColor(MenuScreenState tab);
  // Switches that tab's canvases on and all others off.
  void SwitchTabCanvases(const std::vector<Canvas*>& shown);
  void ScheduleRatePrompt();

  void BuildCityList();
  void BuyCity(const CampaignItem& city);
  void FillHomeEventList();
  void FillEventRows(const CampaignItem& city);
  void PlayEvent(const EventItem& event);
  void OnEventsScrollChanged();

  void RefreshCollectionSummary();
  void OpenCollection();
  void ClaimCollectionReward();

  void BindPopups();
  bool CommonPopupBusy() const;
  bool CommonPopupShows(const Node* content) const;
  void RequestCommonPopup(TaskHandle& request, Action show);
  Task WhenCommonPopupFree(Action show);
  void ShowCommonPopup(const std::vector<Node*>& contents, Action onGrown);
  bool HideCommonPopup(const Node* content, Action onHidden);
  void ReleaseCommonPopup();
  void ShowNextCollectionItem();
  Task FlyCollectionItemToItsCity();

  MenuPage* PageOf(MenuScreenState tab) const;
  // Whether that tab's page closed something.
  bool ClosePageTop(MenuScreenState tab) const;

  std::array<MenuPage*, 5> pages_{};
  const MenuPopupPage* calendarPage_ = nullptr;
  std::deque<const WearableItem*> commonPopupQueue;
  TaskHandle newCaseRequest_, outfitRequest_, calendarRequest_;
  // Takes the top bar away again after it has shown a collection's reward.
  TaskHandle topPanelHide_;
  // From the start of a close until the frame is free again, a collection item's flight included.
  bool commonPopupClosing_ = false;
};
