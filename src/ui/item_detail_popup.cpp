/*
 * Sets up a full-size backdrop and a centred panel with an enlarged item tile and three attribute
 * bars, then fills both from one item. Build has to run first, since it sets the pointers that the
 * other methods use without a check. Show fills in the values before it starts the panel's tween,
 * and Hide goes through that same tween.
 */
#include "ui/item_detail_popup.h"

#include "data/data_manager.h"
#include "engine/render/content_store.h"
#include "engine/ui/button.h"
#include "rules/rating_system.h"
#include "ui/closet_attribute_bar.h"
#include "ui/inventory_item_button.h"
#include "ui/item_icon.h"
#include "ui/palette.h"
#include "ui/tween_animator.h"

ItemDetailPopup* ItemDetailPopup::Build(Node* parent) {
  Node* root = parent->AddChild("itemDetailPopup")->Stretch();
  auto* popup = root->Add<ItemDetailPopup>();

  Node* backdrop = root->AddChild("itemDetail_close")->Stretch();
  auto* shade = backdrop->Add<Image>(nullptr, Palette::kShade);
  auto* close = backdrop->Add<Button>();
  close->pressedScale = 1;
  close->onClick.Set([popup] { popup->Hide(false); });

  Node* panel = root->AddChild("panel")->Place(Anchor::Center, {}, {860, 620});
  panel->Add<Image>(ContentStore::Get("ui/panel"));
  popup->inventoryDetail_popup = panel->Add<PopupTween>(shade);
  popup->inventoryDetail_itemBtn = InventoryItemButton::Create(panel);
  popup->inventoryDetail_itemBtn->node->SetScale(1.35f)->position = {-190, 4};
  // Set before an item is bound, because ItemIcon reads the detail when it loads its sprites.
  popup->inventoryDetail_itemBtn->itemIcon->detail = ContentStore::Detail::Full;
  // The tile's front would otherwise catch a tap that is meant to close the popup.
  popup->inventoryDetail_itemBtn->btnImage->raycastTarget = false;
  // The bars stand 90 apart at heights 94, 4 and -86, so the middle one is level with the tile.
  for (int i = 0; i < 3; ++i)
    popup->inventoryDetail_topAttribs[i] = ClosetAttributeBar::Build(panel, {185, 94 - i * 90});
  return popup;
}

void ItemDetailPopup::SetValuesOnly(const WearableItem& item) {
  inventoryDetail_itemBtn->SetItemAuto(&item);
  const auto strongest = DataManager::GetTopThreeAttributes(item);
  // The list may hold no more entries than there are bars, as its index is used for both.
  for (size_t i = 0; i < strongest.size(); ++i) {
    inventoryDetail_topAttribs[i]->Init(strongest[i].first);
    inventoryDetail_topAttribs[i]->SetSizePct(RatingSystem::GetAttributePct(item, strongest[i].first));
  }
}

void ItemDetailPopup::Show(const WearableItem& item) {
  SetValuesOnly(item);
  inventoryDetail_popup->Show();
  // Runs as soon as the opening tween has been started, not when it ends.
  Run(onShow);
}

void ItemDetailPopup::Hide(bool instant) { inventoryDetail_popup->Hide(nullptr, 0, instant); }
