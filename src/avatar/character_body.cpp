// What the heroine wears: slots, default parts, whole outfits and the history.
#include "avatar/character_body.h"

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "player/owned_items.h"
#include "player/player_manager.h"

namespace {

using Body = WearableBodyType;
using Head = WearableHeadType;
using Aesthetics = WearableAestheticsType;

// Lower IDs stand for "none" in the profile avatar.
constexpr std::int64_t kFirstRealID = 10;

// In the order in which a reset puts them on.
constexpr std::pair<WearableSubType, std::int64_t PlayerData::*> kDefaultParts[] = {
    {Aesthetics::EYES, &PlayerData::defaultEyesID},           {Aesthetics::TATTOO, &PlayerData::defaultTattooID},
    {Aesthetics::UNDERWEAR, &PlayerData::defaultUnderwearID}, {Aesthetics::SKIN, &PlayerData::defaultSkinID},
    {Head::HAIR, &PlayerData::defaultHairID},
};

// Does nothing for a slot that has no default part. An id of 0 stands for none.
void SetDefaultPart(const WearableItem& slotOf, std::int64_t id) {
  for (const auto& [slot, field] : kDefaultParts) {
    if (slotOf.Is(slot)) PlayerManager::Data.*field = id;
  }
}

// Items conflict when they share a subtype, or when one is a dress and the other a top or a
// bottom. A top and a bottom go together.
bool Conflict(const WearableItem& a, const WearableItem& b) {
  const auto replaces = [](const WearableItem& dress, const WearableItem& other) {
    return dress.Is(Body::DRESS) && (other.Is(Body::TOP) || other.Is(Body::BOTTOM));
  };
  return a.SubType() == b.SubType() || replaces(a, b) || replaces(b, a);
}

bool Missing(const WearableItem* item) {
  if (!item) Log::Error("CharacterBody :: Trying to add NULL WearableItem");
  return !item;
}

}  // namespace

// Gives -1 when the slot is empty. PutOn displaces items of the same subtype, so there is at most
// one match.
int CharacterBody::IndexOfSlot(WearableSubType slot) const {
  const auto found = std::ranges::find(itemsOnBody, slot, &WearableItem::SubType);
  return found == itemsOnBody.end() ? -1 : static_cast<int>(found - itemsOnBody.begin());
}

int CharacterBody::IndexOfID(std::int64_t id) const {
  const auto found = std::ranges::find(itemsOnBody, id, &WearableItem::ID);
  return found == itemsOnBody.end() ? -1 : static_cast<int>(found - itemsOnBody.begin());
}

// Underwear covers both halves, as a dress does; a top covers only this one.
bool CharacterBody::TopCensored() const {
  return !Wears(Body::TOP) && !Wears(Body::DRESS) && !Wears(Aesthetics::UNDERWEAR);
}

bool CharacterBody::BottomCensored() const {
  return !Wears(Body::BOTTOM) && !Wears(Body::DRESS) && !Wears(Aesthetics::UNDERWEAR);
}

bool CharacterBody::ReviewCheck_Tutorial() const {
  return Wears(Body::DRESS) && Wears(Body::SHOES) && Wears(Head::MAKE_UP);
}

// Works as a toggle: an item already worn comes off, and another goes on in place of what it
// conflicts with. With `ignoreDefaultItems` the default parts stay as they are and no save is
// made.
void CharacterBody::AddItemToBody(const WearableItem* item, std::optional<Color> color, bool skipHistory,
                                  bool ignoreDefaultItems) {
  if (Missing(item)) return;
  if (const int worn = IndexOfID(item->ID); worn >= 0) {
    anyChange = true;
    TakeOff(worn, !ignoreDefaultItems);
    if (item->AsAesthetics() && !ignoreDefaultItems) PlayerManager::Save(false);
    return;
  }
  PutOn(*item, color.value_or(kWhite), !ignoreDefaultItems);
  // Putting a snapshot back restores items and hair colour but not the skin's, so a skin change
  // records none.
  if (!skipHistory && !item->Is(Aesthetics::SKIN)) RecordSnapshot();
  if (!ignoreDefaultItems) PlayerManager::Save(false);
}

// Relies on the toggle in AddItemToBody, so the check must come first: an item not worn would be
// put on instead.
bool CharacterBody::RemoveItem(const WearableItem* item) {
  const bool worn = item && IndexOfID(item->ID) >= 0;
  if (worn) AddItemToBody(item);
  return worn;
}

// Skin only tints the base body and never enters the worn lists. Other items join both lists at
// the same index, which ties each item to its layers. The list keeps the item's address, so the
// item must outlive its wearing.
void CharacterBody::PutOn(const WearableItem& item, Color color, bool rememberDefault) {
  if (item.Is(Aesthetics::SKIN)) {
    ColorSkin(item.AsAesthetics()->color.ToColor());
  } else {
    anyChange = true;
    // Runs backwards because TakeOff erases: a dress over a top at 0 and a bottom at 1 removes 1,
    // then 0, and skips nothing.
    for (int i = static_cast<int>(itemsOnBody.size()) - 1; i >= 0; --i) {
      if (Conflict(item, *itemsOnBody[i])) TakeOff(i, false);
    }
    itemsOnBodyGO.push_back(AddLayers(item, color));
    itemsOnBody.push_back(&item);
    RefreshBasePieces();
  }
  if (rememberDefault) SetDefaultPart(item, item.ID);
}

