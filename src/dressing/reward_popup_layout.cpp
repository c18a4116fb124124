// The reward popup's look. The stars and the winnings hang from its top and the buttons stand on its bottom, which
// stays put, so that the popup grows upwards by the tray of prizes and the offer to double the reward.
#include "dressing/reward_popup.h"
#include "engine/render/particles.h"
#include "engine/text/numbers.h"
#include "engine/tween/tween.h"
#include "ui/inventory_item_button.h"
#include "ui/popup.h"
#include "ui/rays.h"
#include "ui/skin.h"
#include "ui/star_fx_custom.h"

namespace {

using Skin::Hue;
using Skin::Ink;

constexpr float kWidth = 920, kMargin = 62;
// From the top edge, and from the bottom one.
constexpr float kDisplayTop = 194, kDisplayHeight = 248, kTrayTop = kDisplayTop + kDisplayHeight + 16,
                kTrayHeight = 304;
constexpr float kContinueY = 122, kContinueHeight = 128, kOfferY = 256, kOfferHeight = 116;
// Between what hangs from the top and what stands on the bottom.
constexpr float kGap = 20;
// The bottom edge, from the screen's centre. It stays put whatever the popup holds: a player who has learnt where
// Continue is must not find the video offer there after a show that won prizes. On the shortest screen it leaves the
// judges' score cards below it whole, and the stars of the tallest popup just clear of the top bar.
constexpr float kBottomY = -548;
constexpr Color kPaleGold = Color::Hex(0xffe08a);

struct Winnings {
  Node *place, *rays, *holder;
  Text* amount;
};

Winnings AddWinnings(Node* display, const char* picture, float x, Color light) {
  Node* place = display->AddChild("winnings")->Place(Anchor::Center, {x, 0}, {});
  Node* rays = MakeRays(place, {0, 30}, 420, light);
  Node* holder = place->AddChild("holder");
  Skin::Picture(holder, picture)->node->Place(Anchor::Center, {0, 30}, {148, 148});
  Text* amount = Skin::Label(holder, Localization::FormatNumber(0), 68, Ink::Light);
  amount->node->Place(Anchor::Center, {0, -74}, {280, 90});
  amount->style.evenDigits = true;
  return {place, rays, holder, amount};
}

Button* AddOffer(Node* content, const char* name, Hue hue, const char* picture, Text*& value) {
  const auto [button, label] = Skin::TextButton(content, name, hue, "Result_Bonus", 42);
  button->node->PlaceCenter(Anchor::Bottom, {0, kOfferY}, {644, kOfferHeight});
  Skin::Picture(button->node, "icons/VideoIcon")->node->Place(Anchor::Left, {28, 5}, {76, 76});
  label->node->Stretch(112, 6, 270, 16);
  Node* tag = Skin::Picture(button->node, "ui/pill_dark")->node->Place(Anchor::Right, {-24, 5}, {236, 70});
  Skin::Picture(tag, picture)->node->Place(Anchor::Left, {-4, 0}, {76, 76});
  value = Skin::Label(tag, {}, 44, Ink::Light);
  value->node->Stretch(72, 0, 16, 0);
  return button;
}

// It shoots up and inwards from that side of the screen.
Particles* AddCannon(Node* parent, float side) {
  const float degrees = 90 + 24 * side;
  Node* cannon = parent->AddChild("confetti")->Place(Anchor::Center, {520 * side, -100}, {});
  return cannon->Add<Particles>(ParticleSettings{
      .sprite = ContentStore::Get("ui/confetti"),
      .colors = {Palette::kPink, Palette::kGold, Color::Hex(0x6fd0ff), Color::Hex(0x7ee0a0), Color::Hex(0xb678e8)},
      .area = {60, 200},
      .lifeSeconds = {2.2f, 3.2f},
      .size = {20, 36},
      .speed = {900, 2300},
      .direction = {degrees - 22, degrees + 22},
      .spinPerSecond = {-420, 420},
      .gravity = {0, -900},
      .drag = 0.8f});
}

}  // namespace

