// What the shelves and the popup's footer show.
#include "screens/boxes/shop_menu.h"

#include "engine/scene/node.h"
#include "engine/text/localization.h"
#include "engine/text/markup.h"
#include "engine/text/message.h"
#include "engine/text/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "player/player_manager.h"
#include "player/shop_timers.h"
#include "screens/boxes/box_detail_popup.h"
#include "screens/boxes/rarity_look.h"
#include "screens/shared/currency_icons.h"
#include "ui/sprite_loader.h"
#include "ui/text_utils.h"

namespace {

constexpr Color kLockedNiche = Color::Hex(0xd8d2da);

// The inventory counts copies beyond the first, so a counter of 0 means one box and 2 means three.
// A box that is not listed gives 0.
int OwnedCopies(const WearableItemCase* box) {
  for (const OwnedItem& owned : DataManager::GetAllCaseItems(PlayerManager::Inventory())) {
    if (owned.item == box) return owned.counterOfSameItems + 1;
  }
  return 0;
}

// Zero or less means ready: the button works and shows the video icon. Otherwise it is blocked and
// shows the time left.
void ShowCoolDown(Button* button, Text* label, std::int64_t millisLeft) {
  button->SetInteractable(millisLeft <= 0);
  label->SetText(millisLeft <= 0 ? kVideoIcon : TimeUtils::ConvertMillisToStringMS(millisLeft));
}

}  // namespace

bool ShopMenu::Slot::IsBonus() const { return priceType == CaseShopSetting::kPaidByAd; }

bool ShopMenu::Slot::CostsGems() const { return priceType == CaseShopSetting::kPaidInGems; }

// Whatever is not priced in gems is checked against coins, bonus slots included, so RescanSlot
// deals with those before it asks.
bool ShopMenu::Slot::CanPay(Wallet& wallet, bool silent) const {
  return CostsGems() ? wallet.CanBuyDiamonds(price, 0, silent) : wallet.CanBuyCoins(price, silent);
}

// Can run again to restock the shelves: the language listener is added only the first time, while
// the timer callback is assigned anew. `initialised` must be set before the RescanShop at the end,
// which does nothing without it.
void ShopMenu::Init() {
  if (!initialised) {
    Localization::OnLanguageChanged().Add(*this, [this] { RescanShop(); });
  }
  initialised = true;
  PlayerManager::timeLeftDel_ShopFreeBox =
      OwnedBy(*this, [this](const std::vector<std::int64_t>& timeLeft) { UpdateShopFreeBox(timeLeft); });

  const auto& setting = DataManager::loadedCaseShopSetting;
  const int slotCount = setting ? static_cast<int>(setting->idBox.size()) : 0;
  // A shelf shows if its first slot is within the setting. With three slots to a shelf and four
  // boxes, say, rows 0 and 1 show and row 2, starting at 6, does not.
  for (int row = 0; row < kShelves; ++row) shelfGO[row]->SetActive(row * kSlotsPerShelf < slotCount);
  for (int i = 0; i < std::ssize(slots_); ++i) {
    Slot& slot = slots_[i];
    // A slot past the end of the setting or with id 0 gets no box. It is hidden, and the null box
    // makes the other loops skip it. The setting's lists are read by the same index, so each must
    // reach as far as idBox.
    slot.box = i < slotCount && setting->idBox[i] != 0 ? DataManager::GetCaseItemByID(setting->idBox[i]) : nullptr;
    slot.root->SetActive(slot.box != nullptr);
    if (!slot.box) continue;
    slot.levelUnlock = setting->levelUnlock[i];
    slot.priceType = setting->priceType[i];
    slot.price = setting->price[i];
    StockSlot(i);
  }
  RescanShop();
}

// The click handlers keep the index and not the slot's data, so they act on what the slot holds
// when pressed.
void ShopMenu::StockSlot(int idx) {
  const Slot& slot = slots_[idx];
  if (!slot.box->sprites.empty()) {
    DataManager::GetSpriteFromBundleAsync(caseImgBtns[idx]->image, slot.box->sprites[0].spritePath,
                                          [picture = Handle(caseImgBtns[idx]->image)] {
                                            if (picture) picture->SetNativeSize();
                                          });
  }
  caseImgBtns[idx]->onClick.Set([this, idx] { ShowContents(idx); });
  boxesBuyBtns[idx]->onClick.Set([this, idx] { Buy(idx); });
  // One button serves two ends: it claims a bonus box or opens an owned one.
  boxesOpenBtns[idx]->onClick.Set([this, idx] { slots_[idx].IsBonus() ? ClaimBonus(idx) : OpenOwned(idx); });
}

