// The closet tab: the wearables that the player owns, one kind at a time, with a filter window and three ways to show
// the tiles. A tap on a tile opens the item's dialog, where it can be sold.
#pragma once

#include <array>
#include <memory>

#include "engine/scene/component.h"
#include "screens/closet/closet_filter.h"
#include "screens/shared/menu_page.h"
#include "screens/shared/menu_tabs.h"
#include "screens/shared/tutorial_guide.h"
#include "screens/shared/wallet.h"
#include "ui/popup.h"
#include "ui/scroll_recycler.h"

class Button;
class ClosetAttributeBar;
class PriceHandle;
class StateButton;
class Text;

class MenuInventoryUI : public Component, public MenuPage {
 public:
  MenuInventoryUI(MenuTabs& tabs, Wallet& wallet, TutorialGuide& guide)
      : menuTabs_(tabs), wallet_(wallet), guide_(guide) {}

  // The tutorial points at these.
  std::unique_ptr<ScrollRecycler> sRec;
  Node* infoWindow_AttribGO = nullptr;
  InventoryItemButton* infoWindow_InventoryBtn = nullptr;
  Button* infoWindow_Close = nullptr;

  // Runs again after every later sign-in.
  void Init();
  // Shows the closet as it is now, from the top and at all prices.
  void ReloadFromInventory();
  // What the player has had in front of her is no longer new.
  void RescanNewTags();

  // Leaving the closet, what she saw stops being new; coming to it, it shows afresh. The back key closes the sale's
  // confirmation, the item's dialog and the filter, the topmost first.
  void OnTabLeft() override { RescanNewTags(); }
  void OnTabShown() override { ReloadFromInventory(); }
  bool CloseOnTop() override;

  bool ConfirmSellVisible() const { return sellConfirm_GO->Visible(); }
  void ConfirmSell_Hide() { sellConfirm_GO->Hide(); }
  bool InfoDialogVisible() const { return infoWindow->Visible(); }
  void HideInfoDialog() { infoWindow->Hide(); }
  bool FilterVisible() const { return filterWindow->Visible(); }
  void FilterHide();

 private:
  enum class DisplayMode { Plain, Attributes, Prices };

  MenuTabs& menuTabs_;
  Wallet& wallet_;
  TutorialGuide& guide_;

  // Of the filter window and the confirmation.
  static constexpr PopupMotion kLightMotion{.backdropAlpha = 0.5f, .fadeSeconds = 0.25f, .hideSeconds = 0.3f};

  // All that the closet has once for each kind of wearable.
  struct KindTab {
    WearableType kind;
    IdList Inventory3::*newMarks;
    StateButton* button = nullptr;
    Node *newTag = nullptr, *filterBtns = nullptr;
    // Since the last RescanNewTags.
    bool shown = false;
  };

  struct AttributeRow {
    Node* node;
    Image *medallion, *sign;
    ClosetAttributeBar* bar;
  };

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void BuildHeader();
  void BuildGrid();
  void PositionTile(InventoryItemButton* tile, int column, int row, float contentHeight) const;
  void BuildFilterWindow();
  void BuildPriceTrack(Node* track);
  void BuildSubTypeButtons(Node* area);
  void BuildRarityButtons(Node* area);
  void BuildInfoDialog();
  void BuildAttributeBlock(Node* panel);
  void BuildSellConfirmation();
  void PaintInfoDialog(RarityItem rarity);
  void ShowAttributes(const WearableItem& item);

  void SelectTab(KindTab& tab);
  void SelectDisplayMode(DisplayMode mode);
  void FillGrid();
  void SetInventoryItemClick(InventoryItemButton* tile, const WearableItem* item);
  void DecorateTile(InventoryItemButton* tile, const WearableItem* item);
  void OnScrollChanged(Vec2 position);

  void BindFilterWindow();
  void FilterShow();
  void FilterReloadUI();
  void ShowPriceHandles();
  void OnApplyFilterClicked();
  void OnSortByClicked(ClosetSort key);
  void ResetFilterSettings();
  void FilterBtnActiveCheck();

  void BindDialogs();
  void ShowInfoDialog(const WearableItem* item);
  void FillInfoDialog(const WearableItem* item);
  void FillConfirmation(const WearableItem* item);
  void CloseInfoDialog();
  void SellAction(const WearableItem* item);
  void Sell(const WearableItem& item);

  std::array<KindTab, 3> tabs_{{{WearableType::BODY, &Inventory3::wearableBodyNew},
                                {WearableType::HEAD, &Inventory3::wearableHeadNew},
                                {WearableType::AESTHETICS, &Inventory3::wearableAestheticsNew}}};
  KindTab* openTab_ = &tabs_[0];
  std::vector<OwnedItem> itemsFromInventory;
  PriceRange minMaxPrices, filteredMinMaxPrices;
  // The filter in force, and the copy that the window edits.
  ClosetFilter filter_, tempFilter_;
  ClosetSort sortBy = ClosetSort::Newest;
  DisplayMode ctrlInfoStatPrice = DisplayMode::Plain;
  bool visibleShadow = false, badgesStale_ = false;
  double nextSaleAt_ = 0;

  ScrollView* scrollRect = nullptr;
  Image* topScrollShadow = nullptr;
  Node* noItemsFoundText = nullptr;
  std::array<StateButton*, 3> controlButtons{};
  Button *filterBtn = nullptr, *clearFilterBtn = nullptr;
  Image* filterBtnIcon = nullptr;
  Text* shownCountText = nullptr;

  Popup* filterWindow = nullptr;
  Button *filter_ApplyButton = nullptr, *filter_CloseButton = nullptr;
  PriceHandle *filter_bottomSlider = nullptr, *filter_topSlider = nullptr;
  Text *filter_bottomPriceText = nullptr, *filter_topPriceText = nullptr;
  Node *filter_PurpleBar = nullptr, *filter_sortCheckmarkRT = nullptr;
  std::array<Button*, ClosetFilter::kSubTypes.size()> filter_ClothesTypeBtns{};
  std::array<Button*, ClosetFilter::kRarities.size()> filter_RarityBtns{};
  std::array<Node*, ClosetFilter::kRarities.size()> filter_RaritySelector{};
  std::array<StateButton*, 3> sort_Buttons{};

  Popup* infoWindow = nullptr;
  Text *infoWindow_Title = nullptr, *infoWindow_Rarity = nullptr, *itemDetail_BuyBtnPrice = nullptr;
  Image *infoWindow_TitleBG = nullptr, *infoWindow_MainBg = nullptr;
  std::array<AttributeRow, 3> infoWindow_Attribs{};
  Button* itemDetail_SellItem = nullptr;
  Node* itemDetail_NotForSale = nullptr;

  Popup* sellConfirm_GO = nullptr;
  InventoryItemButton* sellConfirm_Tile = nullptr;
  Button *sellConfirm_SellBtn = nullptr, *sellConfirm_CloseButton = nullptr;
  Text* sellConfirm_SellBtnTxt = nullptr;
};
