/*
 * Builds the shop's tappable cards and switches a coin pack between its normal and sale looks.
 * ShopCard::Build makes the shell that packs and free videos share: a tinted pane above an empty
 * foot. PopupShopButton::Build adds the amount, the price and the sale parts to it. Price, old
 * price and timer texts stay empty until the owner writes them.
 */
#include "screens/currency/popup_shop_button.h"

#include "engine/text/numbers.h"
#include "screens/shared/currency_icons.h"
#include "ui/rays.h"
#include "ui/skin.h"

namespace {

constexpr Color kPackTint = Color::Hex(0xffdd8f), kBestPackTint = Color::Hex(0xdcb4ff);
// Room under the pane for the button there, which reaches from 22 to 122.
constexpr float kFootHeight = 128;

Node* MakeTag(Node* card, const char* term, float width) {
  Node* tag = Skin::Picture(card, "ui/ribbon_tag")->node->Place(Anchor::TopLeft, {-6, 10}, {width, 52});
  Text* label = Skin::Term(tag, term, 30, Skin::Ink::Light, true);
  label->style.wrap = false;
  label->node->Stretch(14, 0, 26, 0);
  return tag;
}

}  // namespace

ShopCard ShopCard::Build(Node* parent, std::string name, const std::string& picture, Color tint, Vec2 size) {
  Node* card = Skin::Picture(parent, "ui/card")->node;
  card->name = std::move(name);
  card->size = size;
  Button* button = Skin::MakeTappable(card);
  // White leaves the card's colours as they are while its button is disabled, as during a free
  // video's cooldown.
  button->disabledColor = kWhite;

  Node* pane = Skin::Picture(card, "ui/round", tint)->node->Stretch(18, 16, 18, kFootHeight + 2);
  Node* window = pane->AddChild("window")->Stretch();
  window->Add<Mask>(28);
  // Needs the card's size and the pane's insets to be set already. A 420 by 420 card leaves a pane
  // of 384 by 274, so the picture is about 214 wide and the rays about 518.
  const Vec2 room = pane->LocalRect().Size();
  Node* rays = MakeRays(window, {0, 10}, room.x * 1.35f);
  Skin::Picture(pane, picture)->node->Place(Anchor::Top, {0, -4}, Vec2{room.y, room.y} * 0.78f);
  return {button, pane, rays};
}

PopupShopButton* PopupShopButton::Build(Node* parent, int pack, int amount, bool bestValue) {
  // Packs count from 0 but their pictures from 1, so pack 0 shows coin_pack_1.
  const ShopCard card =
      ShopCard::Build(parent, fmt::format("popupShopBtnCoins[{}]", pack), fmt::format("ui/coin_pack_{}", pack + 1),
                      bestValue ? kBestPackTint : kPackTint);
  Node* root = card.button->node;
  auto* self = root->Add<PopupShopButton>();
  self->btn = card.button;
  self->rays = card.rays;
  Skin::Label(card.pane, fmt::format("{} {}", Localization::FormatNumber(amount), kCoinIcon), 50, Skin::Ink::Light)
      ->node->StretchBottom(2, 68, 10);

  Node* price = Skin::Picture(root, "ui/button_green")->node->StretchBottom(22, 100, 22);
  self->coinsPriceTexts = Skin::Label(price, {}, 48, Skin::Ink::Light);
  self->oldPriceGO = price->AddChild("oldPrice")->Place(Anchor::Left, {20, 5}, {140, 50});
  self->saleOldPrice = Skin::Label(self->oldPriceGO, {}, 34, Skin::Ink::Light);
  Node* stroke = self->oldPriceGO->AddChild("stroke")->Place(Anchor::Center, {}, {124, 6});
  stroke->Add<Image>(nullptr, Palette::kRed);
  stroke->rotation = 10;

  self->timerGO = Skin::Picture(root, "ui/pill", Palette::kInk)->node->Place(Anchor::TopRight, {0, 10}, {210, 52});
  Skin::Icon(self->timerGO, "clock", 34)->node->Place(Anchor::Left, {14, 0}, {34, 34});
  self->timerText = Skin::Label(self->timerGO, {}, 30, Skin::Ink::Light);
  self->timerText->style.evenDigits = true;
  self->timerText->node->Stretch(50, 0, 14, 0);
  self->saleTagGO = MakeTag(root, "Shop_Sale", 190);
  if (bestValue) self->bestValueFlag = MakeTag(root, "Shop_BestValue", 290);
  self->SetSaleMode(false);
  return self;
}

void PopupShopButton::SetSaleMode(bool saleActive) {
  for (Node* part : {oldPriceGO, timerGO, saleTagGO}) part->SetActive(saleActive);
  // The flag sits in the same corner as the sale tag, so only one of them may show. It is null on
  // packs without the best value.
  if (bestValueFlag) bestValueFlag->SetActive(!saleActive);
  // During a sale the price starts at 160, where the old price, 140 wide from 20, ends.
  coinsPriceTexts->node->Stretch(saleActive ? 160 : 20, 4, 20, 14);
}
