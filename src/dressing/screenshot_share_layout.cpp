// The look of the share popup: the picture as a photograph with stickers.
#include "dressing/game_screen.h"
#include "dressing/screenshot_share.h"
#include "ui/popup.h"
#include "ui/skin.h"

namespace {

// The sharing popup lies 5 above the dressing popups, its notice 6 and the flash 10, so a flash
// covers all of them, also when SavedOutfits asks for it.
constexpr Sorting kSharePopup{Sort::kDressingPopup.layer, Sort::kDressingPopup.order + 5};
constexpr Sorting kFlash{Sort::kDressingPopup.layer, Sort::kDressingPopup.order + 10};
constexpr float kPhotoHeight = 900, kPhotoBorder = 32;

}  // namespace

ScreenshotShare* ScreenshotShare::Build(GameScreen* screen, Navigation& navigation, Wallet& wallet) {
  Popup* popup = Popup::Build(screen->node, "share_Popup", kSharePopup, {920, 1340});
  auto* self = popup->node->Add<ScreenshotShare>(navigation, wallet);
  self->screen_ = screen;
  self->popup = popup;
  Node* content = popup->content;
  content->position.y = -40;
  Skin::TitledPanel(content, "Share_Title");

  Node* mat = Skin::Picture(content, "ui/inset")->node->Stretch(62, 108, 62, 206);
  // Both widths start at 0, because the shape of the picture is not known yet; ShowPicture sets
  // them. It reads the border from the two heights, 900 + 2 * 32 = 964 against 900, so these must
  // keep their difference.
  Node* paper = Skin::Picture(mat, "ui/card")->node->Place(Anchor::Center, {}, {0, kPhotoHeight + 2 * kPhotoBorder});
  self->share_CapturedImage = Skin::EmptyPicture(paper, "share_CapturedImage");
  self->share_CapturedImage->node->Place(Anchor::Center, {0, 3}, {0, kPhotoHeight});
  Skin::Picture(paper, "ui/heart")->node->PlaceCenter(Anchor::BottomRight, {-24, 60}, {130, 130})->rotation = -16;
  Skin::Picture(paper, "ui/star")->node->PlaceCenter(Anchor::TopLeft, {24, -50}, {120, 120})->rotation = 14;

  const auto [share, label] = Skin::TextButton(content, "share_ShareScreenshot", Skin::Hue::Green, "Share_Button", 52);
  self->share_ShareScreenshot = share;
  share->node->Place(Anchor::Bottom, {0, 60}, {520, 128});
  // The larger inset on the left makes room for the icon that is added next.
  label->node->Stretch(110, 6, 40, 16);
  Skin::Icon(share->node, "share", 68)->node->Place(Anchor::Left, {44, 5}, {68, 68});
  share->onClick.Set([self] { self->Share(); });
  Skin::CloseButton(content, "share_ClosePopup_Button")->onClick.Set([self] { self->Hide(); });

  // Where the picture went, for a few seconds after the popup closes.
  Node* notice = screen->node->AddChild("share_KeptNotice")->Place(Anchor::Bottom, {0, 260}, {940, 170});
  // The notice hangs on the screen and has a canvas of its own, so hiding the popup does not take
  // it along.
  notice->Add<Canvas>(kSharePopup.layer, kSharePopup.order + 1);
  self->share_KeptGroup = notice->Add<CanvasGroup>();
  Skin::Picture(notice, "ui/card")->node->Stretch();
  self->share_KeptText = Skin::Label(notice, "", 38);
  self->share_KeptText->node->Stretch(40, 16, 40, 16);
  notice->SetActive(false);

  // Also a child of the screen, because it has to flash while the popup is hidden.
  Node* flash = screen->node->AddChild("share_ScreenshotFade")->Stretch();
  flash->Add<Canvas>(kFlash.layer, kFlash.order);
  self->share_ScreenshotFade = flash->Add<Image>();
  // Flash switches this image on and off and leaves the node active.
  self->share_ScreenshotFade->SetEnabled(false);
  return self;
}
