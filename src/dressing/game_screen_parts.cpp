// The views that the dressing screen holds: the runway, the rewards, an item's details, the saved outfits and the
// camera.
#include "dressing/game_screen.h"
#include "dressing/new_result.h"
#include "dressing/reward_popup.h"
#include "dressing/saved_outfits.h"
#include "dressing/screenshot_share.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "ui/item_detail_popup.h"
#include "ui/popup.h"
#include "ui/state_button.h"
#include "ui/tween_animator.h"

// All parts are built before the wiring, which reaches straight into the popup's buttons. The
// other handlers look their part up through this screen only when they are tapped.
void GameScreen::BuildParts() {
  newResult = NewResult::Build(node);
  rewardsPopup = RewardPopup::Build(node);
  itemDetailPopup = ItemDetailPopup::Build(node);
  savedOutfits = SavedOutfits::Build(this);
  screenshotShare = ScreenshotShare::Build(this, roles_.navigation, roles_.wallet);

  ui.btn_Review->OnClick([this] { Submit(); });
  rewardsPopup->rewardsPopup_Continue->onClick.Set([this] { ContinueAfterRewards(); });
  rewardsPopup->rewardsPopup_DoubleCoins->onClick.Set([this] { DoubleReward(false); });
  rewardsPopup->rewardsPopup_DoubleGems->onClick.Set([this] { DoubleReward(true); });
  for (Button* camera : {ui.takeScreen_Button, rewardsPopup->rewardsPopup_ShareBtn})
    camera->onClick.Set([this] { screenshotShare->ShareScreen(); });
  ui.loadOutfitButton_Button->onClick.Set([this] { savedOutfits->Show(); });
  ui.btn_SaveOutfit->onClick.Set([this] { savedOutfits->SaveWornOutfit(); });
}

// Setting the phase back to Dressing is what lets Submit accept an outfit again. The popups go at
// once, so nothing of the last show is left over the new one.
void GameScreen::ResetParts() {
  showPhase_ = ShowPhase::Dressing;
  newResult->HideAtOnce();
  itemDetailPopup->Hide(true);
  for (Popup* popup : {rewardsPopup->popup, savedOutfits->popup, screenshotShare->popup}) popup->HideAtOnce();
}

// Each press closes one thing and returns, in the order in which the views may cover each other.
void GameScreen::OnBackKey() {
  if (ui.autodress_Popup->Visible()) return AutodressPopupHide();
  if (itemDetailPopup->inventoryDetail_popup->visible) return itemDetailPopup->Hide(false);
  // The picture may lie over the rewards.
  if (screenshotShare->popup->Visible()) return screenshotShare->Hide();
  // While the show is still being judged ContinueAfterRewards returns at once, so the key does
  // nothing until the rewards are ready.
  if (showPhase_ != ShowPhase::Dressing) return ContinueAfterRewards();
  if (savedOutfits->popup->Visible()) return savedOutfits->Hide();
  // With nothing left to close, the key acts as a tap on the button that leads to the menu.
  ui.share_ReturnToMenuButton->onClick.Invoke();
}
