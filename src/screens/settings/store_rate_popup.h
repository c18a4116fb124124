// Asks the player to rate the game, and opens its page in the store.
#pragma once

#include "engine/scene/component.h"

class Button;
class Popup;

class StoreRatePopup : public Component {
 public:
  bool Visible() const;
  void Show();
  void Hide();

 private:
  void Awake() override;
  void BuildLayout();

  Popup* popup = nullptr;
  Button *buttonYes = nullptr, *buttonNo = nullptr, *closeBtn = nullptr;
};
