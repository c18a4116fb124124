// The tip panel and the autodress offer.
#include "dressing/layout_parts.h"
#include "engine/ui/scroll_view.h"
#include "ui/inventory_item_button.h"
#include "ui/popup.h"
#include "ui/rays.h"
#include "ui/skin.h"

using namespace DressingLayout;
using Skin::Hue;

namespace {

constexpr float kAdviceHeight = 250, kTipsTop = kAdviceHeight + 8;

Node* BuildAutodressArt(Node* content, const char* icon, Color tint, const char* titleTerm) {
  Node* art = content->AddChild("art")->Stretch();
  Node* medal = art->AddChild("medal")->PlaceCenter(Anchor::Top, {0, -290}, {230, 230});
  MakeRays(medal, {}, 420, tint.WithAlpha(0.55f));
  // A disc of 246 under a medal of 230 leaves a rim of 8 all round.
  Skin::Picture(medal, "ui/circle")->node->size = {246, 246};
  Skin::Ground(medal, "ui/circle", tint);
  Skin::Icon(medal, icon, 150);
  for (const auto& [position, side] :
       {std::pair{Vec2{-210, 70}, 70}, {{220, 96}, 52}, {{196, -70}, 76}, {{-180, -90}, 44}})
    Skin::Picture(medal, "ui/sparkle", Palette::kGold)->node->Place(Anchor::Center, position, {side, side});
  Skin::Term(art, titleTerm, 52)->node->StretchTop(470, 72, 70);
  return art;
}

}  // namespace

// The last filled slot decides the height, not the number of filled ones: with only slots 0 and 3
// filled, 3 / 2 + 1 gives two rows. With no tips there are no rows and the advice remains. Needs
// to run again whenever a slot is filled or emptied.
void GameScreenUI::FitFashionTips() const {
  int rows = 0;
  for (int i = 0; i < kTipSlots; ++i) {
    if (fashionTips_InventoryItems[i]->wiRef) rows = i / 2 + 1;
  }
  // The scroll view's content and the panel inside it must have the same height, or the scroll
  // range would not match what is drawn.
  fashionTipsContentGO->Parent()->size.y = fashionTipsContentGO->size.y = kTipsTop + rows * kRowHeight + 8;
}

// There is one tip panel for all the tabs. It starts in the first recommended category, and
// GameScreen::ShowTab moves it to the tab on show. Its height is zero here, and FitFashionTips
// sets it.
void DressingLayout::BuildFashionTips(GameScreenUI& ui) {
  Node* panel =
      ui.scrollRects[Category::kFirstRecommended]->content->AddChild("fashionTipsContentGO")->StretchTop(0, 0);
  ui.fashionTipsContentGO = panel;
  Node* advice = panel->AddChild("advice")->StretchTop(0, kAdviceHeight);
  Skin::Ground(advice, "ui/round", Palette::kInk);
  ui.fashionTips_Description = Skin::Label(advice, "", 32);
  ui.fashionTips_Description->color = kWhite;
  ui.fashionTips_Description->node->Stretch(20, 12, 20, 12);

  Node* slots = panel->AddChild("slots")->StretchTop(kTipsTop, 0);
  for (int i = 0; i < GameScreenUI::kTipSlots; ++i) {
    const std::string index = "[" + std::to_string(i) + "]";
    InventoryItemButton* tile = MakeTile(slots, "fashionTips_InventoryItems" + index);
    // Two tiles to a row: slot 3 goes to column 1 of row 1. The tile must be placed before its
    // buttons, which take their position from it.
    PlaceTile(tile, i % 2, i / 2, 0);
    ui.fashionTips_InventoryItems[i] = tile;

    // The gem button starts without text because the price differs from tip to tip; its label is
    // kept in fashionTips_Price for that. The ad button's term is fixed.
    const auto gems = Skin::TextButton(slots, "fashionTips_BuyButton" + index, Hue::Blue, {}, 38);
    const auto ad = Skin::TextButton(slots, "fashionTips_BuyButtonAd" + index, Hue::Green, "TipForVideo", 32);
    for (const auto& [button, label] : {gems, ad}) {
      // Both buttons take the same spot, 94 below the tile's centre, so they are alternatives and
      // not a pair to show side by side.
      button->node->Place(Anchor::Center, tile->node->position + Vec2{0, -94}, {188, 82});
      button->disabledColor = kWhite;
      label->style.wrap = false;
      label->node->Stretch(12, 4, 12, 12);
    }
    ui.fashionTips_BuyButton[i] = gems.button;
    ui.fashionTips_Price[i] = gems.label;
    ui.fashionTips_BuyButtonAd[i] = ad.button;
  }
}

void DressingLayout::BuildAutodressPopup(GameScreenUI& ui, Node* screen) {
  ui.autodress_Popup = Popup::Build(screen, "autodress_Popup", Sort::kDressingPopup, {860, 980});
  Node* content = ui.autodress_Popup->content;
  Skin::TitledPanel(content, "Autodress");
  // The two arts fill the same space and differ only in icon, tint and heading. Both pointers are
  // kept so that the popup can switch between the normal and the premium offer.
  ui.autodress_NormalArt = BuildAutodressArt(content, "wand", Palette::kBlue, "AutodressHeading");
  ui.autodress_PremiumArt = BuildAutodressArt(content, "wand_premium", Palette::kGold, "AutodressPremiumHeading");
  ui.autodress_PopupText = Skin::Label(content, "", 40);
  ui.autodress_PopupText->color = Palette::kSoftInk;
  // The art's heading takes 470 to 542 from the top, so the text starts just under it. A taller
  // heading would need this moved too.
  ui.autodress_PopupText->node->StretchTop(550, 200, 80);

  const auto buy = Skin::TextButton(content, "autodress_PopupButton_Buy", Hue::Blue, {}, 50);
  const auto ad = Skin::TextButton(content, "autodress_PopupButton_BuyAd", Hue::Green, "AutodressWatch", 50);
  // The gem and ad buttons share one place here as well, so one popup serves either currency.
  for (Button* button : {buy.button, ad.button}) button->node->Place(Anchor::Bottom, {0, 76}, {540, 132});
  ui.autodress_PopupButton_Buy = buy.button;
  ui.autodress_PopupButton_Text = buy.label;
  ui.autodress_PopupButton_BuyAd = ad.button;
  ui.autodress_PopupClose = Skin::CloseButton(content, "autodress_PopupClose");
}
