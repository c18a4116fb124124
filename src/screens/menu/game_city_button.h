// One city in the home tab's list: its picture with the player's progress, or greyed with what would unlock it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/action.h"
#include "engine/scene/component.h"

class Button;
class Image;
class Text;
struct CampaignItem;

class GameCityButton : public Component {
 public:
  std::int64_t campaignID = 0;
  // The whole card.
  Button* playBtn = nullptr;
  Button* buyUnlockBtn = nullptr;
  Image* activeBgImage = nullptr;

  void SetAll(const CampaignItem& city);
  void SetLocked(bool locked);
  void SetUnlockPrice(int gems);
  void SetUnlockStarsRequiredText(int stars);

  // Each takes the other's action away.
  void SetOnPlayClick(Action action);
  void SetOnUnlockClick(Action action);

 private:
  void Awake() override;
  void BuildUnlockedLook();
  void BuildLockedLook();

  Text *titleText = nullptr, *progressText = nullptr, *buyUnlockBtnText = nullptr, *lockedText = nullptr;
  Node *progressInsideBar = nullptr, *unlockedElements = nullptr, *lockedElements = nullptr;
};

std::string CityTitle(const CampaignItem& city);

// Writes the player's stars in the city out of all it has, and fills that share of the bar.
void ShowCityProgress(const CampaignItem& city, Text* text, Node* barFill);