// The order matters: the slots come first, because the popup copies their state, and the timers
// last, because they write the bonus labels that RescanSlot leaves alone. Without a prior Init it
// does nothing.
void ShopMenu::RescanShop() {
  if (!initialised) return;
  const int totalStars = PlayerManager::GetTotalStars();
  bool boxWaits = false;
  for (int i = 0; i < std::ssize(slots_); ++i) {
    if (!slots_[i].box) continue;
    RescanSlot(i, totalStars);
    // Bonus boxes do not light the tab's badge; only an owned box that can be opened does.
    boxWaits |= boxesOpenBtns[i]->node->Active() && !slots_[i].IsBonus();
  }
  tabs_.SetTabBadge(MenuScreenState::SHOP, boxWaits);
  if (boxDetailPopup->visible) RescanPopup();
  UpdateShopFreeBox(PlayerManager::GetFreeBoxRemainingMillis());
}

void ShopMenu::RescanSlot(int idx, int totalStars) {
  const Slot& slot = slots_[idx];
  const bool locked = totalStars < slot.levelUnlock;
  // A bonus box counts as one ready copy, so its open button shows whenever it is unlocked, even
  // while the timer runs.
  const int ready = slot.IsBonus() ? 1 : OwnedCopies(slot.box);
  slot.name->SetText(TextUtils::GetWearableTranslation(*slot.box));
  slot.niche->color = locked ? kLockedNiche : RarityLook::Light(*slot.box);

  slot.lockInfoTxt->SetActive(locked);
  slot.lockText->SetText("<sprite=\"LockedIcon\" index=0/>" + Localization::FormatNumber(slot.levelUnlock));

  slot.open.button->node->SetActive(!locked && ready > 0);
  slot.open.count->SetText(Localization::FormatNumber(ready));
  if (slot.IsBonus()) {
    boxesBuyBtns[idx]->node->SetActive(false);
    return;
  }
  slot.open.label->SetText(Markup::ToUpper(Localization::Translate("Open")));

  // The opposite of the open button's condition: an unlocked slot shows one of the two, and a
  // locked slot neither.
  boxesBuyBtns[idx]->node->SetActive(!locked && ready == 0);
  boxesBuyBtns[idx]->SetInteractable(slot.CanPay(wallet_, true));
  slot.buyText->SetText(fmt::format("{} {} {}", Localization::Translate("Buy"), slot.CostsGems() ? kGemIcon : kCoinIcon,
                                    Localization::FormatNumber(slot.price)));
}

// Mirrors the shelf slot instead of working the state out again, so RescanSlot must have run for
// it first. A ready slot shows the open or the video button, by its kind.
void ShopMenu::RescanPopup() {
  const Slot& slot = slots_[visiblePopupIdx];
  const Button* buy = boxesBuyBtns[visiblePopupIdx];
  const bool ready = slot.open.button->node->Active();

  boxDetailPopup_Open.button->node->SetActive(ready && !slot.IsBonus());
  boxDetailPopup_Open.label->SetText(slot.open.label->GetText());
  boxDetailPopup_Open.count->SetText(slot.open.count->GetText());
  boxDetailPopup_Video->node->SetActive(ready && slot.IsBonus());

  boxDetailPopup_Buy->node->SetActive(buy->node->Active());
  boxDetailPopup_Buy->SetInteractable(buy->Interactable());
  popupBuyText_->SetText(slot.buyText->GetText());

  boxDetailPopup->bottomBgText->node->SetActive(slot.lockInfoTxt->Active());
  boxDetailPopup->bottomBgText->SetText(Localization::Message("UNLOCK_AT_X_STARS", slot.levelUnlock));
  boxDetailPopup->RescanOwned();
}

void ShopMenu::UpdateShopFreeBox(const std::vector<std::int64_t>& timeLeft) {
  // The times are matched to slots by index. If the lists differ in length, the shorter one sets
  // the limit, and an empty list changes nothing.
  for (int i = 0; i < std::min(std::ssize(slots_), std::ssize(timeLeft)); ++i) {
    const Slot& slot = slots_[i];
    if (!slot.box || !slot.IsBonus()) continue;
    ShowCoolDown(slot.open.button, slot.open.label, timeLeft[i]);
    slot.open.badge->SetActive(timeLeft[i] <= 0);
    if (i == visiblePopupIdx) ShowCoolDown(boxDetailPopup_Video, popupVideoText_, timeLeft[i]);
  }
}

// The index is set first because the refresh reads it. RescanShop follows Show because it fills
// the footer only while the popup is visible.
void ShopMenu::ShowContents(int idx) {
  visiblePopupIdx = idx;
  boxDetailPopup->Show(slots_[idx].box);
  RescanShop();
}
