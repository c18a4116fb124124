// Stand-ins for what a screen asks of the game, for testing one screen without the others: each notes what it was
// asked in `asked`, in order, and answers as its fields say.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "player/player_manager.h"
#include "rules/tutorial_stage.h"

#include "screens/shared/menu_popups.h"
#include "screens/shared/menu_tabs.h"
#include "screens/shared/navigation.h"
#include "screens/shared/tutorial_guide.h"
#include "screens/shared/wallet.h"

// What every fake was asked, in one list, so that a test can check the order across them.
struct AskedLog {
  std::vector<std::string> asked;
  void Note(std::string what) { asked.push_back(std::move(what)); }
  int Count(const std::string& what) const { return static_cast<int>(std::ranges::count(asked, what)); }
};

class FakeNavigation : public Navigation {
 public:
  explicit FakeNavigation(AskedLog& log) : log_(log) {}

  bool ready = true, dressing = false;
  // Whether the input blocker is on, as the screens left it.
  bool blocked = false;
  const WearableItemCase* openedBox = nullptr;

  bool ScreensReady() const override { return ready; }
  bool DressingShows() const override { return dressing; }
  void ShowMenuScreen(bool, bool fromGameplay) override { log_.Note(fromGameplay ? "menu from a show" : "menu"); }
  void ShowGameScreen() override { log_.Note("dressing screen"); }
  void ShowGameScreenArena() override { log_.Note("dressing room"); }
  void HideAllMenuPopupScreens() override { log_.Note("popups hidden"); }
  void ShowCaseOpening(const WearableItemCase* box, bool) override {
    openedBox = box;
    log_.Note("box opening");
  }
  void ShowCaseOpeningThenMenu(const WearableItemCase* box) override {
    openedBox = box;
    log_.Note("box opening, then menu");
  }
  void BlockInput(bool block) override { blocked = block; }

 private:
  AskedLog& log_;
};

class FakeMenuTabs : public MenuTabs {
 public:
  explicit FakeMenuTabs(AskedLog& log) : log_(log) {}

  MenuScreenState shown = MenuScreenState::HOME;
  // The badges as they were last set, by tab.
  std::array<bool, 5> badges{};

  MenuScreenState ShownTab() const override { return shown; }
  void OpenTab(MenuScreenState tab) override {
    shown = tab;
    log_.Note("tab opened");
  }
  void RetranslateShownTab() override { log_.Note("tab retranslated"); }
  void SetTabBadge(MenuScreenState tab, bool on) override { badges.at(static_cast<std::size_t>(tab)) = on; }
  void ReloadCloset() override { log_.Note("closet reloaded"); }
  void RescanShop() override { log_.Note("shop rescanned"); }

 private:
  AskedLog& log_;
};

class FakeMenuPopups : public MenuPopups {
 public:
  // The slots are children of `holder`, made on first use.
  FakeMenuPopups(AskedLog& log, Node* holder) : log_(log), holder_(holder) {}

  bool calendarShows = false;

  Node* MenuSlotNode(MenuSlot slot) const override {
    Node*& node = slots_.at(static_cast<std::size_t>(slot));
    if (!node) node = holder_->AddChild("slot")->Stretch();
    return node;
  }
  void ShowOutfitOfTheDayDialog() override { log_.Note("outfit of the day shown"); }
  void HideOutfitOfTheDayDialog() override { log_.Note("outfit of the day hidden"); }
  bool ShowDailyRewardsOnlineDialog() override {
    log_.Note("calendar shown");
    return !std::exchange(calendarShows, true);
  }
  void HideDailyRewardsOnlineDialog(bool force) override {
    calendarShows = false;
    log_.Note(force ? "calendar hidden at once" : "calendar hidden");
  }
  bool DailyRewardsOnlineDialogVisible() const override { return calendarShows; }
  void ShowStoreRatePopup() override { log_.Note("rate popup"); }
  void ShowNewCaseDialog(const WearableItemCase*) override { log_.Note("new box dialog"); }

 private:
  AskedLog& log_;
  Node* holder_;
  mutable std::array<Node*, 4> slots_{};
};

class FakeWallet : public Wallet {
 public:
  FakeWallet(AskedLog& log, TopPanel& topBar) : log_(log), topBar_(topBar) {}

  // The delay of the last count of the top bar.
  float lastCountDelay = -1;

  TopPanel& TopBar() override { return topBar_; }
  void ReloadTopPanelData(float countDelay) override {
    lastCountDelay = countDelay;
    log_.Note("top bar counts");
  }
  // As the game's wallet answers, without its sounds and its shop: whether the balance covers the price.
  bool CanBuyCoins(int price, bool quietly) override {
    return Covers(PlayerManager::Data.currentMoney, price, quietly);
  }
  bool CanBuyDiamonds(int price, float, bool quietly) override {
    return Covers(PlayerManager::Data.currentDiamonds, price, quietly);
  }
  void ShowGemsShop() override { log_.Note("gems shop"); }
  void OfferFreeCurrency() override { log_.Note("free currency offered"); }

 private:
  bool Covers(int balance, int price, bool quietly) {
    if (balance < price && !quietly) log_.Note("shortfall");
    return balance >= price;
  }

  AskedLog& log_;
  TopPanel& topBar_;
};

class FakeTutorialGuide : public TutorialGuide {
 public:
  explicit FakeTutorialGuide(AskedLog& log) : log_(log) {}

  // The stages asked for, kNextStage included as it came.
  std::vector<int> stages;

  void SetTutorialStage(int stage) override { stages.push_back(stage); }
  void NextTutorialStage() override { stages.push_back(TutorialStage::kNextStage); }
  void HideTutorialOverlay(bool) override { log_.Note("tutorial overlay hidden"); }
  void HideTutorialArrow() override { log_.Note("tutorial arrow hidden"); }

 private:
  AskedLog& log_;
};
