// The tile that shows one item wherever items are listed: its picture, rarity frame and name, and the decorations that
// a screen asks for, which keep their state from one item to the next. It tells a tap from a long press, and leaves
// drags to the scroll view it sits in. It is also a card: with `node->turn = 180` it shows its back.
#pragma once

#include <array>
#include <span>

#include "data/items.h"
#include "engine/core/action.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"
#include "engine/tween/motion.h"

class Button;
class Image;
class ItemIcon;
class Text;

class InventoryItemButton : public Component, public PressHandler {
 public:
  static constexpr Vec2 kSize{246, 339};

  // A new, unbound tile in the centre of `parent`. Scale its node for another size.
  static InventoryItemButton* Create(Node* parent, std::string name = "tile");

  // The bound item, which must outlive the binding.
  const WearableItem* wiRef = nullptr;
  // A tap runs the first two, a long press the third.
  Action OnClick, OnClickBackside, OnHold;
  // When false, the frame and the name's background stay as they are.
  bool allowFrameChange = true;
  // A tap then clicks instead of popping the tile.
  bool plainPresses = false;

  // Its parts. `front` is the parent for anything that a screen adds.
  Node* front = nullptr;
  Image* btnImage = nullptr;
  ItemIcon* itemIcon = nullptr;
  Text* itemNameTextBig = nullptr;
  Node *textBgRT = nullptr, *loadingIconRT = nullptr, *newBadge = nullptr, *ownedGraphics = nullptr;
  Button* sellBtn = nullptr;
  Text* sellBtnText = nullptr;
  Node* attribBarsGO = nullptr;
  std::array<Image*, 3> attribBars{};
  Image* inventoryCounter = nullptr;
  Text* inventoryCounterTxt = nullptr;

  // With no item the tile is unbound and keeps what it showed. A delayed load waits for LoadIcons. Hair shows in the
  // player's colour.
  void SetItemAuto(const WearableItem* item, bool delayedLoad = false, bool setFrame = true, bool simpleFrame = false);
  void LoadIcons();
  void UnLoadIcons();
  void SetItemColorOnly(Color color);
  // After binding the preview of a whole outfit.
  void SetOutfitColors(Color skin, Color hair);

  // In place of the name.
  void SetTextBig(std::string text);
  // The size of every tile's name in the current language: the largest at which each item's name fits its plate, on
  // one or two lines, so that the names of one grid match.
  float NameSize() const;
  void SetRarityPct(std::string text) { SetTextBig(std::move(text)); }

  // By the item's display rarity, or by a RarityItem's number.
  void SetFrame();
  void SetFrame(int index);
  void SetFrameSpecial();
  void SetTextBgActive(bool active);
  void SetSelected(bool selected);

  bool IsNew() const { return newBadge->Active(); }
  void SetIsNew(bool isNew) { newBadge->SetActive(isNew); }
  void SetOwned(bool owned) { ownedGraphics->SetActive(owned); }
  void SetCheckbox(bool checked) { SetOwned(checked); }
  void SetInventoryCount(int extraCopies);

  // Labelled with the item's price, or with a text.
  void SetSellBtn(bool shown);
  void SetSellBtn(bool shown, std::string text);
  void SetSellAction(Action action);

  // The item's three strongest attributes as signs, or the given ones as words.
  void ShowItemStats();
  void ShowAttribStatsWText(std::span<const std::pair<EventItemAttribute, int>> attributes);
  void HideItemStats() { attribBarsGO->SetActive(false); }

  bool AcceptsPress() const override { return OnClick || OnClickBackside || OnHold; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void Awake() override;
  void BuildBadges();
  void BuildAttributeBars();
  // Sets the name's box on its plate for the current language's script.
  void PlaceName();
  void SetBar(int index, EventItemAttribute attribute, bool asWord);
  void StopSpinner();
  void Pop();

  Vec2 initScale_{1, 1};
  TweenHandle pop_;
  double pointerDownTime_ = 0;
};
