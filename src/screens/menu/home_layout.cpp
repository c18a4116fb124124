// The home tab's two views: the banners over the cities, and one city's events.
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "screens/menu/menu_layout.h"
#include "screens/menu/menu_screen.h"
#include "screens/shared/home_banner.h"
#include "ui/notif_icon_animation.h"
#include "ui/rays.h"
#include "ui/skin.h"
#include "ui/top_panel.h"

namespace {

constexpr Vec2 kBannerSize{512, 412};
// The event list's top inset and its shadow use this too, so that the rows begin where the header
// ends.
constexpr float kCityHeaderHeight = 520;

// `side` is -1 for the left banner and 1 for the right. The centre lies 256 + 4 = 260 from the
// middle, which leaves 8 between the two, and the top edge comes out 12 below the list's top.
Node* BannerHolder(Node* list, std::string name, float side) {
  return list->AddChild(std::move(name))
      ->PlaceCenter(Anchor::Top, {side * (kBannerSize.x / 2 + 4), -12 - kBannerSize.y / 2}, kBannerSize);
}

void BuildCollectionButton(Node* header, MenuScreenUI& ui) {
  const auto [button, label] = Skin::TextButton(header, "collectionBtn", Skin::Hue::Purple, "Collection", 32);
  ui.collectionBtn = button;
  Node* node = button->node->PlaceCenter(Anchor::BottomRight, {-210, 100}, {360, 136});
  // Both texts start at 136, to the right of the cards. In the button's height of 136 the label
  // takes 12 to 60 from the top and the progress text 56 to 118.
  label->node->Stretch(136, 12, 18, 76);
  ui.collectionProgressText = Skin::Label(node, {}, 46, Skin::Ink::Light);
  ui.collectionProgressText->color = Color::Hex(0xffe08a);
  ui.collectionProgressText->node->Stretch(136, 56, 18, 18);
  // Two card backs in a fan: the first is centred at 53 and turned by 11, the second at 87 and
  // turned by -11.
  for (const float side : {-1.0f, 1.0f}) {
    Node* card = Skin::Picture(node, "ui/card_back")->node->PlaceCenter(Anchor::Left, {70 + side * 17, 20}, {88, 121});
    card->rotation = -side * 11;
  }
  ui.collectionBtnNotificationIcon = MakeNotifBadge(node, Anchor::TopRight, {-14, -12});
}

void BuildCityHeader(Node* panel, MenuScreenUI& ui) {
  Node* header = panel->AddChild("header")->StretchTop(0, kCityHeaderHeight);
  // Added first, so that the ground strip, the back button, the name and the progress all lie over
  // the city's picture.
  ui.eventListCityImg = Skin::EmptyPicture(header, "eventListCityImg");
  ui.eventListCityImg->fit = Image::Fit::Cover;
  ui.eventListCityImg->node->Stretch();
  Skin::Ground(header, "ui/bar_fill")->node->StretchBottom(-6, 22, -30);

  ui.backToMapBtn = Skin::IconButton(header, "backToMapBtn", Skin::Hue::Pink, "back");
  ui.backToMapBtn->node->PlaceCenter(Anchor::TopLeft, {94, -94}, {124, 124});

  ui.cityNameEventsDetail = Skin::Label(header, {}, 96, Skin::Ink::Light)->SetAlign(Align::Left);
  ui.cityNameEventsDetail->node->Place(Anchor::BottomLeft, {44, 112}, {600, 130});

  Node* track = header->AddChild("progress")->Place(Anchor::BottomLeft, {96, 54}, {});
  ui.cityEventDetailProgressBarRT = Skin::ProgressBar(track, {389, 36.4f});
  Skin::Picture(track, "ui/star")->node->PlaceCenter(Anchor::Left, {-16, 4}, {80, 80});
  ui.cityEventDetailyProgressText = Skin::Label(track, {}, 42, Skin::Ink::Light)->SetAlign(Align::Left);
  ui.cityEventDetailyProgressText->node->PlaceCenter(Anchor::Right, {96, 0}, {160, 60});

  BuildCollectionButton(header, ui);
}

}  // namespace

void MenuLayout::BuildCityList(Node* tab, MenuScreenUI& ui) {
  ui.campaignsScrollRect = ScrollView::Build(tab->AddChild("campaignsScrollRect")->Stretch(0, TopPanel::kHeight));
  Node* list = ui.campaingScrollContent = ui.campaignsScrollRect->content;
  // Both holders go in before any city, which makes them the list's first two children.
  ui.outfitOfTheDayHolder = BannerHolder(list, "outfitMainButton", -1);
  ui.arena_FreeStylingBtn = MakeHomeBanner(BannerHolder(list, "arena_FreeStylingBtn", 1), Color::Hex(0xf27fb6),
                                           "promo/portrait_2", "DressingRoom");

  // Gives the cities an edge to slide under.
  Image* shadow = Skin::Ground(tab, "ui/scroll_shadow", kWhite.WithAlpha(0));
  shadow->node->StretchTop(TopPanel::kHeight, 44);
  // The shadow fades in over the first 60 units of scrolling: at 15 its alpha is 0.25, from 60 on
  // it is 1, and a list pulled past its start keeps it at 0. The handler holds plain pointers to
  // the shadow and the list, so both must live as long as it can be called.
  ui.campaignsScrollRect->onValueChanged.Add(
      *shadow, [shadow, list](Vec2) { shadow->color.a = Clamp01(list->position.y / 60); });
}

void MenuLayout::BuildEventList(Node* tab, MenuScreenUI& ui) {
  Node* panel = ui.eventScrollParentGO = tab->AddChild("eventScrollParentGO")->Stretch();
  Skin::Backdrop(panel, "menu");

  ui.eventScrollRect = ScrollView::Build(
      panel->AddChild("eventScrollRect")->Stretch(0, kCityHeaderHeight, 0, MenuScreenUI::kTabBarHeight));
  ui.eventScrollContent = ui.eventScrollRect->content;
  // Added between the scroll view and the header, so that it lies over the rows but under the
  // header. It starts clear, as the list starts at its top.
  ui.homeEventListScrollShadow = Skin::Ground(panel, "ui/scroll_shadow", kWhite.WithAlpha(0));
  ui.homeEventListScrollShadow->node->StretchTop(kCityHeaderHeight, 56);

  BuildCityHeader(panel, ui);
  // Off at first, because the home tab enables both of its canvases together and this panel's
  // backdrop would cover the city list.
  panel->SetActive(false);
}
