/*
 * Binds a tile to an item and handles presses on it. SetItemAuto drops the previous load, then
 * sets the frame, name and icon. Screens add counters, prices and attribute bars afterwards.
 * Presses are judged on release by how long they lasted, and using a new item clears its mark in
 * the inventory as well as on the tile. The pop animation and SetItemAuto share initScale_, the
 * scale at which the tile rests.
 */
#include "ui/inventory_item_button.h"

#include "data/data_manager.h"
#include "engine/render/content_store.h"
#include "engine/scene/time.h"
#include "engine/text/localization.h"
#include "engine/text/numbers.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "player/player_manager.h"
#include "services/game_sounds.h"
#include "ui/font_swapper.h"
#include "ui/item_icon.h"
#include "ui/skin.h"
#include "ui/text_utils.h"

namespace {

constexpr double kHoldSeconds = 0.5;
constexpr int kMostCopiesShown = 9;
constexpr float kSelectedWidth = 229;
constexpr float kLargestNameSize = 30;

// Both by RarityItem.
constexpr std::array kFrameNames{"common", "uncommon", "rare", "noble", "majestic", "none", "legendary"};
constexpr std::array kProbabilityColors{Color::Hex(0xa9795a), Color::Hex(0x7d7298), Color::Hex(0x3a8fd8),
                                        Color::Hex(0x9450cf), Color::Hex(0xdb4a92), Color::Hex(0x7d5578),
                                        Color::Hex(0xd08a0c)};

// Frames follow this rarity, while the copy counter's colour follows the item's own rarity field.
int DisplayRarity(const WearableItem& item) { return static_cast<int>(DataManager::GetAlternativeCaseRarity(item)); }

// Arabic letters reach further above and below their line than Latin ones: at the Latin spacing, a name of three lines
// has its lines touch and its last run into the plate's edge.
float NameLineSpacing() { return Localization::IsRightToLeft() ? 0.85f : 0.8f; }

}  // namespace

void InventoryItemButton::SetItemAuto(const WearableItem* item, bool delayedLoad, bool setFrame, bool simpleFrame) {
  // A pop in progress has the node up to a tenth or more too large. Its resting scale must be
  // restored before it is read below, or the tile would grow with each rebinding.
  if (pop_.Running()) {
    pop_.Kill();
    node->scale = initScale_;
  }
  initScale_ = node->scale;
  wiRef = item;
  // Comes before the null check, so that unbinding also stops the load and the spinner.
  UnLoadIcons();
  if (!item) return;

  // Binding hides the counter, so SetInventoryCount has to be called after it.
  inventoryCounter->node->SetActive(false);
  if (simpleFrame) {
    // simpleFrame wins over setFrame, and leaves the name's background alone.
    SetFrame();
  } else if (setFrame) {
    SetTextBgActive(DataManager::GetAlternativeCaseRarity(*item) == RarityItem::NONE);
    SetFrameSpecial();
  }
  SetTextBig(TextUtils::GetWearableTranslation(*item));
  itemIcon->Bind(*item);
  if (item->Is(WearableHeadType::HAIR)) SetItemColorOnly(PlayerManager::Inventory().hairColor.ToColor());
  if (!delayedLoad) LoadIcons();
}

void InventoryItemButton::LoadIcons() {
  if (!wiRef) return;
  // Clears a spinner that is already turning, so repeated calls do not pile up rotations.
  StopSpinner();
  loadingIconRT->SetActive(true);
  Tween(loadingIconRT).Rotation(-360, 1).Relative().Ease(Ease::InOutSine).Loops(kForever, Loop::Incremental);
  itemIcon->Load();
}

void InventoryItemButton::UnLoadIcons() {
  itemIcon->CancelLoad();
  StopSpinner();
}

void InventoryItemButton::StopSpinner() {
  Tween(loadingIconRT).Kill();
  loadingIconRT->rotation = 0;
  loadingIconRT->SetActive(false);
}

void InventoryItemButton::SetItemColorOnly(Color color) { itemIcon->SetTint(color); }

void InventoryItemButton::SetOutfitColors(Color skin, Color hair) { itemIcon->SetOutfitColors(skin, hair); }

void InventoryItemButton::SetTextBig(std::string text) {
  itemNameTextBig->style.size = NameSize();
  itemNameTextBig->style.lineSpacing = NameLineSpacing();
  PlaceName();
  itemNameTextBig->SetEnabled(true);
  itemNameTextBig->SetText(std::move(text));
}

float InventoryItemButton::NameSize() const {
  // Measured once for each language, over the whole catalogue.
  static std::string measuredFor;
  static float size = 0;
  const std::string& language = Localization::CurrentLanguage();
  const auto& items = DataManager::GetAllLoadedHeadBodyAestheticsCaseItems();
  // The result is shared by all tiles. A change of language or in the number of loaded items
  // alters the key and forces a new measurement.
  const std::string key = fmt::format("{} {}", language, items.size());
  if (size > 0 && measuredFor == key) return size;
  TextStyle style = itemNameTextBig->style;
  // Taken straight from the language, because a text's own font can lag behind until the swapper
  // has run.
  style.font = FontSwapper::FontFor(language);
  style.minSize = 0;
  style.lineSpacing = NameLineSpacing();
  style.rightToLeft |= Localization::IsRightToLeft();
  const Vec2 box = itemNameTextBig->node->LocalRect().Size();
  const auto fits = [&](const WearableItem* item) {
    return !LayOutText(TextUtils::GetWearableTranslation(*item), style, box).overflows;
  };
  // Tries 30, 29, 28 and so on until every name fits. If none of these does, the smallest size is
  // taken without a check. An empty catalogue gives 30 at once, and is measured again when items
  // arrive.
  for (style.size = kLargestNameSize; style.size > Skin::kSmallestTextUnits; --style.size) {
    if (std::ranges::all_of(items, fits)) break;
  }
  measuredFor = key;
  size = style.size;
  return size;
}

