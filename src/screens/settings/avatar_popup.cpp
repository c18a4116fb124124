/*
 * Edits the profile avatar through one index per row, from which the outfit, the captions and the
 * portrait are all derived. Init() finds the indexes that match the stored avatar; a tap on an
 * arrow moves one of them, rebuilds the outfit, stores it in PlayerManager and saves. The outfit's
 * items carry no row of their own, so reading and writing both rely on the order of the parts
 * table.
 */
#include "screens/settings/avatar_popup.h"

#include "avatar/avatar_renderer.h"
#include "data/color_utils.h"
#include "data/data_manager.h"
#include "engine/text/localization.h"
#include "engine/text/message.h"
#include "player/player_manager.h"
#include "rules/after_data_loaded.h"
#include "ui/popup.h"
#include "ui/skin.h"
#include "ui/text_utils.h"
#include "ui/top_panel.h"

namespace {

// This row comes after the last part and has no entry in kParts, so code that takes a row number
// must test for it before it reads that table.
constexpr int kHairColorRow = AvatarPopup::kPartRows;

// Holds the list's address and not a copy, so the table can be a compile-time constant while each
// lookup sees the list's present contents.
struct PartRow {
  const std::vector<std::int64_t>* ids;
  WearableSubType slot;
};

// The order is part of the saved data: the item at position 0 is looked up among the eyes, the one
// at 1 among the hair. Moving a row would misread avatars that are already stored.
constexpr std::array<PartRow, AvatarPopup::kPartRows> kParts{{
    {&DataManager::avatarEyesIDs, WearableAestheticsType::EYES},
    {&DataManager::avatarHairIDs, WearableHeadType::HAIR},
    {&DataManager::avatarEarringsIDs, WearableHeadType::EARRINGS},
    {&DataManager::avatarMakeupIDs, WearableHeadType::MAKE_UP},
    {&DataManager::avatarGlassesIDs, WearableHeadType::GLASSES},
    {&DataManager::avatarSkinsIDs, WearableAestheticsType::SKIN},
}};

// Must not be zero for any row, since Step() takes a remainder by it.
int EntryCount(int row) {
  return static_cast<int>(row == kHairColorRow ? ColorUtils::hair_Colors.size() : kParts[row].ids->size());
}

// The first entry stands in for whatever the list does not have.
int StoredIndex(const OutfitSave& avatar, int row) {
  using DataManager::GetIndexOfItem;
  // The saved colour is converted to the list's own Color32 type first, so that the two can be
  // compared.
  if (row == kHairColorRow) {
    return std::max(0, GetIndexOfItem(ColorUtils::hair_Colors, Color32::From(avatar.hairColor.ToColor())));
  }
  // An avatar with fewer items than there are rows gets the first entry in the rows it lacks.
  if (row >= std::ssize(avatar.combinedItems)) return 0;
  return std::max(0, GetIndexOfItem(*kParts[row].ids, avatar.combinedItems[row]));
}

// "None" agrees with the slot it stands in: no earrings, no glasses, no make-up.
std::string NoneFor(WearableSubType slot) {
  // The enumerator's name becomes part of the translation key, so renaming one also needs a
  // renamed key.
  const std::string type = std::visit([](auto kind) { return EnumName(kind); }, slot);
  return Localization::Message("Avatar/None", {{"gender", Localization::Translate("Recommended/" + type + "/Gender")}});
}

// A null item means that the chosen id has no wearable, and the caption then reads as "none".
void SetItem(const AvatarItemSelector& selector, const WearableItem* item, WearableSubType slot) {
  selector.topText->SetText(item ? TextUtils::GetWearableTranslation(*item) : NoneFor(slot));
  selector.bottomText->SetText(std::visit([](auto type) { return TextUtils::GetWearableTypeTranslation(type); }, slot));
}

void SetItem_HairColor(const AvatarItemSelector& selector, int colorIndex) {
  selector.topText->SetText(Localization::Translate(ColorUtils::hair_Colors_LocKeys[colorIndex]));
  selector.bottomText->SetText(Localization::Translate("Hair_color"));
}

}  // namespace

