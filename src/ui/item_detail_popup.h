// A small popup around one tile, with bars for the item's three strongest attributes.
#pragma once

#include <array>

#include "engine/core/action.h"
#include "engine/scene/component.h"

class ClosetAttributeBar;
class InventoryItemButton;
class TweenAnimator;
struct WearableItem;

class ItemDetailPopup : public Component {
 public:
  // Hidden, over all of `parent`. A tap anywhere closes it.
  static ItemDetailPopup* Build(Node* parent);

  InventoryItemButton* inventoryDetail_itemBtn = nullptr;
  std::array<ClosetAttributeBar*, 3> inventoryDetail_topAttribs{};
  TweenAnimator* inventoryDetail_popup = nullptr;
  Action onShow;

  void SetValuesOnly(const WearableItem& item);
  void Show(const WearableItem& item);
  void Hide(bool instant);
};
