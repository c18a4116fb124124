// Lists everything that a box can give, the rarest first, with each item's chance and a mark on those already owned.
// The box shop puts its own buttons into the footer.
#pragma once

#include <map>
#include <optional>

#include "engine/scene/component.h"
#include "ui/scroll_recycler.h"

class Button;
class Image;
class Popup;
class Text;

class BoxDetailPopup : public Component {
 public:
  // From Show until the end of a hide.
  bool visible = false;

  Button* boxDetailCloseBtn = nullptr;
  ScrollView* boxDetailScrollRect = nullptr;
  Node* footer = nullptr;
  Text* bottomBgText = nullptr;

  void Show(const WearableItemCase* box);
  void Hide();
  void RescanOwned();

 private:
  void Awake() override;
  void BuildHeader(Node* panel);
  void BuildGrid(Node* panel);
  void DressFor(const WearableItemCase& box);
  void FillTile(InventoryItemButton* tile, const WearableItem* item);

  Popup* popup = nullptr;
  Image *mainBG = nullptr, *topBG = nullptr, *boxPicture = nullptr;
  Text* titleText = nullptr;
  std::optional<ScrollRecycler> sRec;
  std::map<const WearableItem*, float> percents_;
};
