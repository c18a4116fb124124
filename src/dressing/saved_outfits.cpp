/*
 * Keeps a list of outfits in the player's inventory and shows it as a row of cards in a popup.
 * Outfits() hands out a reference to that list, so changes are made in place and
 * PlayerManager::Save follows each of them. Show rebuilds the whole row from the list, and the
 * buttons on the cards carry plain list indices back to Load and Delete. Those indices hold only
 * while the list stays as it was when the cards were built, which is why Delete ends by calling
 * Show again.
 */
#include "dressing/saved_outfits.h"

#include "avatar/character_body.h"
#include "dressing/game_screen.h"
#include "dressing/outfit_preview.h"
#include "dressing/screenshot_share.h"
#include "engine/text/localization.h"
#include "engine/text/message.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "player/player_manager.h"
#include "ui/inventory_item_button.h"
#include "ui/popup.h"
#include "ui/ui_utils.h"

namespace {

constexpr int kCardsInSight = 2;
constexpr float kWidthPerCard = 480, kEndMargin = 50, kArrowUntilShare = 0.95f, kFlashAlpha = 0.7f;

std::vector<OutfitSave>& Outfits() { return PlayerManager::Inventory().outfitSaves; }

}  // namespace

void SavedOutfits::SaveWornOutfit() {
  screen_->characterBody->anyChange = false;
  Outfits().push_back(screen_->characterBody->GetOutfitObject());
  PlayerManager::Save();
  screen_->screenshotShare->Flash(kFlashAlpha);
  screen_->CheckForReview();
}

void SavedOutfits::Show() {
  Fill();
  loadOutfit_ScrollRect->SetEnabled(true);
  loadOutfit_ScrollRect->SetNormalizedPosition(0);
  RefreshArrow();
  popup->Show();
}

void SavedOutfits::Hide() {
  loadOutfit_ScrollRect->SetEnabled(false);
  // The cards go in the callback, not at once, so they can still be seen while the popup closes.
  popup->Hide([this] { loadOutfit_ScrollRect->content->DestroyChildren(); });
}

void SavedOutfits::Fill() {
  const int count = static_cast<int>(Outfits().size());
  loadOutfit_NoSavedOutfitsText->SetActive(count == 0);
  freePlace_->SetActive(count == 1);
  loadOutfit_ScrollRect->content->DestroyChildren();
  // The width must agree with the card positions in AddCard: three outfits give 3 * 480 + 50 =
  // 1490, and the third card starts at 50 + 2 * 475 = 1000.
  RectTransformUtils::ResizeX(loadOutfit_ScrollRect->content, count * kWidthPerCard + kEndMargin);
  // Putting an outfit on keeps her skin, so the previews do too.
  const Color skin = screen_->characterBody->baseSkin->color;
  for (int i = 0; i < count; ++i) {
    const Card card = AddCard(i);
    // The label counts from 1 while the index counts from 0, so the labels of later outfits drop
    // by one after a deletion.
    card.tile->node->Add<OutfitPreview>(Outfits()[i], Localization::Message("Save_ID", i + 1), skin);
    UiUtils::OnClick(card.load, [this, i] { Load(i); });
    UiUtils::OnClick(card.remove, [this, i] { Delete(i); });
  }
}

void SavedOutfits::Load(int index) {
  if (index >= std::ssize(Outfits())) return;
  screen_->characterBody->AddOutfitToBody_ResetClothesOnly(Outfits()[index], false);
  Hide();
  screen_->CheckForReview();
}

void SavedOutfits::Delete(int index) {
  // The next outfit moves under her finger at once; a double tap must not take that one too.
  if (Tween(popup->content).Running() || index >= std::ssize(Outfits())) return;
  Outfits().erase(Outfits().begin() + index);
  PlayerManager::Save();
  Show();
}

void SavedOutfits::RefreshArrow() {
  // With three or more outfits the arrow shows from the start and goes once the row is scrolled to
  // 95 percent; waiting for exactly 1 could leave it on after a scroll that stops just short.
  loadOutfit_ScrollArrow->SetActive(std::ssize(Outfits()) > kCardsInSight &&
                                    loadOutfit_ScrollRect->NormalizedPosition() < kArrowUntilShare);
}
