/*
 * Shows what a box can give, with the chance of each item and a mark on those the player owns.
 * Show collects items and chances from BoxDraw, FillTile puts them on a tile, and RescanOwned
 * renews the marks without rebuilding the list.
 */
#include "screens/boxes/box_detail_popup.h"

#include "engine/text/message.h"
#include "engine/text/numbers.h"
#include "engine/ui/localize.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "player/player_manager.h"
#include "rules/box_draw.h"
#include "ui/inventory_item_button.h"
#include "ui/popup.h"

namespace {

// Reads the item from the tile, so the tile must have been given one first, as FillTile does.
void MarkOwned(InventoryItemButton* tile) {
  tile->SetOwned(DataManager::HasAnyHeadBodyAestheticsItemWithID(PlayerManager::Inventory(), tile->wiRef->ID));
}

}  // namespace

void BoxDetailPopup::Show(const WearableItemCase* box) {
  visible = true;
  DressFor(*box);
  titleText->node->Get<Localize>()->SetTerm(fmt::format("Cases/{}_{}", box->name, box->ID));

  ItemList items;
  // The chances are filled before the list gets its items, because FillTile looks them up with
  // `at`, which throws for an item that is not there.
  percents_.clear();
  for (const auto& [item, percent] : BoxDraw::Contents(*box)) {
    items.push_back(item);
    percents_[item] = percent;
  }
  sRec->AddItemsToScrollView(std::move(items));
  popup->Show();
}

void BoxDetailPopup::Hide() {
  if (!visible) return;
  // `visible` stays true until the popup reports that it has closed.
  popup->Hide([this] {
    boxDetailScrollRect->SetEnabled(false);
    visible = false;
  });
}

void BoxDetailPopup::RescanOwned() {
  for (InventoryItemButton* tile : sRec->scrollBtns) MarkOwned(tile);
}

void BoxDetailPopup::FillTile(InventoryItemButton* tile, const WearableItem* item) {
  tile->SetItemAuto(item);
  tile->SetRarityPct(Localization::FormatPercent(percents_.at(item), 2));
  MarkOwned(tile);
}