// Both lists lose the same index, so they stay aligned; later items move down by one.
void CharacterBody::TakeOff(int index, bool forgetDefault) {
  if (forgetDefault) SetDefaultPart(*itemsOnBody[index], 0);
  for (SpriteRenderer* layer : itemsOnBodyGO[index]) layer->node->Destroy();
  itemsOnBodyGO.erase(itemsOnBodyGO.begin() + index);
  itemsOnBody.erase(itemsOnBody.begin() + index);
  RefreshBasePieces();
}

void CharacterBody::TakeOffAll() {
  // An already bare body leaves the earlier set in place, so a second call in a row does not lose
  // it.
  if (!itemsOnBody.empty()) lastWorn_.clear();
  for (int i = static_cast<int>(itemsOnBody.size()) - 1; i >= 0; --i) {
    // Layer k is taken to show `sprites[k]`, so AddLayers must keep that order.
    for (size_t k = 0; k < itemsOnBodyGO[i].size(); ++k) {
      lastWorn_[itemsOnBody[i]->sprites[k].spritePath] = itemsOnBodyGO[i][k]->sprite;
    }
    TakeOff(i, false);
  }
}

void CharacterBody::ResetCharacter(bool animateCharacter, bool ignoreDefaultItems) {
  if (animateCharacter) AnimatePosition(Framing::kHome, 0);
  TakeOffAll();
  ColorSkin({});
  history.clear();
  // No snapshot yet: the first RecordSnapshot raises this to 0.
  historyPointer = -1;
  if (!ignoreDefaultItems) PutOnDefaultParts();
  ColorHair(PlayerManager::Inventory().hairColor.ToColor());
}

// The ids come from the default fields themselves, so nothing is remembered again. A part that is
// not found is logged and skipped, and its field keeps the id.
void CharacterBody::PutOnDefaultParts() {
  const ItemList owned = DataManager::GetAllHeadBodyAestheticsItems_NonInstancing(PlayerManager::Inventory());
  bool any = false;
  for (const auto& [slot, field] : kDefaultParts) {
    const std::int64_t id = PlayerManager::Data.*field;
    if (id == 0) continue;
    const WearableItem* item = DataManager::GetItemByID(owned, id);
    if (Missing(item)) continue;
    PutOn(*item, kWhite, false);
    any = true;
  }
  if (any) PlayerManager::Save(false);
}

// Adds to what is already worn, so the callers clear the body first. Among conflicting ids the
// later wins: a top followed by a dress leaves the dress.
void CharacterBody::PutOnOutfit(const OutfitSave& outfit, bool ignoreDefaultItems) {
  for (const std::int64_t id : outfit.combinedItems) {
    if (id < kFirstRealID) continue;
    const WearableItem* item = DataManager::GetItemByID(DataManager::GetAllLoadedHeadBodyAestheticsItems(), id);
    if (Missing(item)) continue;
    // Skips an id listed twice, or one that the reset has already put on as a default part.
    if (IndexOfID(id) < 0) PutOn(*item, kWhite, !ignoreDefaultItems);
  }
  ColorHair(outfit.hairColor.ToColor());
  // PutOn raised the flag on the way, but a whole outfit just put on counts as unchanged.
  anyChange = false;
  if (!ignoreDefaultItems) PlayerManager::Save(false);
}

void CharacterBody::AddOutfitToBody(const OutfitSave& outfit, bool ignoreDefaultItems) {
  ResetCharacter(false, ignoreDefaultItems);
  PutOnOutfit(outfit, ignoreDefaultItems);
}

// The reset puts the default parts on and the outfit goes over them without becoming the default:
// an outfit with no hair keeps the default hair.
void CharacterBody::AddOutfitToBody_AutoDress(const OutfitSave& outfit) {
  ResetCharacter(false, false);
  PutOnOutfit(outfit, true);
}

// Must leave `history` alone, unlike ResetCharacter: Undo and Redo pass in one of its own
// elements, which clearing would destroy.
void CharacterBody::AddOutfitToBody_ResetClothesOnly(const OutfitSave& outfit, bool ignoreDefaultItems) {
  TakeOffAll();
  PutOnOutfit(outfit, ignoreDefaultItems);
}

OutfitSave CharacterBody::GetOutfitObject() const {
  OutfitSave outfit;
  for (const WearableItem* item : itemsOnBody) outfit.combinedItems.push_back(item->ID);
  outfit.bodyColor = PlayerManager::Inventory().skinColor;
  outfit.hairColor = PlayerManager::Inventory().hairColor;
  return outfit;
}

void CharacterBody::RecordSnapshot() {
  // Drops the snapshots that were undone: with four and the pointer at 1, it becomes 2, entries 0
  // and 1 stay, and the new one lands at 2.
  history.resize(++historyPointer);
  history.push_back(GetOutfitObject());
}

// Later snapshots stay for Redo until RecordSnapshot cuts them off. The items put back become the
// default parts again and are saved.
void CharacterBody::Undo() {
  if (CanUndo()) AddOutfitToBody_ResetClothesOnly(history[--historyPointer], false);
}

void CharacterBody::Redo() {
  if (CanRedo()) AddOutfitToBody_ResetClothesOnly(history[++historyPointer], false);
}

// No colour means white. The inventory gets the colour too, since GetOutfitObject reads it there.
void CharacterBody::ColorSkin(std::optional<Color> color) {
  baseSkin->color = color.value_or(kWhite);
  PlayerManager::Inventory().skinColor = baseSkin->color;
}
