// The login calendar's face in the menu's shared popup. It shows itself whenever today's reward waits, and stays until
// that is claimed. The week's rules are in "rules/login_calendar.h".
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "rules/login_calendar.h"
#include "screens/shared/menu_popups.h"
#include "screens/shared/menu_tabs.h"
#include "screens/shared/navigation.h"
#include "screens/shared/wallet.h"

class Button;
class DailyRewardOnlineItem;
class Text;

class DailyRewardOnline : public Component, public MenuPopupPage {
 public:
  DailyRewardOnline(Navigation& navigation, MenuTabs& tabs, MenuPopups& popups, Wallet& wallet)
      : navigation_(navigation), tabs_(tabs), popups_(popups), wallet_(wallet) {}

  LoginCalendar calendar;

  std::array<DailyRewardOnlineItem*, LoginCalendar::kDays> rewardItems{};
  Text* dailyRewardOnlinePopupTimer = nullptr;
  Button *claimBtn = nullptr, *claimWatchAdBtn = nullptr;

 private:
  void Awake() override;
  void Update() override;

  void Init();
  void RefreshDailyRewards();
  bool ShowDialog();
  void ReloadItems();
  void AnimateStars(bool on);

  void ClaimForVideo(int day);
  void ClaimDay(int day, bool claimedFromAd);
  void ClaimReward(const EventRewardsID& reward, bool dontOpenCase, bool claimedFromAd);
  void OpenBoxSoon(const WearableItemCase* box);

  // The menu's popup closes only while the close button shows.
  bool MayClose() const override;

  Navigation& navigation_;
  MenuTabs& tabs_;
  MenuPopups& popups_;
  Wallet& wallet_;

  std::vector<Node*> smallStars;
  Button* closeBtn_ = nullptr;
  // In place of the buttons, once nothing is left to claim.
  Node* farewell_ = nullptr;

  bool initOk = false, starsAnim = false;
  // It has shown itself for the day reached.
  bool visibleThisSession = false;
  // Today's reward was claimed in this showing.
  bool pressedClaim = false;
};