void InventoryItemButton::SetFrame() {
  if (wiRef) SetFrame(DisplayRarity(*wiRef));
}

void InventoryItemButton::SetFrame(int index) {
  // at() throws for a number outside 0 to 6.
  if (allowFrameChange) btnImage->sprite = ContentStore::Get(std::string("ui/frame_") + kFrameNames.at(index));
}

void InventoryItemButton::SetFrameSpecial() {
  if (!allowFrameChange || !wiRef) return;
  btnImage->sprite = ContentStore::Get(std::string("ui/frame_special_") + kFrameNames.at(DisplayRarity(*wiRef)));
}

void InventoryItemButton::SetTextBgActive(bool active) {
  if (allowFrameChange) textBgRT->SetActive(active);
}

void InventoryItemButton::SetSelected(bool selected) {
  textBgRT->size = {selected ? kSelectedWidth : kSize.x, kSize.y};
}

void InventoryItemButton::SetInventoryCount(int extraCopies) {
  // The argument leaves out the first copy: 0 hides the counter, 1 shows 2, and 9 makes ten
  // copies, shown as 9+.
  const int copies = extraCopies + 1;
  inventoryCounter->node->SetActive(wiRef && copies > 1);
  if (!wiRef) return;
  inventoryCounter->color = kProbabilityColors.at(static_cast<size_t>(wiRef->rarity));
  inventoryCounterTxt->SetText(copies > kMostCopiesShown ? Localization::FormatNumber(kMostCopiesShown) + "+"
                                                         : Localization::FormatNumber(copies));
}

void InventoryItemButton::SetSellBtn(bool shown) {
  SetSellBtn(shown, "<sprite=\"Coin_icon_new\" index=0> " + Localization::FormatNumber(wiRef ? wiRef->price : 0));
  // The price button and the name's background take turns. The overload with a text leaves the
  // background as it is.
  SetTextBgActive(!shown);
}

void InventoryItemButton::SetSellBtn(bool shown, std::string text) {
  sellBtn->node->SetActive(shown);
  sellBtnText->SetText(std::move(text));
}

void InventoryItemButton::SetSellAction(Action action) { sellBtn->onClick.Set(std::move(action)); }

void InventoryItemButton::ShowItemStats() {
  attribBarsGO->SetActive(true);
  if (!wiRef) return;
  const bool rated = wiRef->ratingCategory != RatingCategory::NONE;
  const auto strongest = DataManager::GetTopThreeAttributes(*wiRef);
  for (int i = 0; i < std::ssize(attribBars); ++i) {
    SetBar(i, rated ? strongest[i].first : EventItemAttribute::NONE, false);
    // An unrated item shows the middle bar alone, set to NONE.
    attribBars[i]->node->SetActive(rated || i == 1);
  }
}

void InventoryItemButton::ShowAttribStatsWText(std::span<const std::pair<EventItemAttribute, int>> attributes) {
  attribBarsGO->SetActive(true);
  const bool rated = wiRef && wiRef->ratingCategory != RatingCategory::NONE;
  for (int i = 0; i < std::ssize(attribBars); ++i) {
    // Fewer attributes than bars hide the spare bars, and attributes beyond the third are ignored.
    attribBars[i]->node->SetActive(i < std::ssize(attributes));
    if (i < std::ssize(attributes)) SetBar(i, rated ? attributes[i].first : EventItemAttribute::NONE, true);
  }
}

void InventoryItemButton::OnPointerDown(const PointerEvent&) { pointerDownTime_ = Time::Now(); }

void InventoryItemButton::OnPointerUp(const PointerEvent& event) {
  if (event.cancelled) return;
  // An action may bind the tile to another item, or destroy it.
  const WearableItem* pressed = wiRef;
  // Settled before any action runs, since the badge may belong to another item afterwards. A press
  // that has only OnClickBackside does not count as seeing the item.
  const bool seen = (OnClick || OnHold) && pressed && IsNew();
  // The time is checked on release, so OnHold does not fire while the finger is still down. A
  // press of exactly 0.5 s counts as long, and runs no tap action even when OnHold is unset.
  if (Time::Now() - pointerDownTime_ >= kHoldSeconds) {
    Run(OnHold);
  } else {
    // Starts before the action, which may destroy the tile.
    if (OnClick && !plainPresses) Pop();
    Run(OnClick);
    Run(OnClickBackside);
    if (plainPresses) GameSounds::PlaySfx_ButtonClick();
  }
  if (!seen) return;
  // Uses the item that was pressed, as wiRef may have changed by now. The badge is cleared below
  // only if the tile still shows that item.
  PlayerManager::Inventory().RemoveNew(*pressed);
  if (!Destroyed() && wiRef == pressed) SetIsNew(false);
}

void InventoryItemButton::Pop() {
  // On a second tap during a pop the node is enlarged, so the recorded scale is kept. A recorded
  // scale of 0, as from binding a tile while it was shrunk away, is replaced by the current one.
  if (!Tween(node).Running() || initScale_.x == 0) initScale_ = node->scale;
  Tween(node).Kill();
  pop_ = Sequence(node)
             .Append(Tween(node).Scale(initScale_ * 1.1f, 0.2f).Ease(Ease::OutBack))
             .Append(Tween(node).Scale(initScale_, 0.15f).Ease(Ease::Linear));
}
