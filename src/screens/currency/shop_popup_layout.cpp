/*
 * Builds the shop's popup and fills the two Tab records that showing, resetting and the timers
 * work from. BuildLayout must create the popup first, because both tabs hang in its content. Each
 * tab gets a scroll view from BuildTab, then registers its cards for the pop-in and their rays for
 * turning, and BuildVideoButton finishes the free card in both.
 */
#include "engine/ui/scroll_view.h"
#include "screens/currency/popup_shop_button.h"
#include "screens/currency/shop_popup.h"
#include "ui/notif_icon_animation.h"
#include "ui/on_localize_string_format.h"
#include "ui/popup.h"
#include "ui/skin.h"
#include "ui/top_panel.h"

namespace {

// The coins height less the margins leaves 1408, enough for the caption of 80 and three rows of
// 440.
constexpr float kPanelWidth = 980, kCoinsHeight = 1560, kGemsHeight = 1230;
constexpr float kTopMargin = 96, kBottomMargin = 56, kSideMargin = 40;
constexpr float kCaptionHeight = 80, kCardPitch = 440;

// Two cards to a row, under the caption.
Node* PlaceCard(Node* card, int index) {
  // Index 5, the free video, falls in column 1 of row 2, so its centre is at x 220 and y -1180.
  const int column = index % 2, row = index / 2;
  return card->PlaceCenter(Anchor::Top, {(column - 0.5f) * kCardPitch, -kCaptionHeight - (row + 0.5f) * kCardPitch},
                           ShopCard::kSize);
}

}  // namespace

void ShopPopup::BuildLayout() {
  popup = Popup::Build(node, "popup", Sort::kCurrencyShop, {kPanelWidth, kCoinsHeight});
  popup->OnBackdropTap([this] { Hide(); });
  popup->content->position.y = -60;
  // The coins title is only a start; Show sets the term of the tab it opens.
  title = Skin::TitledPanel(popup->content, "Shop_CoinsTitle");
  BuildCoinsTab();
  BuildGemsTab();
  // Never drawn: the cards' rays copy its turn.
  mainRay = node->AddChild("mainRay");
  Skin::CloseButton(popup->content, "shopCloseBtn")->onClick.Set([this] { Hide(); });

  // These badges belong to the top bar, so they tell of a free video even while the shop is
  // closed.
  coins.topPanelNotif = wallet_.TopBar().ui.coinsNotif;
  diamonds.topPanelNotif = wallet_.TopBar().ui.diamondsNotif;
}

Node* ShopPopup::BuildTab(Tab& tab, std::string name, const char* titleTerm, float panelHeight) {
  tab.titleTerm = titleTerm;
  tab.panelHeight = panelHeight;
  tab.contentGO =
      popup->content->AddChild(std::move(name))->Stretch(kSideMargin, kTopMargin, kSideMargin, kBottomMargin);
  tab.scrollRect = ScrollView::Build(tab.contentGO);
  // Equals the height of the view once Show has given the panel this tab's height.
  tab.scrollRect->content->size.y = panelHeight - kTopMargin - kBottomMargin;
  return tab.scrollRect->content;
}

void ShopPopup::BuildCoinsTab() {
  Node* content = BuildTab(coins, "coinsContentGO", "Shop_CoinsTitle", kCoinsHeight);
  for (int i = 0; i < kPacks; ++i) {
    // The last pack gives 225 coins a gem at the normal price, against 200 for the one before and
    // 100 for the first.
    popupShopBtnCoins[i] = PopupShopButton::Build(content, i, buyCoinsAmounts[i], i == kPacks - 1);
    coins.rtBtns.push_back(PlaceCard(popupShopBtnCoins[i]->node, i));
    coins.rays.push_back(popupShopBtnCoins[i]->rays);
  }
  coins.rtBtns.push_back(Skin::Term(content, "Shop_CoinsHint", 36)->node->StretchTop(0, kCaptionHeight - 6, 30));

  const ShopCard free = ShopCard::Build(content, "coinsVideoBtn", "ui/gift", Color::Hex(0xa9ecd2));
  coins.rays.push_back(free.rays);
  // Takes the sixth place, right after the packs.
  coins.rtBtns.push_back(PlaceCard(free.button->node, kPacks));
  BuildVideoButton(coins, free, "FreeXcoins", videoCoinsAmount);
}

void ShopPopup::BuildGemsTab() {
  Node* content = BuildTab(diamonds, "diamondsContentGO", "Shop_GemsTitle", kGemsHeight);
  Node* hint = Skin::Picture(content, "ui/inset")->node->StretchBottom(20, 330, 30);
  Skin::Term(hint, "Shop_GemsHint", 38)->node->StretchTop(14, 64, 24);
  const std::pair<const char*, const char*> sources[] = {
      {"ui/star", "Shop_GemsFromShows"}, {"ui/trophy", "Shop_GemsFromTasks"}, {"ui/calendar", "Shop_GemsFromCalendar"}};
  // Centres at -270, 0 and 270 leave a gap of 14 between labels 256 wide.
  for (float x = -270; const auto& [picture, term] : sources) {
    Skin::Picture(hint, picture)->node->Place(Anchor::Top, {x, -86}, {140, 140});
    Skin::Term(hint, term, 32)->node->Place(Anchor::Bottom, {x, 16}, {256, 84});
    x += 270;
  }

  const ShopCard free = ShopCard::Build(content, "diamondsVideoBtn", "ui/gem_pack", Color::Hex(0x9fd6ff), {840, 680});
  // At 680 high the card spans 20 to 700 from the top, while the hint begins at 728 in content
  // 1078 high.
  free.button->node->PlaceCenter(Anchor::Top, {0, -360}, free.button->node->size);
  diamonds.rays = {free.rays};
  diamonds.rtBtns = {hint, free.button->node};
  BuildVideoButton(diamonds, free, "FreeXgems", videoGemsAmount);
}

void ShopPopup::BuildVideoButton(Tab& tab, const ShopCard& card, const char* amountTerm, int amount) {
  // Tells the cards apart by pane width: 384 in the grid gives size 44, and 804 on the wide gems
  // card gives 64.
  const float textSize = card.pane->LocalRect().Width() > ShopCard::kSize.x ? 64 : 44;
  Node* value =
      Skin::Term(card.pane, amountTerm, textSize, Skin::Ink::Light)->node->StretchBottom(2, textSize * 1.55f, 10);
  value->Add<OnLocalizeStringFormat>(std::vector{std::to_string(amount)});

  tab.videoBtn = card.button;
  // Kept in the tab because UpdateVideoButton swaps its picture between ready and cooling down.
  tab.videoImageBG = Skin::Picture(card.button->node, "ui/button_pink");
  Node* foot = tab.videoImageBG->node->StretchBottom(22, 100, 22);
  Skin::Icon(foot, "video", 56)->node->Place(Anchor::Left, {28, 5}, {56, 56});
  tab.videoAdText = Skin::Label(foot, {}, 44, Skin::Ink::Light);
  tab.videoAdText->style.evenDigits = true;
  tab.videoAdText->node->Stretch(90, 4, 30, 14);
  tab.btnNotifIcon = MakeNotifBadge(card.button->node, Anchor::TopRight, {-24, -22}, 52);
}
