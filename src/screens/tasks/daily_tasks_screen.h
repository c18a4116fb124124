// The tasks tab: the four live tasks, which pay reward points by themselves, the basic tasks, which are collected for
// coins or gems, and the shop whose rewards the points unlock. The task timers drive it; while another tab shows they
// only pay the points and keep the badges right.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "rules/tutorial_progress.h"
#include "screens/shared/menu_page.h"
#include "screens/shared/menu_tabs.h"
#include "screens/shared/tutorial_guide.h"
#include "screens/shared/wallet.h"

class Button;
class DailyTasksEntry;
class Image;
class InventoryItemButton;
class Popup;
class ScrollView;
class StateButton;
class Text;
struct DailyReward;

class DailyTasksScreen : public Component, public MenuPage {
 public:
  DailyTasksScreen(MenuTabs& tabs, Wallet& wallet, TutorialGuide& guide, const TutorialProgress& progress)
      : tabs_(tabs), wallet_(wallet), guide_(guide), progress_(progress) {}

  static constexpr int kOfferCount = 9;

  // From ShowPopup to the end of its hide.
  bool visiblePopup = false;

  // The tutorial points at these. Each offer has a tile for an item and a button for coins or gems, and shows one.
  Button *rewardsStoreBtn = nullptr, *popupCloseBtn = nullptr;
  std::array<InventoryItemButton*, kOfferCount> popupItems{};
  std::array<Button*, kOfferCount> coinDiamondBtn{};
  std::array<Node*, kOfferCount> coinDiamondBtnCheckbox{};

  // Its reward shop closes on a switch of tabs, unless the tutorial runs through it, and by the back key only while
  // this tab shows.
  void OnTabsSwitch() override;
  void OnTabShown() override;
  bool CloseOnTop() override;
  void UpdateBasicRewardsUI(bool rescan);

  void InitRewardShop();
  void ShowPopup();
  void HidePopup();

 private:
  MenuTabs& tabs_;
  Wallet& wallet_;
  TutorialGuide& guide_;
  const TutorialProgress& progress_;

  bool TabShows() const { return tabs_.ShownTab() == MenuScreenState::DAILY_TASKS; }

  // The rest of an offer's place in the shop.
  struct OfferParts {
    Node *place, *glow, *lock;
    Image* currencyIcon;
    Text *valueText, *bottomText;
    Button* claimBtn;
  };

  void Awake() override;

  void BuildTabs();
  void BuildLiveList();
  void BuildRewardsBanner(Node* banner);
  void BasicTasksScrollInit();
  void BuildShop();
  void BuildOffer(Node* grid, int index);

  void SelectList(bool basic);
  void AnimatePop(bool basic);
  void PayLiveTask(int index);
  void UpdateRewardsUI(std::int64_t timeLeft);
  void UpdateSingleRewardsUI(std::int64_t timeLeft);
  void UpdateCommonRewardsTimerUI(std::int64_t timeLeft);
  void RescanNewTag();
  void Collect(const DailyReward& shown);

  void ShowOffer(int index);
  void Claim(int index);

  StateButton *liveTaskTabBtn = nullptr, *basicTaskTabBtn = nullptr;
  Node *liveTaskGO = nullptr, *basicTaskGO = nullptr, *newTag_Rewards = nullptr, *newTag_Basic = nullptr;
  Text *tasksTimer = nullptr, *taskSingleTimer = nullptr, *pointsBalanceVal = nullptr;
  std::vector<DailyTasksEntry*> dailyTaskEntry, basicTaskEntry;
  ScrollView* dailyTaskScrollView = nullptr;

  Popup* shopPopup = nullptr;
  Text *popup_Timer = nullptr, *pointsBalancePopup = nullptr;
  std::array<OfferParts, kOfferCount> offerParts_{};
};