RewardPopup* RewardPopup::Build(Node* screen) {
  Popup* popup = Popup::Build(screen, "rewardsPopup", Sort::kDressingPopup, {kWidth, 0});
  auto* self = popup->node->Add<RewardPopup>();
  self->popup = popup;
  Node* content = popup->content;

  self->starRaysRT = MakeRays(content, {}, 1, kPaleGold)->PlaceCenter(Anchor::Top, {0, 70}, {1000, 1000});
  self->title = Skin::TitledPanel(content, "Result_Title");
  self->title->node->Parent()->StretchTop(52, 124, 70);
  Node* stars = content->AddChild("stars")->PlaceCenter(Anchor::Top, {}, {});
  self->starsOn = {StarFXCustom::Build(stars, {-250, 56}, 220), StarFXCustom::Build(stars, {0, 100}, 290),
                   StarFXCustom::Build(stars, {250, 56}, 220)};
  self->starsOn[0]->node->rotation = 14;
  self->starsOn[2]->node->rotation = -14;

  Node* display =
      Skin::Picture(content, "ui/round", Palette::kPurple)->node->StretchTop(kDisplayTop, kDisplayHeight, kMargin);
  display->Add<Mask>(28);
  Skin::Ground(display, "ui/fade_down", Palette::kPink.WithAlpha(0.55f));
  self->gift = Skin::Picture(display, "ui/gift")->node;
  self->gift->rotation = -7;
  Tween(self->gift).Rotation(7, 0.22f).Ease(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
  const Winnings coins = AddWinnings(display, "ui/coin", 0, kPaleGold);
  const Winnings gems = AddWinnings(display, "ui/gem", 153, Color::Hex(0xa8e4ff));
  self->coinsBgRT = coins.place;
  std::tie(self->coinsRaysRT, self->coinsHolderRT, self->coinsTxtVal) =
      std::tie(coins.rays, coins.holder, coins.amount);
  std::tie(self->diamondsRaysRT, self->diamondsHolderRT, self->diamondsTxtVal) =
      std::tie(gems.rays, gems.holder, gems.amount);

  self->prizeTray = Skin::Picture(content, "ui/inset")->node->StretchTop(kTrayTop, kTrayHeight, kMargin);
  self->prizeTray->Add<Mask>(30);
  self->prizeRaysRT = MakeRays(self->prizeTray, {0, -34}, 900, Palette::kGold.WithAlpha(0.8f));
  Skin::Term(self->prizeTray, "Result_Prizes", 42)->node->StretchTop(12, 58, 40);
  self->rewardBarRT = self->prizeTray->AddChild("rewardBarRT")->Place(Anchor::Center, {0, -34}, {});
  for (InventoryItemButton*& tile : self->rewards) tile = InventoryItemButton::Create(self->rewardBarRT, "prize");

  self->rewardsPopup_DoubleCoins =
      AddOffer(content, "rewardsPopup_DoubleCoins", Hue::Gold, "ui/coin", self->rewardsPopup_DoubleCoinsValue);
  self->rewardsPopup_DoubleGems =
      AddOffer(content, "rewardsPopup_DoubleGems", Hue::Blue, "ui/gem", self->rewardsPopup_DoubleGemsValue);
  self->rewardsPopup_ShareBtn = Skin::IconButton(content, "rewardsPopup_ShareBtn", Hue::Pink, "camera");
  self->rewardsPopup_ShareBtn->node->PlaceCenter(Anchor::Bottom, {-250, kContinueY}, {144, kContinueHeight});
  self->rewardsPopup_Continue =
      Skin::TextButton(content, "rewardsPopup_Continue", Hue::Green, "Result_Continue", 52).button;
  self->rewardsPopup_Continue->node->PlaceCenter(Anchor::Bottom, {0, kContinueY}, {480, kContinueHeight});

  self->confetti = {AddCannon(popup->node, -1), AddCannon(popup->node, 1)};
  self->SetHeightAuto(0, true);
  return self;
}

void RewardPopup::SetHeightAuto(int count, bool offer) {
  const float top = count > 0 ? kTrayTop + kTrayHeight : kDisplayTop + kDisplayHeight;
  const float bottom = offer ? kOfferY + kOfferHeight / 2 : kContinueY + kContinueHeight / 2;
  const float height = top + kGap + bottom;
  popup->content->size.y = height;
  popup->content->position.y = kBottomY + height / 2;
  prizeTray->SetActive(count > 0);
}
