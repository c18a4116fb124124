// Offers whichever free reward of the currency shop is waiting, gems first, at most once in five minutes.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "rules/tutorial_progress.h"

class Button;
class Popup;
class ShopPopup;
class Text;

class FreeCoinsGemsPopup : public Component {
 public:
  FreeCoinsGemsPopup(ShopPopup& shop, const TutorialProgress& progress) : shop_(shop), progress_(progress) {}

  bool Visible() const;
  void TryShow();
  void Hide();

 private:
  ShopPopup& shop_;
  const TutorialProgress& progress_;

  void Awake() override;
  void BuildLayout();
  void Show(bool gems);

  Popup* popup = nullptr;
  // The picture and the words of each currency.
  Node *coinsGO = nullptr, *gemsGO = nullptr;
  Node* ray = nullptr;
  Text* valueTxt = nullptr;
  Button* collectBtn = nullptr;
  // When the game started, or the offer last closed.
  std::int64_t startTimer = 0;
};
