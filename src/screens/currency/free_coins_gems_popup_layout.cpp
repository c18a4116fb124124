/*
 * Builds the offer's popup, which starts with both currency looks lying over each other in the
 * same panel; Show leaves one of them active. The amount label and the collect button are only
 * created here, since their text and handler depend on the currency that Show is given.
 */
#include "screens/currency/free_coins_gems_popup.h"
#include "ui/popup.h"
#include "ui/rays.h"
#include "ui/skin.h"

namespace {

constexpr Vec2 kPictureCenter{0, 150};

Node* MakeCurrencyLook(Node* panel, const char* picture, const char* term) {
  Node* look = panel->AddChild("look")->Stretch();
  Skin::Picture(look, picture)->node->Place(Anchor::Center, kPictureCenter + Vec2{0, 30}, {360, 360});
  Skin::Term(look, term, 42)->node->StretchBottom(226, 130, 70);
  return look;
}

}  // namespace

void FreeCoinsGemsPopup::BuildLayout() {
  popup = Popup::Build(node, "popup", Sort::kFreeCurrencyOffer, {840, 980}, {.hideEase = Ease::Default});
  Node* panel = popup->content;
  Skin::TitledPanel(panel, "Offer_Title");
  Node* pane = Skin::Picture(panel, "ui/round", Color::Hex(0xd3aef7))->node->Stretch(66, 116, 66, 370);
  pane->Add<Mask>(28);
  // Child of the masked pane, so the turning rays are cut at its rounded edge.
  ray = MakeRays(pane, {0, 20}, 940);
  coinsGO = MakeCurrencyLook(panel, "ui/coin_pack_3", "Offer_Coins");
  gemsGO = MakeCurrencyLook(panel, "ui/gem_pack", "Offer_Gems");
  valueTxt = Skin::Label(panel, {}, 92, Skin::Ink::Light);
  valueTxt->node->Place(Anchor::Center, {0, -52}, {500, 124});

  const auto [button, label] = Skin::TextButton(panel, "collectBtn", Skin::Hue::Green, "Offer_Collect", 52);
  collectBtn = button;
  collectBtn->node->Place(Anchor::Bottom, {0, 76}, {520, 136});
  Skin::Icon(collectBtn->node, "video", 72)->node->Place(Anchor::Left, {40, 5}, {72, 72});
  // The left inset of 120 clears the icon, which starts at 40 and ends at 112.
  label->node->Stretch(120, 6, 40, 16);
  Skin::CloseButton(panel, "offerCloseBtn")->onClick.Set([this] { Hide(); });
}
