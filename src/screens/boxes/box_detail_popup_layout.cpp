/*
 * Builds the popup's fixed frame once and later recolours it for the box on show. Awake lays down
 * the ground, the grid, the header and the footer, and hands both ways of closing to Hide. The
 * grid makes no tiles itself: scrolling is passed to the recycler, which calls back to have a tile
 * placed and filled. DressFor then swaps the sprites and the tint by the box's rank, so it needs
 * the pictures that Awake made.
 */
#include "engine/ui/localize.h"
#include "engine/ui/scroll_view.h"
#include "screens/boxes/box_detail_popup.h"
#include "screens/boxes/rarity_look.h"
#include "ui/inventory_item_button.h"
#include "ui/popup.h"
#include "ui/skin.h"
#include "ui/sprite_loader.h"

namespace {

constexpr float kWidth = 940, kHeaderHeight = 190, kFooterHeight = 190;
constexpr float kColumnPitch = 285, kRowHeight = 357.5f;
// The two lowest ranks have a plain heading.
constexpr Color kPlainHeadings[] = {{0.9098039f, 0.7921569f, 0.7137255f}, {0.7490196f, 0.7176471f, 0.8156863f}};

}  // namespace

void BoxDetailPopup::Awake() {
  popup = Popup::Build(node, "boxDetail", Sort::kTabPopup, {});
  popup->OnBackdropTap([this] { Hide(); });
  // As tall as the screen allows.
  Node* panel = popup->content->Stretch(0, 230, 0, 130);
  // With both x anchors on the middle, size.x is a true width instead of an inset from the
  // parent's sides.
  panel->anchorMin.x = panel->anchorMax.x = 0.5f;
  panel->size.x = kWidth;
  mainBG = Skin::Ground(panel, "ui/rarity_panel_0");
  BuildGrid(panel);
  BuildHeader(panel);

  footer = Skin::Picture(panel, "ui/panel_plain")->node->StretchBottom(-8, kFooterHeight + 8, -6);
  bottomBgText = Skin::Label(footer, {}, 46);
  bottomBgText->node->Stretch(50, 24, 50, 30);

  boxDetailCloseBtn = Skin::CloseButton(panel, "boxDetailCloseBtn");
  boxDetailCloseBtn->onClick.Set([this] { Hide(); });
}

void BoxDetailPopup::BuildHeader(Node* panel) {
  topBG = Skin::Picture(panel, "ui/rarity_top_2");
  // Must be read before StretchTop changes the node's height. The ground takes the same scale, so
  // the borders of both pictures match; hence mainBG has to exist before BuildHeader runs.
  topBG->borderScale = mainBG->borderScale = kHeaderHeight / topBG->node->size.y;
  Node* header = topBG->node->StretchTop(0, kHeaderHeight);
  boxPicture = Skin::EmptyPicture(header, "boxPicture");
  boxPicture->node->Place(Anchor::BottomLeft, {24, 8}, {240, 240});
  titleText = Skin::Label(header, {}, 60, Skin::Ink::Light);
  titleText->node->Stretch(270, 24, 110, 80)->Add<Localize>();
  Skin::Term(header, "Box_Contents", 32)->node->Stretch(270, 108, 110, 26);
}

void BoxDetailPopup::BuildGrid(Node* panel) {
  boxDetailScrollRect =
      ScrollView::Build(panel->AddChild("boxDetailScrollRect")->Stretch(12, kHeaderHeight + 8, 12, kFooterHeight - 12));
  boxDetailScrollRect->SetEnabled(false);
  // The handler uses sRec unchecked, so no scroll may be reported before the emplace below.
  boxDetailScrollRect->onValueChanged.Set([this](Vec2 position) { sRec->OnScrollChanged(position); });
  sRec.emplace(boxDetailScrollRect->content);
  sRec->scrollRect = boxDetailScrollRect;
  sRec->columns = 3;
  sRec->singleRowHeight = kRowHeight;
  sRec->bottomPadding = 20;
  sRec->inventoryButtonPositioning = [this](int column, InventoryItemButton* tile, const WearableItem* item, int row,
                                            Vec2 contentSize, int) {
    // Columns 0, 1 and 2 land at x = -285, 0 and 285. Rows count down from the top edge: in
    // content 1000 high, row 0 is centred at 500 - 178.75 = 321.25 and row 1 at -36.25.
    tile->node->position = {(column - 1) * kColumnPitch, contentSize.y / 2 - (row + 0.5f) * kRowHeight};
    FillTile(tile, item);
  };
}

void BoxDetailPopup::DressFor(const WearableItemCase& box) {
  const int rank = RarityLook::Rank(box);
  // Ranks 0 and 1 share one heading sprite and differ by tint. From rank 2 the sprite brings its
  // own colours, and white clears the tint that an earlier box may have left.
  const bool plain = rank < std::ssize(kPlainHeadings);
  mainBG->sprite = ContentStore::Get(fmt::format("ui/rarity_panel_{}", rank));
  topBG->sprite = ContentStore::Get(plain ? "ui/rarity_top_plain" : fmt::format("ui/rarity_top_{}", rank));
  topBG->color = plain ? kPlainHeadings[rank] : kWhite;
  // The new picture arrives later, so the last box's must go first; a box without sprites keeps
  // the empty picture.
  boxPicture->sprite = nullptr;
  if (!box.sprites.empty()) DataManager::GetSpriteFromBundleAsync(boxPicture, box.sprites[0].spritePath);
}
