// Offers whichever free reward of the currency shop is waiting, gems first, at most once in five minutes.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

class Button;
class Popup;
class Text;

class FreeCoinsGemsPopup : public Component {
 public:
  bool Visible() const;
  void TryShow();
  void Hide();

 private:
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
