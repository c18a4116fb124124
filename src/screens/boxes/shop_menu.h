// The box shop tab.
#pragma once

#include "engine/core/action.h"
#include "engine/scene/component.h"

class BoxDetailPopup;


class ShopMenu : public Component {
 public:
  BoxDetailPopup* boxDetailPopup = nullptr;
  void Init();
  void RescanShop();
};
