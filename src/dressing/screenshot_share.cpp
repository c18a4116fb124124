/*
 * Clears the screen around the heroine, copies the game's part of the window into picture_, and
 * shows it in a popup from which it can be shared. ShareScreen picks one of two coroutines, which
 * differ in what they hide and how they bring it back, but both go through TakePicture,
 * ClickShutter and ShowPicture in that order. picture_ stays in memory after it is shown, because
 * Share encodes it only when the button is tapped. Input is blocked at the start and released at
 * the end of ShowPicture, so each path has to get there.
 */
#include "dressing/screenshot_share.h"

#include "avatar/character_body.h"
#include "dressing/game_screen.h"
#include "dressing/new_result.h"
#include "dressing/reward_popup.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "engine/text/message.h"
#include "engine/text/unicode.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "platform/share_sheet.h"
#include "services/game_sounds.h"
#include "ui/popup.h"
#include "ui/top_panel.h"
#include "ui/tween_animator.h"

namespace {

constexpr float kMoveSeconds = 0.35f, kClearAwaySeconds = 0.5f, kFlashAlpha = 0.75f, kNoticeSeconds = 3.5f;

// Without the empty margins of a window that is wider or taller than the game.
Picture CaptureGame() {
  const Picture window = Screen::Capture();
  const Rect view = Camera::Main().PixelRect();
  // The camera's rectangle counts upwards from the bottom and the picture's rows downwards from
  // the top: in a window 1080 high, a view that ends at 1000 starts at row 80. Fractions round
  // inwards, so that a pixel shared with the margin is left out.
  const int left = static_cast<int>(std::ceil(view.min.x)), top = window.height - static_cast<int>(view.max.y);
  // At least one pixel each way, which also keeps ShowPicture from dividing by a height of zero.
  Picture game(std::max(static_cast<int>(view.Width()), 1), std::max(static_cast<int>(view.Height()), 1));
  // Coordinates beyond the window repeat its border pixel instead of reading outside the picture.
  for (int y = 0; y < game.height; ++y) {
    for (int x = 0; x < game.width; ++x)
      game.At(x, y) = window.At(std::clamp(left + x, 0, window.width - 1), std::clamp(top + y, 0, window.height - 1));
  }
  return game;
}

}  // namespace

void ScreenshotShare::ShareScreen() {
  // A capture still under way would go on moving things and overwrite picture_ in the middle of
  // the new one.
  capture_.Stop();
  navigation_.BlockInput(true);
  wallet_.TopBar().HidePanel();
  capture_ = node->Start(screen_->rewardsPopup->popup->Visible() ? CaptureOverRewards() : CaptureDressingRoom());
}

Task ScreenshotShare::CaptureDressingRoom() {
  screen_->characterBody->AnimatePosition(Framing::kCentred, kMoveSeconds);
  screen_->ui.inventory->Hide();
  screen_->HideSideButtons();
  // Longer than the 0.35 seconds of her move, so she stands still when the picture is taken.
  co_await WaitForSeconds(kClearAwaySeconds);
  co_await TakePicture(1);
  ClickShutter();
  co_await WaitForSeconds(1.25f);
  ShowPicture();
  wallet_.TopBar().ShowPanelGameplay();
  screen_->characterBody->AnimatePosition(Framing::kHome, kMoveSeconds);
  screen_->ui.inventory->Show();
  screen_->ShowSideButtons();
}

Task ScreenshotShare::CaptureOverRewards() {
  // Switches off only the canvas and the opacity, so the rewards popup stays open and comes back
  // as it was.
  const auto showResult = [this](bool shown) {
    screen_->rewardsPopup->popup->canvas->SetEnabled(shown);
    screen_->newResult->cg->alpha = shown ? 1 : 0;
  };
  co_await WaitForSeconds(kClearAwaySeconds);
  // Moves her without animation, because the rewards are gone for only a few frames and she has to
  // be in place at once.
  screen_->characterBody->AnimatePosition(Framing::kCentred, 0);
  showResult(false);
  co_await TakePicture(2);
  showResult(true);
  screen_->characterBody->AnimateToPreviousState();
  ClickShutter();
  // Just outlasts the flash, which takes 0.25 seconds to rise and 0.2 to fade.
  co_await WaitForSeconds(0.5f);
  ShowPicture();
  wallet_.TopBar().ShowPanel();
}

