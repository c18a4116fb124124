// Asks the player to rate the game.
#pragma once

#include "engine/core/action.h"
#include "engine/scene/component.h"



class StoreRatePopup : public Component {
 public:
  bool Visible() const;
  void Show();
  void Hide();
};
