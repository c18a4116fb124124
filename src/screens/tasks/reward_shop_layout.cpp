// The look of the reward-points shop.
#include <fmt/core.h>

#include "engine/ui/localize.h"
#include "screens/tasks/countdown_pill.h"
#include "screens/tasks/daily_tasks_screen.h"
#include "ui/inventory_item_button.h"
#include "ui/popup.h"
#include "ui/skin.h"

namespace {

// kCardStep is the distance from one card's centre to the next one's, not the gap between them;
// the gap is what remains after kCardSize is taken off.
constexpr Vec2 kCardSize = InventoryItemButton::kSize, kCardStep{284, 366};

// The coloured disc is inset by 4 on each side of the 68-wide circle, so a ring of the circle
// stays visible around a disc 60 wide.
Node* CornerMark(Node* card, const std::string& icon, Color color) {
  Node* mark = Skin::Picture(card, "ui/circle")->node->PlaceCenter(Anchor::TopRight, {-20, -20}, {68, 68});
  Skin::Ground(mark, "ui/circle", color)->node->Stretch(4, 4, 4, 4);
  Skin::Icon(mark, icon, 40);
  return mark;
}

}  // namespace

void DailyTasksScreen::BuildShop() {
  shopPopup = Popup::Build(node, "shopPopupRT", Sort::kTabPopup, {980, 1520});
  Node* content = shopPopup->content;
  content->position.y = -60;
  Skin::TitledPanel(content, "Tasks_Rewards");

  Node* strip = Skin::Picture(content, "ui/inset")->node->Place(Anchor::Top, {0, -112}, {824, 124});
  Skin::Picture(strip, "ui/points")->node->Place(Anchor::Left, {16, 0}, {100, 100});
  pointsBalancePopup = Skin::Label(strip, {}, 64)->SetAlign(Align::Left);
  pointsBalancePopup->node->Place(Anchor::Left, {128, 0}, {130, 100});
  Skin::Term(strip, "Tasks_ResetsIn", 32)->SetAlign(Align::Right)->node->Place(Anchor::Right, {-318, 0}, {240, 104});
  popup_Timer = MakeCountdownPill(strip, Anchor::Right, {-22, 0});

  // Three steps each way make a box of 852 by 1098, enough for the three rows of three that
  // BuildOffer counts out from its middle.
  Node* grid = content->AddChild("offers")->Place(Anchor::Top, {0, -252}, kCardStep * 3);
  for (int i = 0; i < kOfferCount; ++i) BuildOffer(grid, i);

  Text* hint = Skin::Term(content, "Tasks_RewardsHint", 32);
  hint->color = Palette::kSoftInk;
  hint->node->StretchBottom(62, 100, 90);
  popupCloseBtn = Skin::CloseButton(content, "popupCloseBtn");
}

void DailyTasksScreen::BuildOffer(Node* grid, int index) {
  OfferParts& parts = offerParts_[index];
  // The column runs -1, 0, 1 and the row 1, 0, -1, as y points up. Index 0 lands at {-284, 366},
  // top left, and index 5 at {284, 0}, the right end of the middle row. An index above 8 would
  // fall below the grid.
  parts.place =
      grid->AddChild("offer")->Place(Anchor::Center, kCardStep * Vec2{index % 3 - 1, 1 - index / 3}, kCardSize);
  parts.glow = Skin::Ground(parts.place, "ui/glow_frame", Palette::kGold)->node->Stretch(-30, -30, -30, -30);

  popupItems[index] = InventoryItemButton::Create(parts.place, fmt::format("popupItems[{}]", index));
  popupItems[index]->allowFrameChange = false;

  // The twin of an item's tile.
  Node* card = Skin::Ground(parts.place, "ui/frame_noble")->node;
  card->name = fmt::format("coinDiamondBtn[{}]", index);
  coinDiamondBtn[index] = Skin::MakeTappable(card);
  coinDiamondBtn[index]->disabledColor = kWhite;
  // The icon, the value and the bottom line start out empty; parts keeps them so that they can be
  // filled for each offer.
  parts.currencyIcon = Skin::EmptyPicture(card, "currencyIcon");
  parts.currencyIcon->node->Place(Anchor::Top, {0, -24}, {176, 176});
  parts.valueText = Skin::Label(card, {}, 46, Skin::Ink::Light);
  parts.valueText->node->StretchBottom(86, 62, 20);
  Image* plate = Skin::Picture(card, "ui/round", kWhite.WithAlpha(0.8f));
  plate->borderScale = 0.55f;
  parts.bottomText = Skin::Label(plate->node->StretchBottom(15, 66, 12), {}, 30);

  const auto claim = Skin::TextButton(card, fmt::format("claimBtn[{}]", index), Skin::Hue::Green, {}, 38);
  // The button is made without a text because this component supplies the translated word, in
  // upper case.
  claim.label->node->Add<Localize>("Claim", Localize::Case::Upper);
  parts.claimBtn = claim.button;
  parts.claimBtn->node->StretchBottom(4, 88, 6);

  // Both marks take the same corner at the same size, so they cover each other if shown together.
  coinDiamondBtnCheckbox[index] = CornerMark(parts.place, "check", Palette::kGreen);
  parts.lock = CornerMark(parts.place, "lock", Palette::kPurple);
}