Task ScreenshotShare::TakePicture(int settleFrames) {
  screen_->characterBody->SetScreenshotBG();
  // The new background is on the screen only after a frame has been drawn with it, so the copy
  // waits for the end of at least one.
  for (int frame = 0; frame < settleFrames; ++frame) co_await EndOfFrame();
  picture_ = CaptureGame();
  screen_->characterBody->SetNormalBG();
  co_await WaitForSeconds(0.05f);
}

void ScreenshotShare::ClickShutter() {
  GameSounds::PlaySfx_Screenshot();
  Flash(kFlashAlpha);
}

void ScreenshotShare::Flash(float alpha) {
  Image* flash = share_ScreenshotFade;
  // An earlier flash that is still running would otherwise switch the image off in the middle of
  // this one.
  Tween(flash).Kill();
  flash->color.a = 0;
  flash->SetEnabled(true);
  Tween(flash).Alpha(alpha, 0.25f).OnComplete([flash] {
    Tween(flash).Alpha(0, 0.2f).OnComplete([flash] { flash->SetEnabled(false); });
  });
}

void ScreenshotShare::ShowPicture() {
  Node* photo = share_CapturedImage->node;
  // The height is fixed and the width follows the picture: 1080 by 1920 at a height of 900 gives
  // 506.25. Multiplying by the float first avoids a division of whole numbers.
  photo->size.x = photo->size.y * picture_.width / picture_.height;
  // The paper is higher than the photo by both borders; adding that difference to the width gives
  // the same border at the sides.
  photo->Parent()->size.x = photo->size.x + photo->Parent()->size.y - photo->size.y;
  share_CapturedImage->sprite = SpriteOf(Texture::From(picture_));
  // Share turns the button off, so each new picture has to turn it on again.
  share_ShareScreenshot->SetInteractable(true);
  popup->Show();
  navigation_.BlockInput(false);
}

void ScreenshotShare::Share() {
  // A second tap must not share the picture twice while the first is under way.
  share_ShareScreenshot->SetInteractable(false);
  // The answer may come after this component is gone, so the callback holds a handle and checks it
  // before use.
  ShareSheet::Share("Image.png", picture_.EncodePng(), [self = Handle(this)](const std::string& keptAs) {
    if (!self) return;
    self->Hide();
    self->SayWhereItWent(keptAs);
  });
}

void ScreenshotShare::SayWhereItWent(const std::string& keptAs) {
  // An empty name means that the picture was not kept. A name is marked as left to right, so that
  // a sentence in a right-to-left language does not reorder its parts.
  share_KeptText->SetText(keptAs.empty() ? Localization::Translate("Share_NotKept")
                                         : Localization::Message("Share_Kept", Unicode::LeftToRight(keptAs)));
  Node* notice = share_KeptGroup->node;
  Tween(share_KeptGroup).Kill();  // An earlier notice would hide this one when it ends.
  notice->SetActive(true);
  share_KeptGroup->alpha = 0;
  Sequence(share_KeptGroup)
      .Append(Tween(share_KeptGroup).Alpha(1, 0.25f))
      .Wait(kNoticeSeconds)
      .Append(Tween(share_KeptGroup).Alpha(0, 0.35f))
      .OnComplete([notice] { notice->SetActive(false); });
}

void ScreenshotShare::Hide() {
  // The sprite is dropped in the callback, so that the photo does not vanish from the popup while
  // it closes.
  popup->Hide([this] { share_CapturedImage->sprite = nullptr; });
}
