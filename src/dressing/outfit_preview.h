// Shows a whole outfit on one item tile, by way of an item that has the layers of all its pieces.
#pragma once

#include <array>

#include "data/data_manager.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

class Image;
struct OutfitSave;

// Add it to the node of a tile.
class OutfitPreview : public Component {
 public:
  // Pieces that the catalogue no longer has are left out.
  OutfitPreview(const OutfitSave& outfit, std::string title, Color skin);

  // The highest sums of its pieces' three strongest attributes, highest first.
  std::array<DataManager::AttributeScore, 3> TopAttributes() const;

 private:
  void Awake() override;
  void LateUpdate() override;
  const WearableItem* Piece(WearableSubType slot) const;

  ItemList pieces_;
  WearableItem composite_;
  Color skin_, hair_;
  // Set when the hair must fit under the hat.
  Image* hatImage_ = nullptr;
  MaterialPtr hairMask_;
};
