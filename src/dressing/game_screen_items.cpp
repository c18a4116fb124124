// The item grids, their tiles and the hair colours.
#include "avatar/character_body.h"
#include "data/color_utils.h"
#include "dressing/game_screen.h"
#include "dressing/layout_parts.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "player/player_manager.h"
#include "rules/tutorial_stage.h"
#include "ui/inventory_item_button.h"
#include "ui/item_detail_popup.h"
#include "ui/ui_utils.h"

namespace {

// After the first show, any pick moves the tutorial on.
constexpr int kFirstStageOfAnyPick = TutorialStage::kClosetTab;

// Reads the saved choice afresh on each call, so a new colour must be stored in the inventory
// before anything is tinted with it.
Color HairColor() { return PlayerManager::Inventory().hairColor.ToColor(); }

// During the tutorial a pick counts only when it is what the stage asks for: a dress at
// kPickDress, shoes at kPickShoes. From kFirstStageOfAnyPick on, a pick from any category counts,
// which relies on the stages being numbered in order.
void AdvanceTutorialAfterPick(const TutorialProgress& progress, TutorialGuide& guide, int position) {
  if (!progress.IN_PROGRESS) return;
  const int stage = progress.currentStage;
  if ((stage == TutorialStage::kPickDress && position == Category::kDress) ||
      (stage == TutorialStage::kPickShoes && position == Category::kShoes) || stage >= kFirstStageOfAnyPick)
    guide.NextTutorialStage();
}

}  // namespace

void GameScreen::CreateScrollWithItems() {
  ReAddItemsToScrollView(tutorialItems_);
  MarkHairColor();
}

// Grids keep their tiles, and each is filled again only when its category is open.
void GameScreen::ReAddItemsToScrollView(bool tutorialItems) {
  tutorialItems_ = tutorialItems;
  // Clearing the flags keeps tiles with an outdated list out of Tiles(), so refreshes pass them by
  // until their grid is filled again. tutorialItems_ is set first because the refill below reads
  // it.
  gridFilled_.fill(false);
  if (lastSlidePosition != Category::kNone && !Category::IsRecommended(lastSlidePosition))
    AddItemsToScrollView(lastSlidePosition);
}

// The grid of a category is built on its first opening and kept; later calls only give it a new
// list. The item list depends on tutorialItems_, so that flag must be right before this runs.
void GameScreen::AddItemsToScrollView(int position) {
  // A reference to the cache's own slot, so the assignment below stores the new grid in the cache.
  std::unique_ptr<ScrollRecycler>& grid = scrollRecyclersCache[position];
  if (!grid) {
    ScrollView* view = ui.scrollRects[position];
    grid = std::make_unique<ScrollRecycler>(ItemList{}, view, view->content,
                                            [](Node* content) { return DressingLayout::MakeTile(content); });
    grid->columns = 2;
    grid->singleRowHeight = DressingLayout::kRowHeight;
    // The position is captured here, so a tap on a tile can later tell the tutorial which category
    // it came from.
    grid->inventoryButtonPositioning = [this, position](int column, InventoryItemButton* tile, const WearableItem* item,
                                                        int row, Vec2 contentSize, int) {
      DressingLayout::PlaceTile(tile, column, row, contentSize.y);
      BindTile(tile, item, position);
    };
    // The lambda holds a plain pointer to the recycler, which the cache owns. The cache entry must
    // therefore live as long as the view can report scrolling.
    view->onValueChanged.Set([grid = grid.get()](Vec2 scrolled) { grid->OnScrollChanged(scrolled); });
  }
  grid->AddItemsToScrollView(Category::Items(position, tutorialItems_, roles_.progress));
  gridFilled_[position] = true;
  ui.emptyCategoryHints[position]->SetActive(grid->dataList.empty());
}

// Binding replaces both handlers and all that the tile shows, since the same tile can be given
// another item later. The handlers keep the item's pointer, so the item must outlive the binding.
void GameScreen::BindTile(InventoryItemButton* tile, const WearableItem* item, int position) {
  tile->SetItemAuto(item);
  tile->SetIsNew(PlayerManager::Inventory().IsNew(*item));
  tile->OnClick = [this, item, position] { OnTileTap(item, position); };
  tile->OnHold = [this, item] { ShowItemDetail(item); };
  RefreshTile(tile);
}

void GameScreen::OnTileTap(const WearableItem* item, int position) {
  Wear(item);
  AdvanceTutorialAfterPick(roles_.progress, roles_.guide, position);
}

void GameScreen::Wear(const WearableItem* item) {
  characterBody->AddItemToBody(item, item->Is(WearableHeadType::HAIR) ? HairColor() : kWhite);
  CheckForReview();
}

void GameScreen::ShowItemDetail(const WearableItem* item) const {
  // In the tutorial it would open under the dim, and an item that is not judged has nothing to show.
  if (!roles_.progress.IN_PROGRESS && item->ratingCategory != RatingCategory::NONE) itemDetailPopup->Show(*item);
}

// Callers dereference wiRef on what they get. Tip tiles without an item are therefore left out,
// and so are grids not filled since the last reset.
std::vector<InventoryItemButton*> GameScreen::Tiles() const {
  std::vector<InventoryItemButton*> tiles;
  for (const auto& [position, grid] : scrollRecyclersCache) {
    if (gridFilled_[position]) tiles.insert(tiles.end(), grid->scrollBtns.begin(), grid->scrollBtns.end());
  }
  for (InventoryItemButton* tip : ui.fashionTips_InventoryItems) {
    if (tip->wiRef) tiles.push_back(tip);
  }
  return tiles;
}

void GameScreen::RefreshTile(InventoryItemButton* tile) const {
  statsVisible ? tile->ShowItemStats() : tile->HideItemStats();
  // A skin is never among the worn items.
  DressingLayout::SetWorn(tile, std::ranges::count(characterBody->itemsOnBody, tile->wiRef) > 0 ||
                                    tile->wiRef->ID == PlayerManager::Data.defaultSkinID);
}

void GameScreen::RefreshTiles() const {
  for (InventoryItemButton* tile : Tiles()) RefreshTile(tile);
}

// The index must lie within hair_Colors. The choice is stored first, because the highlighter, the
// heroine and the tiles are all updated from the inventory.
void GameScreen::PickHairColor(int index) {
  PlayerManager::Inventory().hairColor = ColorUtils::hair_Colors[index];
  MarkHairColor();
  characterBody->ColorHair(HairColor());
  ColorizeInventoryItems();
}

void GameScreen::ColorizeInventoryItems() const {
  for (InventoryItemButton* tile : Tiles()) {
    if (tile->wiRef->Is(WearableHeadType::HAIR)) tile->SetItemColorOnly(HairColor());
  }
}

void GameScreen::MarkHairColor() const {
  for (int i = 0; i < GameScreenUI::kHairColors; ++i) {
    // Only the height is copied, as the swatches stand in one column. If no swatch equals the
    // saved colour, the highlighter stays where it was.
    if (PlayerManager::Inventory().hairColor.Equals(ColorUtils::hair_Colors[i]))
      RectTransformUtils::SetAnchoredPositionY(ui.inventory_ColorBtnHighlighter,
                                               ui.inventory_ColorBtns[i]->node->position.y);
  }
}