// The renderer has to exist before BuildLayout(), which shows its picture, and the buttons are
// there to be wired only after it.
void AvatarPopup::Awake() {
  avatarRenderer = node->Add<AvatarRenderer>(AvatarRenderer::kPortrait);
  topBar_.ui.settingsBtnAvatarImg->sprite = avatarRenderer->Snapshot();
  BuildLayout();
  closeBtn->onClick.Set([this] { Hide(); });
  popup->OnBackdropTap([this] { Hide(); });
  for (int row = 0; row < kRows; ++row) {
    avatarItemSelectors[row].leftSwitch->onClick.Set([this, row] { Step(row, -1); });
    avatarItemSelectors[row].rightSwitch->onClick.Set([this, row] { Step(row, 1); });
  }
  // The callback captures this component, so OnDestroy() clears it.
  PlayerManager::onInitAvatarEditor = OwnedBy(*this, [this] { Init(); });
}

void AvatarPopup::OnDestroy() { PlayerManager::onInitAvatarEditor = nullptr; }

// Draws the outfit rebuilt from the indexes, so parts that were not found already appear as their
// first entries. The stored avatar stays as it was until an arrow is tapped.
void AvatarPopup::Init() {
  for (int row = 0; row < kRows; ++row) selectedItemIndexes[row] = StoredIndex(PlayerManager::avatarOutfit, row);
  avatarRenderer->GenerateAvatarFromOutfit(ChosenOutfit());
}

bool AvatarPopup::Visible() const { return popup->Visible(); }

void AvatarPopup::Show() {
  // Init() leaves the captions alone, so they are brought up to date here.
  RescanItemSelectors();
  avatarRenderer->GenerateAvatarFromOutfit(ChosenOutfit());
  popup->Show();
}

void AvatarPopup::Hide(bool instant) { instant ? popup->HideAtOnce() : popup->Hide(); }

void AvatarPopup::Step(int row, int direction) {
  Log::Debug("CLICK {} {}", direction < 0 ? "LEFT" : "RIGHT", row == kHairColorRow ? "COLOR" : "ITEM");
  // Adding the count keeps the sum from going negative. In a row of 5, left from 0 gives (0 - 1 +
  // 5) % 5 = 4, and right from 4 gives 10 % 5 = 0.
  selectedItemIndexes[row] = (selectedItemIndexes[row] + direction + EntryCount(row)) % EntryCount(row);
  PlayerManager::avatarOutfit = ChosenOutfit();
  RescanItemSelectors();
  avatarRenderer->GenerateAvatarFromOutfit(PlayerManager::avatarOutfit);
  PlayerManager::SaveAvatar();
  PlayerManager::SaveInternal();
}

// Starts from a copy of the stored avatar, so whatever else it holds is kept; only the items and
// the hair colour are replaced.
OutfitSave AvatarPopup::ChosenOutfit() const {
  OutfitSave outfit = PlayerManager::avatarOutfit;
  outfit.combinedItems.clear();
  for (int row = 0; row < kPartRows; ++row) outfit.AddItem((*kParts[row].ids)[selectedItemIndexes[row]]);
  outfit.hairColor = ColorUtils::hair_Colors[selectedItemIndexes[kHairColorRow]];
  return outfit;
}

void AvatarPopup::RescanItemSelectors() {
  for (int row = 0; row < kPartRows; ++row) {
    const std::int64_t id = (*kParts[row].ids)[selectedItemIndexes[row]];
    SetItem(avatarItemSelectors[row], DataManager::FindWearable(id), kParts[row].slot);
  }
  SetItem_HairColor(avatarItemSelectors[kHairColorRow], selectedItemIndexes[kHairColorRow]);
}
