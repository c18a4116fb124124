// The closet's tabs, its grid and its new marks.
#include "screens/closet/menu_inventory_ui.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "player/player_manager.h"
#include "ui/inventory_item_button.h"
#include "ui/state_button.h"

// The builders come first because the handlers below are attached to the widgets that they create.
// BuildGrid also creates the recycler whose callback is set here.
void MenuInventoryUI::Awake() {
  BuildGrid();
  BuildHeader();
  BuildFilterWindow();
  BuildInfoDialog();
  BuildSellConfirmation();

  sRec->inventoryButtonPositioning = [this](int column, InventoryItemButton* tile, const WearableItem* item, int row,
                                            Vec2 contentSize, int) {
    PositionTile(tile, column, row, contentSize.y);
    SetInventoryItemClick(tile, item);
    DecorateTile(tile, item);
  };
  scrollRect->onValueChanged.Set([this](Vec2 position) { OnScrollChanged(position); });
  // Holds a reference to an element of the member array tabs_, which stays in place for as long as
  // the component lives.
  for (KindTab& tab : tabs_) tab.button->OnClick([this, &tab] { SelectTab(tab); });
  openTab_->button->SetActive(true);
  for (int i = 0; i < std::ssize(controlButtons); ++i) {
    controlButtons[i]->OnClick([this, i] {
      SelectDisplayMode(static_cast<DisplayMode>(i));
      // The tiles are decorated while the list is laid out, so a new mode needs the grid to be
      // filled again.
      ReloadFromInventory();
    });
  }
  BindFilterWindow();
  BindDialogs();
}

// Leaves the grid as it is: resetting the filter changes settings alone, and the items are loaded
// by ReloadFromInventory.
void MenuInventoryUI::Init() {
  for (Popup* popup : {filterWindow, infoWindow, sellConfirm_GO}) popup->HideAtOnce();
  SelectDisplayMode(DisplayMode::Plain);
  ResetFilterSettings();
  // An access comes before its change, so the badges wait for the end of the frame.
  PlayerManager::onInventoryAccess = OwnedBy(*this, [this](Inventory3&) { badgesStale_ = true; });
  badgesStale_ = true;
}

void MenuInventoryUI::OnDestroy() { PlayerManager::onInventoryAccess = nullptr; }

void MenuInventoryUI::LateUpdate() {
  if (!badgesStale_) return;
  const Inventory3& inventory = PlayerManager::Inventory();
  menuTabs_.SetTabBadge(MenuScreenState::CLOSET, inventory.HasAnyNew());
  for (const KindTab& tab : tabs_) tab.newTag->SetActive(!(inventory.*tab.newMarks).empty());
  // Cleared last. If reading the inventory above is itself reported as an access, it raises the
  // flag again, and clearing it earlier would then repeat the work in every frame.
  badgesStale_ = false;
}

void MenuInventoryUI::RescanNewTags() {
  bool anyShown = false;
  for (KindTab& tab : tabs_) {
    // Reads the flag and resets it in one step, so a second call without a reload in between
    // clears nothing and saves nothing.
    if (!std::exchange(tab.shown, false)) continue;
    (PlayerManager::Inventory().*tab.newMarks).clear();
    anyShown = true;
  }
  if (anyShown) PlayerManager::SaveInventory();
}

// Closes at most one window per call. False means that none of the three was open, and the key
// press is still unused.
bool MenuInventoryUI::CloseOnTop() {
  if (ConfirmSellVisible()) {
    ConfirmSell_Hide();
  } else if (InfoDialogVisible()) {
    HideInfoDialog();
  } else if (FilterVisible()) {
    FilterHide();
  } else {
    return false;
  }
  return true;
}

// The order matters. RescanNewTags has to run before ReloadFromInventory flags the new tab as
// shown, or the new tab's marks would be wiped before the player sees them. Tapping the tab that
// is already open takes the same path and resets its filter too.
void MenuInventoryUI::SelectTab(KindTab& tab) {
  RescanNewTags();
  openTab_ = &tab;
  for (const KindTab& other : tabs_) other.button->SetActive(&other == &tab);
  ResetFilterSettings();
  ReloadFromInventory();
}

void MenuInventoryUI::SelectDisplayMode(DisplayMode mode) {
  ctrlInfoStatPrice = mode;
  for (int i = 0; i < std::ssize(controlButtons); ++i) controlButtons[i]->SetActive(i == static_cast<int>(mode));
}

void MenuInventoryUI::ReloadFromInventory() {
  openTab_->shown = true;
  itemsFromInventory = DataManager::GetAllHeadBodyAestheticsCaseItems(PlayerManager::Inventory());
  ItemList items;
  for (const OwnedItem& owned : itemsFromInventory) items.push_back(owned.item);
  // The bounds span the owned items of all three kinds, not just those of the open tab. The chosen
  // rarities and types stay in force.
  const auto [lowest, highest] = DataManager::GetMinMaxPrices(items);
  filteredMinMaxPrices = minMaxPrices = {lowest, highest};
  FillGrid();
}

void MenuInventoryUI::FillGrid() {
  // Has to come first, since the two lines after it read the recycler's new list.
  sRec->AddItemsToScrollView(filter_.Select(itemsFromInventory, openTab_->kind, filteredMinMaxPrices, sortBy));
  noItemsFoundText->SetActive(sRec->dataList.empty());
  FilterBtnActiveCheck();
}

void MenuInventoryUI::SetInventoryItemClick(InventoryItemButton* tile, const WearableItem* item) {
  tile->SetItemAuto(item);
  tile->SetIsNew(PlayerManager::Inventory().IsNew(*item));
  tile->OnClick = [this, item] { ShowInfoDialog(item); };
}

void MenuInventoryUI::DecorateTile(InventoryItemButton* tile, const WearableItem* item) {
  const bool prices = ctrlInfoStatPrice == DisplayMode::Prices;
  // The button, the text background and the stats are set either way, so a tile that showed
  // another item or mode before doesn't keep them.
  tile->SetSellBtn(prices && !item->notForSale);
  tile->SetTextBgActive(prices ? item->notForSale : item->rarity == RarityItem::NONE);
  if (prices) {
    tile->SetFrame();
    tile->SetSellAction([this, item] { SellAction(item); });
  }
  if (ctrlInfoStatPrice == DisplayMode::Attributes) {
    tile->ShowItemStats();
  } else {
    tile->HideItemStats();
  }
  const WearablesCombinedEntry* entry = PlayerManager::Inventory().wearablesCombined.Find(item->ID);
  // Without an entry for the item the count is 0.
  tile->SetInventoryCount(entry ? entry->counter : 0);
}

void MenuInventoryUI::OnScrollChanged(Vec2 position) {
  sRec->OnScrollChanged(position);
  // A y of 1 is the top of the list, and anything less means that it has been scrolled down.
  const bool scrolled = position.y < 1;
  // Scrolling reports many positions, and the fade should start only when the list leaves or
  // reaches the top. Otherwise it would be restarted with each report.
  if (std::exchange(visibleShadow, scrolled) == scrolled) return;
  Tween(topScrollShadow).Kill();
  Tween(topScrollShadow).Alpha(scrolled ? 0.5f : 0, 0.2f);
}
