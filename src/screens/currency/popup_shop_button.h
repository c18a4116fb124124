// The card of one coin pack in the currency shop.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

class Button;
class Text;

// A tappable card with a picture on a tinted pane. `rays` are the ones behind the picture, for the owner to turn.
struct ShopCard {
  static constexpr Vec2 kSize{420, 420};

  static ShopCard Build(Node* parent, std::string name, const std::string& picture, Color tint, Vec2 size = kSize);

  Button* button;
  Node *pane, *rays;
};

class PopupShopButton : public Component {
 public:
  static PopupShopButton* Build(Node* parent, int pack, int amount, bool bestValue);

  Button* btn = nullptr;
  Node* rays = nullptr;
  Text *coinsPriceTexts = nullptr, *saleOldPrice = nullptr, *timerText = nullptr;

  void SetSaleMode(bool saleActive);

 private:
  Node *oldPriceGO = nullptr, *timerGO = nullptr, *saleTagGO = nullptr;
  // Only the pack that gives the most for a gem has one.
  Node* bestValueFlag = nullptr;
};
