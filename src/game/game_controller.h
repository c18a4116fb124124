// The main scene's controller. It holds every screen, sets them up once the player's records are ready, switches
// between the home menu and the dressing screen behind the fade, and owns the back key and the input blocker.
// It answers what a screen asks of the game (`ScreenHub`): it is the one floor that knows every screen.
#pragma once

#include <cstdint>

#include "engine/core/action.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "screens/shared/screen_hub.h"

class ArenaMenuScreen;
class Canvas;
class CaseOpeningScreen;
class DailyRewardOnline;
class FreeCoinsGemsPopup;
class GameScreen;
class Image;
class LoadingOverlay;
class MenuScreen;
class ScreenFade;
class SettingsScreen;
class ShopPopup;
class StoreRatePopup;
class TopPanel;
class Tutorial;
struct CampaignItem;
struct EventItem;
struct EventRewards;
struct EventSaveItem;
struct PriceEntry;
struct RemoteConfig;

class GameController : public Component, public ScreenHub {
 public:
  static inline GameController* game = nullptr;
  static inline bool INIT_STARTED = false, INIT_PASSED = false;

  Canvas* mainCanvas = nullptr;
  TopPanel* topPanel = nullptr;
  MenuScreen* menuScreen = nullptr;
  GameScreen* gameScreen = nullptr;
  SettingsScreen* settingsScreen = nullptr;
  Tutorial* tutorial = nullptr;
  ShopPopup* shopPopup = nullptr;
  StoreRatePopup* storeRatePopup = nullptr;
  FreeCoinsGemsPopup* freeCoinsGemsPopup = nullptr;
  ArenaMenuScreen* arenaMenuScreen = nullptr;
  DailyRewardOnline* dailyRewardOnline = nullptr;
  CaseOpeningScreen* caseOpeningScreen = nullptr;
  ScreenFade* fade = nullptr;
  LoadingOverlay* loginOverlay = nullptr;
  // Covers the game just before an interstitial.
  Canvas* adLoader = nullptr;
  Image* uiBlocker = nullptr;

  // The city that the player opened, and the event she chose in it.
  const CampaignItem* currentCampaign = nullptr;
  std::int64_t selectedEventID = 0;

  // Runs again after every later sign-in.
  void Init();

  void ShowMenuScreen(bool skipFade, bool fromGameplay) override;
  void ShowGameScreen() override;
  void ShowGameScreenTutorial();
  void ShowGameScreenArena() override;
  void HideAllMenuPopupScreens() override;

  // While it is on, every touch is swallowed and the back key is ignored.
  static bool BlockUI();
  static void BlockUI(bool block);

  // These throw when the current city has no such event; FindCurrentEvent gives null instead.
  const EventItem& GetEvent(std::int64_t id) const;
  const EventItem& GetCurrentEvent() const override { return GetEvent(selectedEventID); }
  const EventItem* FindCurrentEvent() const override;
  EventSaveItem& GetEventSaveItem(std::int64_t id) const;
  EventSaveItem& GetCurrentEventSaveItem() const override { return GetEventSaveItem(selectedEventID); }

  // The top bar counts to the balances, after that delay.
  void ReloadTopPanelData(float countDelay = 0) override;

  static Vec2 CanvasSize();
  static void ReloadPowerSaver();

  // What the screens ask of the game.
  bool ScreensReady() const override { return INIT_PASSED; }
  bool DressingShows() const override;
  TopPanel& TopBar() override { return *topPanel; }
  ShopPopup& CurrencyShop() override { return *shopPopup; }
  FreeCoinsGemsPopup& FreeCurrencyOffer() override { return *freeCoinsGemsPopup; }
  void RetranslateShownTab() override;
  void ShowStoreRatePopup() override;
  void ApplyPowerSaver() override { ReloadPowerSaver(); }
  MenuScreenState ShownTab() const override;
  void OpenTab(MenuScreenState tab) override;
  Node* MenuSlotNode(MenuSlot slot) const override;
  void ShowOutfitOfTheDayDialog() override;
  void HideOutfitOfTheDayDialog() override;
  bool ShowDailyRewardsOnlineDialog() override;
  void HideDailyRewardsOnlineDialog(bool force) override;
  bool DailyRewardsOnlineDialogVisible() const override;
  void SetCalendarCloseButton(Button* button) override;
  void SetTabBadge(MenuScreenState tab, bool on) override;
  void ReloadCloset() override;
  void SetTutorialStage(int stage) override;
  void NextTutorialStage() override;
  bool TutorialRunning() const override;
  int CurrentTutorialStage() const override;
  void HideTutorialOverlay(bool instant = false) override;
  void HideTutorialArrow() override;
  void RescanShop() override;
  void ShowCaseOpening(const WearableItemCase* box, bool dontRemove) override;
  void BlockInput(bool block) override { BlockUI(block); }
  bool CanBuyCoins(int price, bool quietly = false) override;
  bool CanBuyDiamonds(int price, float shopDelay = 0, bool quietly = false) override;
  const CampaignItem* CurrentCity() const override { return currentCampaign; }
  void SetCurrentCity(const CampaignItem* city) override { currentCampaign = city; }
  void SelectEvent(std::int64_t eventID) override { selectedEventID = eventID; }
  int GemsForCoins(int coins) const override;

  // What the home menu asks of the game.
  void OfferFreeCurrency() override;
  void SetDressingTips(const EventItem& event) override;
  // Closes what lies on top of every screen, the topmost first, or the dressing screen's topmost popup. Says whether
  // it used the key; it swallows it while offline, on the consent screen and while a box opens.
  bool HandleBackKey();

  // What the dressing screen asks: a show's pay, autodress, and what follows a show on the home menu.
  EventRewards GetCurrentEventReward(int newStarCount, int previousStarCount, bool addZeroStarsReward) const override;
  PriceEntry GetCurrentAutodressPremiumPrice() const override;
  void AutodressBuyClick(bool premium) override;
  void ShowCaseOpeningThenMenu(const WearableItemCase* box) override;
  void ShowNewCaseDialog(const WearableItemCase* box) override;

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void BuildScene();
  // Gives the lower floors their ways up to the screens.
  void InstallHooks();
  static void ApplyRemoteSettings(const RemoteConfig& config);
  void OnCollectionItemFound(std::int64_t itemID);
  void SwitchBehindFade(Action change, bool instant = false, float holdSeconds = 0.25f);
  void SwitchCanvasesToDressing();
  // Whether the player is on the home menu with nothing of hers under way: no show, room or box opening.
  bool OnHomeMenu() const;
  Task ReloadFromCloudOnHomeMenu(Action onComplete);
};
