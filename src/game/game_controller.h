// The main scene's controller. It holds every screen, sets them up once the player's records are ready, switches
// between the home menu and the dressing screen behind the fade, and owns the back key and the input blocker.
// It answers what the screens ask of the game, in the roles of `screens/shared` that it hands each screen as it makes
// it: it is the one floor that knows every screen.
#pragma once

#include <cstdint>

#include "engine/core/action.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "rules/event_choice.h"
#include "screens/shared/menu_popups.h"
#include "screens/shared/menu_tabs.h"
#include "screens/shared/navigation.h"
#include "screens/shared/tutorial_guide.h"
#include "screens/shared/wallet.h"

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
struct RemoteConfig;

class GameController : public Component,
                       public Navigation,
                       public MenuTabs,
                       public MenuPopups,
                       public Wallet,
                       public TutorialGuide {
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
  EventChoice choice;

  // Runs again after every later sign-in.
  void Init();

  // While it is on, every touch is swallowed and the back key is ignored.
  static bool BlockUI();
  static void BlockUI(bool block);

  static Vec2 CanvasSize();

  // Closes what lies on top of every screen, the topmost first, or the dressing screen's topmost popup. Says whether
  // it used the key; it swallows it while offline, on the consent screen and while a box opens.
  bool HandleBackKey();

  // Navigation.
  bool ScreensReady() const override { return INIT_PASSED; }
  bool DressingShows() const override;
  void ShowMenuScreen(bool skipFade, bool fromGameplay) override;
  void ShowGameScreen() override;
  void ShowGameScreenTutorial();
  void ShowGameScreenArena() override;
  void HideAllMenuPopupScreens() override;
  void ShowCaseOpening(const WearableItemCase* box, bool dontRemove) override;
  void ShowCaseOpeningThenMenu(const WearableItemCase* box) override;
  void BlockInput(bool block) override { BlockUI(block); }

  // The home menu's tabs.
  MenuScreenState ShownTab() const override;
  void OpenTab(MenuScreenState tab) override;
  void RetranslateShownTab() override;
  void SetTabBadge(MenuScreenState tab, bool on) override;
  void ReloadCloset() override;
  void RescanShop() override;

  // The home menu's popups.
  Node* MenuSlotNode(MenuSlot slot) const override;
  void ShowOutfitOfTheDayDialog() override;
  void HideOutfitOfTheDayDialog() override;
  bool ShowDailyRewardsOnlineDialog() override;
  void HideDailyRewardsOnlineDialog(bool force) override;
  bool DailyRewardsOnlineDialogVisible() const override;
  void ShowStoreRatePopup() override;
  void ShowNewCaseDialog(const WearableItemCase* box) override;

  // The wallet.
  TopPanel& TopBar() override { return *topPanel; }
  void ReloadTopPanelData(float countDelay = 0) override;
  bool CanBuyCoins(int price, bool quietly = false) override;
  bool CanBuyDiamonds(int price, float shopDelay = 0, bool quietly = false) override;
  void ShowGemsShop() override;
  void OfferFreeCurrency() override;

  // The tutorial, as the screens guide it.
  void SetTutorialStage(int stage) override;
  void NextTutorialStage() override;
  void HideTutorialOverlay(bool instant = false) override;
  void HideTutorialArrow() override;

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void BuildScene();
  void AddTabPages();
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
