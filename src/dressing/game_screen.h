// The dressing screen.
#pragma once

#include "engine/core/action.h"
#include "engine/scene/component.h"

class Canvas;
class CharacterBody;
class StateButton;
struct WearableItem;

struct GameScreenUI {
  Canvas* gameCanvas;
  StateButton* btn_Review;
};

class GameScreen : public Component {
 public:
  GameScreenUI ui{};
  CharacterBody* characterBody = nullptr;
  void CreateScrollWithItems();
  void Reload();
  void ReloadArena();
  void ReloadTutorial();
  void RescanFashionTipsItemsBuyBtns();
  void SetTips(const std::string& text);
  void SetFashionTipsItem(int slot, const WearableItem* item);
  void CheckForReview();

 private:
  void Awake() override;
};
