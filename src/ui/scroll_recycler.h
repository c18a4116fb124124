// Shows a list of any length in a vertical scroll view with eight rows of tiles: those that scroll out go back to a pool
// and are bound to the items that scroll in. The owner's callback places and fills each tile, and the owner forwards
// the view's onValueChanged to OnScrollChanged.
#pragma once

#include <deque>
#include <functional>

#include "data/items.h"

class InventoryItemButton;
class Node;
class ScrollView;

class ScrollRecycler {
 public:
  // Makes a tile inside the content. Without one, InventoryItemButton::Create does.
  using TileTemplate = std::function<InventoryItemButton*(Node* content)>;
  // Tiles are anchored at the content's centre. `index` counts within the batch that is being placed.
  using InventoryItemButtonPositioning = std::function<void(
      int column, InventoryItemButton* tile, const WearableItem* item, int row, Vec2 contentSize, int index)>;
  using ShopHideNewBadge = std::function<void(int index, InventoryItemButton* tile)>;

  static constexpr int kWindowRows = 8;

  // Both empty the content and fill the pool; nothing shows before AddItemsToScrollView.
  ScrollRecycler(ItemList items, ScrollView* view, Node* content, TileTemplate tileTemplate = {});
  explicit ScrollRecycler(Node* content, TileTemplate tileTemplate = {});

  ScrollView* scrollRect = nullptr;
  Node* scrollContent;
  float singleRowHeight = 256;
  float bottomPadding = 0;
  int columns = 4;
  InventoryItemButtonPositioning inventoryButtonPositioning;
  // Runs for each tile of a fresh fill, once it is placed.
  ShopHideNewBadge shopHideNewBadge;

  // For reading only.
  ItemList dataList;
  int rows = 0;
  Vec2 scrollSize;
  // The tiles of the window, in the list's order, and the idle ones.
  std::deque<InventoryItemButton*> scrollBtns, cachedInventoryBtns;

  // Shows a new list from the top.
  void AddItemsToScrollView(ItemList items);
  void OnScrollChanged(Vec2 position = {});
  // Null for an empty list.
  InventoryItemButton* GetFirstItem() const { return scrollBtns.empty() ? nullptr : scrollBtns.front(); }

 private:
  void FillPool(int tileCount);
  void PutToCache(InventoryItemButton* tile);
  InventoryItemButton* Place(int itemIndex, int indexInBatch);
  int FirstIndexOfRow(int row) const;

  TileTemplate tileTemplate_;
  int topRow_ = 0;
  bool scrollWait_ = true;
};
