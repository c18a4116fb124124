// The outfits that the player has kept: saving the one she wears, and the popup in which she puts one on or deletes it.
#pragma once

#include "engine/scene/component.h"

class Button;
class GameScreen;
class InventoryItemButton;
class Popup;
class ScrollView;

class SavedOutfits : public Component {
 public:
  // Hidden, over all of the screen.
  static SavedOutfits* Build(GameScreen* screen);

  Popup* popup = nullptr;

  void SaveWornOutfit();
  void Show();
  void Hide();

 private:
  struct Card {
    InventoryItemButton* tile;
    Button *load, *remove;
  };

  Card AddCard(int index);
  void Fill();
  void Load(int index);
  void Delete(int index);
  void RefreshArrow();

  GameScreen* screen_ = nullptr;
  ScrollView* loadOutfit_ScrollRect = nullptr;
  Node *loadOutfit_NoSavedOutfitsText = nullptr, *loadOutfit_ScrollArrow = nullptr;
  // Stands beside a single outfit.
  Node* freePlace_ = nullptr;
};
