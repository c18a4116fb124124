/*
 * Builds a full-screen ad from code and runs its countdown. Awake creates the picture, the caption
 * and the controls, and Update then lowers the remaining time and refreshes the controls every
 * frame. The remaining time alone decides the message, the progress bar, whether an interstitial
 * has its close button, and the result reported on closing.
 */
#include "ui/house_ad_view.h"

#include "engine/render/content_store.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/text/localization.h"
#include "engine/text/message.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/palette.h"
#include "ui/screen_scaling.h"
#include "ui/skin.h"
#include "ui/sorting.h"

using Skin::AddImage;

namespace {

constexpr const char* kBackdrops[] = {"backdrops/menu", "backdrops/runway", "backdrops/loading"};

Text* AddLabel(Node* node, const std::string& text, float size, Color color) {
  return node->Add<Text>(text, size, color)->SetAlign(Align::Center)->ShrinkToFit(size * 0.6f);
}

}  // namespace

void HouseAdView::Present(HouseAd ad) {
  MakeRootCanvas(Scenes::Root(), "HouseAd", Sort::kAd.layer, Sort::kAd.order)->node->Add<HouseAdView>(std::move(ad));
}

void HouseAdView::Awake() {
  BuildPicture();
  BuildCaption();
  BuildControls();
  // Must follow BuildControls, which creates the nodes that this writes to. It also hides an
  // interstitial's close button before the first Update.
  ShowCountdown();
}

void HouseAdView::BuildPicture() {
  Node* picture = node->AddChild("adPicture")->Stretch();
  // Looks count from 1 and share three backdrops in rotation: looks 1 and 4 both take the first.
  AddImage(picture, kBackdrops[(ad_.look - 1) % std::size(kBackdrops)])->fit = Image::Fit::Cover;
  // The insets clear the countdown pill, which reaches 44 + 84 = 128 from the top, and the
  // caption, which reaches 36 + 190 = 226 from the bottom.
  Node* look = picture->AddChild("look")->Stretch(0, 130, 0, 230);
  AddImage(look, fmt::format("promo/look_{}", ad_.look))->fit = Image::Fit::Contain;
  Button* button = picture->Add<Button>();
  button->pressedScale = 1;
  // A tap on the picture runs the ad's own action and leaves the view open.
  button->onClick.Set(ad_.onClicked);
}

void HouseAdView::BuildCaption() {
  Node* card = node->AddChild("caption")->Place(Anchor::Bottom, {0, 36}, {960, 190});
  AddImage(card, "ui/panel_plain");
  AddImage(card->AddChild("logo")->Place(Anchor::Left, {30, 0}, {150, 150}), "ui/logo")->fit = Image::Fit::Contain;
  AddLabel(card->AddChild("slogan")->Stretch(210, 24, 40, 24),
           Localization::Translate(fmt::format("HouseAd_Slogan{}", ad_.look)), 48, Palette::kInk);
}

void HouseAdView::BuildControls() {
  progress_ = node->AddChild("progress")->StretchTop(0, 14);
  progress_->Add<Image>(nullptr, Palette::kGold);

  Node* pill = node->AddChild("countdown")->Place(Anchor::TopLeft, {30, -44}, {400, 84});
  AddImage(pill, "ui/pill_dark");
  status_ = AddLabel(pill->AddChild("status")->Stretch(30, 6, 30, 6), "", 38, kWhite);
  status_->style.evenDigits = true;

  closeButton_ = node->AddChild("adCloseBtn")->PlaceCenter(Anchor::TopRight, {-82, -86}, {104, 104});
  AddImage(closeButton_, "ui/circle", Palette::kShade.WithAlpha(0.75f))->hitPadding = 24;
  AddImage(closeButton_->AddChild("icon")->Stretch(24, 24, 24, 24), "ui/icon_close");
  closeButton_->Add<Button>()->onClick.Set([this] { Close(); });
}

void HouseAdView::Update() {
  // Unscaled time keeps the countdown going while the game's time is paused or slowed. Clamping
  // makes it end at exactly 0, which the comparisons in ShowCountdown and Close depend on.
  secondsLeft_ = std::max(0.0f, secondsLeft_ - Time::UnscaledDelta());
  ShowCountdown();
}

void HouseAdView::ShowCountdown() {
  const bool over = secondsLeft_ == 0;
  const char* term = ad_.rewarded ? (over ? "HouseAd_RewardEarned" : "HouseAd_RewardIn")
                                  : (over ? "HouseAd_Thanks" : "HouseAd_CloseIn");
  // Rounding up keeps 1 on show until the time is really over: 0.2 s left reads as 1, not 0.
  status_->SetText(Localization::Message(term, static_cast<int>(std::ceil(secondsLeft_))));
  // The bar grows from the left by moving its right anchor. With 6 of 15 seconds left it covers
  // 0.6 of the width.
  progress_->anchorMax.x = 1 - secondsLeft_ / static_cast<float>(ad_.countdownSeconds);
  closeButton_->SetActive(over || ad_.rewarded);
}

void HouseAdView::Close() {
  node->Destroy();
  // A rewarded ad closed early reports false here, and an interstitial reports true because its
  // button appears only at the end.
  ad_.onClosed(secondsLeft_ == 0);
}
