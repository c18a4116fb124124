// The currency shop.
#pragma once

#include "engine/core/action.h"
#include "engine/scene/component.h"



class ShopPopup : public Component {
 public:
  static inline std::array<int, 5> buyCoinsGemPriceSale{};
  static inline std::array<std::int64_t, 5> coinsSaleEndMillis{};
  bool Visible() const;
  void ShowCoins();
  void ShowDiamonds(float showDelay = 0);
  void Hide();
};
