// A city's collection: one card for each of its items, face down until it is found, and the reward for all of them.
#pragma once

#include <array>

#include "engine/core/action.h"
#include "engine/scene/component.h"
#include "screens/shared/navigation.h"

class Button;
class InventoryItemButton;
class Popup;
class Text;
struct EventRewards;

class CollectionsPopup : public Component {
 public:
  explicit CollectionsPopup(Navigation& navigation) : navigation_(navigation) {}

  Text *titleText = nullptr, *ownedText = nullptr;
  std::array<InventoryItemButton*, 9> collectionItems{};
  Button *getReward = nullptr, *closePopup = nullptr;

  bool Visible() const;
  void Show(Action onComplete);
  void Hide();

  void SetRewardsText(const EventRewards& rewards);
  // A note takes the place of the reward button.
  void SetRewardClaimed(bool claimed);

 private:
  void Awake() override;

  Navigation& navigation_;
  Popup* popup_ = nullptr;
  Text *rewardsCoins = nullptr, *rewardsDiamonds = nullptr;
  Node* claimedNote_ = nullptr;
};
