// What a show has won: the stars, the coins and gems, the prizes and the offer to double a reward. It only shows them;
// the dressing screen pays, and tells it when to show what.
#pragma once

#include <array>

#include "data/items.h"
#include "engine/core/action.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"

class Button;
class InventoryItemButton;
class Particles;
class Popup;
class StarFXCustom;
class Text;

class RewardPopup : public Component {
 public:
  // Hidden, over all of `screen`.
  static RewardPopup* Build(Node* screen);

  Popup* popup = nullptr;
  Text *coinsTxtVal = nullptr, *diamondsTxtVal = nullptr;
  Button *rewardsPopup_DoubleCoins = nullptr, *rewardsPopup_DoubleGems = nullptr;
  Button *rewardsPopup_Continue = nullptr, *rewardsPopup_ShareBtn = nullptr;

  // Empties it.
  void Reload();
  // Makes room for that many prizes, and for the offer to double the reward if one may come.
  void SetHeightAuto(int count, bool offer);

  // Its steps, in order. Those that are tasks end when the next may begin.
  Task AnimateStarsOn(int stars, bool is101010);
  Task ShowCoinsDiamonds(bool showGems);
  Task ShowRewards(ItemList items);
  void ShowDoubleReward(bool diamonds, int amount);
  void ShowContinue(bool tutorial);

 private:
  void LightStar(int index, bool is101010);
  void ShowVerdict(int stars, bool is101010);

  std::array<StarFXCustom*, 3> starsOn{};
  Node* starRaysRT = nullptr;
  std::array<Particles*, 2> confetti{};
  Text* title = nullptr;
  // Holds the place of the winnings while the stars light up.
  Node* gift = nullptr;
  Node *coinsBgRT = nullptr, *coinsHolderRT = nullptr, *coinsRaysRT = nullptr;
  Node *diamondsHolderRT = nullptr, *diamondsRaysRT = nullptr;
  Node *prizeTray = nullptr, *prizeRaysRT = nullptr, *rewardBarRT = nullptr;
  std::array<InventoryItemButton*, 4> rewards{};
  Text *rewardsPopup_DoubleCoinsValue = nullptr, *rewardsPopup_DoubleGemsValue = nullptr;
};
