// The look of the closet's header and grid.
#include "engine/ui/scroll_view.h"
#include "screens/closet/menu_inventory_ui.h"
#include "screens/shared/top_tab.h"
#include "ui/inventory_item_button.h"
#include "ui/notif_icon_animation.h"
#include "ui/skin.h"
#include "ui/state_button.h"

namespace {

constexpr float kHeaderTop = 168, kHeaderHeight = 276, kHeaderMargin = 22;
// Comes to 438, which lets the grid begin 6 units above the header's lower edge.
constexpr float kGridTop = kHeaderTop + kHeaderHeight - 6;
constexpr float kRowHeight = 294.59f, kColumnWidth = 250, kTileScale = 0.81f;
constexpr Vec2 kTabSize{320, 110}, kToolSize{122, 100};
constexpr float kToolStep = 134, kToolsBottom = 30;

// The slot is counted from the header's right edge: slot 0 sits 22 units in from it, slot 1 sits
// 156 units in.
Button* ToolButton(Node* header, std::string name, int fromRight) {
  Node* node = Skin::Picture(header, "ui/tab_off")->node;
  node->name = std::move(name);
  node->Place(Anchor::BottomRight, {-kHeaderMargin - fromRight * kToolStep, kToolsBottom}, kToolSize);
  Button* button = Skin::MakeTappable(node);
  button->image->hitPadding = 6;
  return button;
}

}  // namespace

void MenuInventoryUI::BuildHeader() {
  Image* card = Skin::Picture(node, "ui/card");
  card->raycastTarget = true;
  Node* header = card->node->Place(Anchor::Top, {0, -kHeaderTop}, {1030, kHeaderHeight});

  // These arrays are read with the same index as tabs_, so their order has to stay body, head,
  // aesthetics.
  constexpr std::array kTabNames{"clothesTabBtn", "headTabBtn", "aestheticsTabBtn"};
  constexpr std::array kTabIcons{"body", "head", "aesthetics"};
  constexpr std::array kTabTerms{"TabBody", "TabHead", "TabAesthetics"};
  // In the order of DisplayMode, because Awake casts a button's index straight to a mode.
  constexpr std::array kModeIcons{"grid", "stats", "sell"};
  for (int i = 0; i < 3; ++i) {
    KindTab& tab = tabs_[i];
    tab.button = MakeTopTab(header, kTabNames[i], kTabSize, kTabIcons[i], kTabTerms[i]);
    // Puts the tabs at -333, 0 and 333. At 320 wide, that leaves 13 units between neighbours.
    tab.button->node->Place(Anchor::Top, {(i - 1) * 333, -kHeaderMargin}, kTabSize);
    tab.newTag = MakeNotifBadge(tab.button->node, Anchor::TopRight, {-16, -12});

    controlButtons[i] = MakeTopTab(header, fmt::format("controlButtons[{}]", i), kToolSize, kModeIcons[i], {});
    controlButtons[i]->node->Place(Anchor::BottomLeft, {kHeaderMargin + i * kToolStep, kToolsBottom}, kToolSize);
  }

  Node* count = header->AddChild("count")->Place(Anchor::Bottom, {68, kToolsBottom}, {290, kToolSize.y});
  Skin::Icon(count, "closet", 56, Palette::kSoftInk)->node->Place(Anchor::Left, {24, 2}, {56, 56});
  // Created without text; FilterBtnActiveCheck writes the count after each filling of the grid.
  shownCountText = Skin::Label(count, {}, 42)->SetAlign(Align::Left);
  shownCountText->color = Palette::kSoftInk;
  shownCountText->node->Stretch(94, 0, 0, 0);

  filterBtn = ToolButton(header, "filterBtn", 0);
  filterBtnIcon = Skin::Icon(filterBtn->node, "filter", 62);
  clearFilterBtn = ToolButton(header, "clearFilterBtn", 1);
  Skin::Icon(clearFilterBtn->node, "filter", 56, Palette::kPurple)->node->position = {-10, 2};
  Skin::Icon(clearFilterBtn->node, "close", 36, Palette::kRed)->node->position = {24, -16};
}

// The recycler starts with an empty list, and Awake gives it its positioning callback afterwards.
// Items must not be added before that callback is set, since it is what places and fills the
// tiles.
void MenuInventoryUI::BuildGrid() {
  scrollRect = ScrollView::Build(node->AddChild("scrollRect")->Stretch(0, kGridTop, 0, 0));
  sRec = std::make_unique<ScrollRecycler>(ItemList{}, scrollRect, scrollRect->content);
  sRec->singleRowHeight = kRowHeight;
  sRec->bottomPadding = 250;

  // Starts fully transparent, in step with visibleShadow being false. OnScrollChanged fades it
  // only when that flag changes, so the two have to begin in agreement.
  topScrollShadow = Skin::Ground(node, "ui/fade_down", Palette::kPurple.WithAlpha(0));
  topScrollShadow->node->Place(Anchor::Top, {0, -kGridTop}, {980, 44});

  noItemsFoundText = node->AddChild("noItemsFoundText")->Place(Anchor::Center, {0, -110}, {820, 600});
  Node* disc = Skin::Picture(noItemsFoundText, "ui/circle", kWhite.WithAlpha(0.7f))->node;
  disc->Place(Anchor::Top, {}, {300, 300});
  Skin::Icon(disc, "closet", 180, Palette::kPink)->node->position.y = 10;
  Skin::Picture(disc, "ui/sparkle", Palette::kGold)->node->Place(Anchor::TopRight, {10, 0}, {84, 84});
  Skin::Term(noItemsFoundText, "Closet_NoItems", 58)->node->StretchTop(330, 90);
  Skin::Term(noItemsFoundText, "Closet_NoItemsHint", 38)
      ->SetAlign(Align::Center, VAlign::Top)
      ->node->StretchTop(430, 160);
  // Stays hidden until FillGrid finds that the list for the open tab is empty.
  noItemsFoundText->SetActive(false);
}

void MenuInventoryUI::PositionTile(InventoryItemButton* tile, int column, int row, float contentHeight) const {
  // Columns 0 to 3 land at -375, -125, 125 and 375, so four columns are centred on the content.
  // Rows are measured down from the content's top edge, which is half its height above the middle:
  // with a height of 1000, row 0 is centred at about 352.7 and row 1 at about 58.1.
  tile->node->position = {(column - 1.5f) * kColumnWidth, contentHeight / 2 - kRowHeight / 2 - kRowHeight * row};
  tile->node->SetScale(kTileScale);
}
