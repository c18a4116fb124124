// The closet's filter window. A sort key takes effect at once; all else waits for the apply button.
#include <fmt/core.h>

#include "engine/text/numbers.h"
#include "engine/tween/tween.h"
#include "screens/closet/menu_inventory_ui.h"
#include "screens/closet/price_handle.h"
#include "ui/skin.h"
#include "ui/state_button.h"

namespace {

// Says whether the value is in the set afterwards.
template <class T>
bool Toggle(std::set<T>& set, const T& value) {
  // If the value was there, erase returns 1 and the result is false without an insertion. If it
  // was not, erase returns 0 and the value is inserted, which gives true.
  return !set.erase(value) && set.insert(value).second;
}

void FadeSubTypeButton(Button* button, bool chosen, float seconds) {
  auto* group = button->node->Get<CanvasGroup>();
  // Stops a fade that is still running, so that two quick taps don't leave two tweens pulling at
  // the same alpha.
  Tween(group).Kill();
  Tween(group).Alpha(chosen ? 1 : 0.45f, seconds);
}

std::string PriceLabel(float price) { return "<sprite=0> " + Localization::FormatNumber(static_cast<int>(price)); }

}  // namespace

void MenuInventoryUI::BindFilterWindow() {
  filterBtn->onClick.Set([this] { FilterShow(); });
  filter_CloseButton->onClick.Set([this] { FilterHide(); });
  filter_ApplyButton->onClick.Set([this] {
    OnApplyFilterClicked();
    FilterHide();
  });
  // Resetting doesn't refill the grid, so that is done here. The sort order goes back to newest as
  // well.
  clearFilterBtn->onClick.Set([this] {
    ResetFilterSettings();
    FillGrid();
  });

  for (int i = 0; i < std::ssize(sort_Buttons); ++i) {
    sort_Buttons[i]->OnClick([this, i] {
      OnSortByClicked(static_cast<ClosetSort>(i));
      // The list is made from filter_, so changes still waiting in tempFilter_ stay out of it when
      // the order changes.
      FillGrid();
    });
  }
  for (size_t i = 0; i < filter_RarityBtns.size(); ++i) {
    // The set's new state decides whether the mark shows, so the two can't drift apart.
    filter_RarityBtns[i]->onClick.Set(
        [this, i] { filter_RaritySelector[i]->SetActive(Toggle(tempFilter_.rarities, ClosetFilter::kRarities[i])); });
  }
  for (size_t i = 0; i < filter_ClothesTypeBtns.size(); ++i) {
    filter_ClothesTypeBtns[i]->onClick.Set([this, i] {
      FadeSubTypeButton(filter_ClothesTypeBtns[i], Toggle(tempFilter_.subTypes, ClosetFilter::kSubTypes[i]), 0.1f);
    });
  }
  filter_bottomSlider->onDrag = [this](float x) {
    // The position is limited first and drawn afterwards, so the knob stops at the track's end or
    // short of the other knob even if the finger goes on.
    tempFilter_.MoveBottomHandle(x);
    ShowPriceHandles();
  };
  filter_topSlider->onDrag = [this](float x) {
    tempFilter_.MoveTopHandle(x);
    ShowPriceHandles();
  };
}

void MenuInventoryUI::FilterShow() {
  // Each opening starts from the filter in force. Changes that were closed without being applied
  // are dropped here.
  tempFilter_ = filter_;
  FilterReloadUI();
  filterWindow->Show();
}

void MenuInventoryUI::FilterHide() { filterWindow->Hide(); }

void MenuInventoryUI::FilterReloadUI() {
  ShowPriceHandles();
  for (const KindTab& tab : tabs_) tab.filterBtns->SetActive(&tab == openTab_);
  for (size_t i = 0; i < filter_RaritySelector.size(); ++i)
    filter_RaritySelector[i]->SetActive(tempFilter_.rarities.contains(ClosetFilter::kRarities[i]));
  for (size_t i = 0; i < filter_ClothesTypeBtns.size(); ++i)
    FadeSubTypeButton(filter_ClothesTypeBtns[i], tempFilter_.subTypes.contains(ClosetFilter::kSubTypes[i]), 0);
}

// Draws the window's copy, not the filter in force. The bar starts at the lower handle and ends at
// the upper one: handles at 100 and 400 give it an x of 100 and a width of 300.
void MenuInventoryUI::ShowPriceHandles() {
  filter_PurpleBar->position.x = filter_bottomSlider->node->position.x = tempFilter_.bottomHandleX;
  filter_topSlider->node->position.x = tempFilter_.topHandleX;
  filter_PurpleBar->size.x = tempFilter_.topHandleX - tempFilter_.bottomHandleX;
  const PriceRange prices = tempFilter_.Prices(minMaxPrices);
  filter_bottomPriceText->SetText(PriceLabel(prices.lowest));
  filter_topPriceText->SetText(PriceLabel(prices.highest));
}

void MenuInventoryUI::OnApplyFilterClicked() {
  filter_ = tempFilter_;
  // Select takes its prices from this range and not from the handles, so it has to be worked out
  // from the copied filter before the grid is filled.
  filteredMinMaxPrices = filter_.Prices(minMaxPrices);
  FillGrid();
}

// Changes the key and the look of the buttons but leaves the grid alone, which lets
// ResetFilterSettings use it too. The caller refills the grid.
void MenuInventoryUI::OnSortByClicked(ClosetSort key) {
  sortBy = key;
  StateButton* chosen = sort_Buttons[static_cast<int>(key)];
  for (StateButton* button : sort_Buttons) button->SetActive(button == chosen);
  filter_sortCheckmarkRT->SetParent(chosen->node);
}

void MenuInventoryUI::ResetFilterSettings() {
  filter_ = {};
  filteredMinMaxPrices = minMaxPrices;
  OnSortByClicked(ClosetSort::Newest);
}

// Compares counts instead of settings, so a filter that happens to hide nothing leaves the button
// unlit. It reads the recycler's list and therefore has to run after that list is set.
void MenuInventoryUI::FilterBtnActiveCheck() {
  const auto shown = std::ssize(sRec->dataList);
  const auto owned = std::ranges::count(itemsFromInventory, openTab_->kind,
                                        [](const OwnedItem& item) { return WearableTypeOf(*item); });
  const bool hides = shown != owned;
  filterBtn->image->sprite = ContentStore::Get(hides ? "ui/tab_on" : "ui/tab_off");
  filterBtnIcon->color = hides ? kWhite : Palette::kPurple;
  // With 12 of 40 items of the open kind passing, the text is "12/40"; with none hidden it is just
  // "40".
  shownCountText->SetText(hides ? Localization::FormatNumber(shown) + "/" + Localization::FormatNumber(owned)
                                : Localization::FormatNumber(owned));
}
