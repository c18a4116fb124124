/*
 * Reuses parked tiles, so that a long list needs tiles for its visible window alone.
 * AddItemsToScrollView resets the window to the top, and OnScrollChanged then moves it, parking
 * the tiles that left before it places those that enter. topRow_ and scrollBtns describe the same
 * window and must change together.
 */
#include "ui/scroll_recycler.h"

#include "engine/ui/scroll_view.h"
#include "ui/inventory_item_button.h"

namespace {

// Starting sizes, not limits: a full window of 8 rows by 4 columns needs 32 tiles, and Place makes
// those that the pool lacks.
constexpr int kTilesWithList = 20, kTilesWithoutList = 16;
constexpr float kParkingDistance = 3000;

}  // namespace

ScrollRecycler::ScrollRecycler(ItemList items, ScrollView* view, Node* content, TileTemplate tileTemplate)
    : scrollRect(view), scrollContent(content), dataList(std::move(items)), tileTemplate_(std::move(tileTemplate)) {
  FillPool(kTilesWithList);
}

ScrollRecycler::ScrollRecycler(Node* content, TileTemplate tileTemplate)
    : scrollContent(content), tileTemplate_(std::move(tileTemplate)) {
  FillPool(kTilesWithoutList);
}

void ScrollRecycler::FillPool(int tileCount) {
  if (!tileTemplate_) tileTemplate_ = [](Node* content) { return InventoryItemButton::Create(content); };
  scrollContent->DestroyChildren();
  for (int i = 0; i < tileCount; ++i) PutToCache(tileTemplate_(scrollContent));
}

void ScrollRecycler::PutToCache(InventoryItemButton* tile) {
  // Each parking adds to x, so the positioning callback has to set x outright, not relative to
  // where the tile stands.
  tile->node->position.x += kParkingDistance;
  tile->UnLoadIcons();
  cachedInventoryBtns.push_back(tile);
}

// Capped at the list's size, so it also gives the end of a window: with 10 items in 4 columns, row
// 2 starts at 8 and row 3 gives 10.
int ScrollRecycler::FirstIndexOfRow(int row) const { return std::min(row * columns, static_cast<int>(dataList.size())); }

InventoryItemButton* ScrollRecycler::Place(int itemIndex, int indexInBatch) {
  if (cachedInventoryBtns.empty()) cachedInventoryBtns.push_back(tileTemplate_(scrollContent));
  InventoryItemButton* tile = cachedInventoryBtns.front();
  cachedInventoryBtns.pop_front();
  tile->node->SetActive(true);
  inventoryButtonPositioning(itemIndex % columns, tile, dataList[itemIndex], itemIndex / columns, scrollSize,
                             indexInBatch);
  return tile;
}

void ScrollRecycler::AddItemsToScrollView(ItemList items) {
  // A scroll reported while the content is being reset must not recycle a half-built window.
  scrollWait_ = true;
  dataList = std::move(items);
  for (InventoryItemButton* tile : std::exchange(scrollBtns, {})) PutToCache(tile);
  topRow_ = 0;
  // Rounds up: 10 items in 4 columns make 3 rows.
  rows = (static_cast<int>(dataList.size()) + columns - 1) / columns;
  scrollSize = {scrollContent->LocalRect().Width(), bottomPadding + singleRowHeight * rows};
  scrollContent->size.y = scrollSize.y;
  scrollContent->position = {};
  if (scrollRect) {
    scrollRect->StopMovement();
    scrollRect->SetEnabled(true);
  }
  for (int i = 0; i < FirstIndexOfRow(kWindowRows); ++i) {
    scrollBtns.push_back(Place(i, i));
    if (shopHideNewBadge) shopHideNewBadge(i, scrollBtns.back());
  }
  scrollWait_ = false;
}

void ScrollRecycler::OnScrollChanged(Vec2) {
  if (scrollWait_) return;
  const int lastTopRow = std::max(0, rows - kWindowRows);
  const int row = std::clamp(static_cast<int>(scrollContent->position.y / singleRowHeight), 0, lastTopRow);
  if (row == topRow_) return;

  // The window holds the items from `first` up to `last`. Rows that a fling skips altogether are never bound.
  int first = FirstIndexOfRow(topRow_), last = FirstIndexOfRow(topRow_ + kWindowRows);
  const int newFirst = FirstIndexOfRow(row), newLast = FirstIndexOfRow(row + kWindowRows);
  topRow_ = row;
  for (; first < last && first < newFirst; ++first, scrollBtns.pop_front()) PutToCache(scrollBtns.front());
  for (; first < last && last > newLast; --last, scrollBtns.pop_back()) PutToCache(scrollBtns.back());
  // Every tile was parked, as the windows do not overlap. From row 0 to row 10 in 4 columns, items
  // 0 to 31 are gone and the new window grows from 40.
  if (first == last) first = last = newFirst;
  for (; last < newLast; ++last) scrollBtns.push_back(Place(last, last % columns));
  while (first-- > newFirst) scrollBtns.push_front(Place(first, first % columns));
}
