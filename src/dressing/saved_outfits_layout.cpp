// The look of the saved outfits: a row of tall cards that scrolls sideways.
#include "dressing/game_screen.h"
#include "dressing/saved_outfits.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "ui/inventory_item_button.h"
#include "ui/item_icon.h"
#include "ui/popup.h"
#include "ui/skin.h"

namespace {

using Skin::Hue;

constexpr Vec2 kPopupSize{1068, 1250};
// Fill in saved_outfits.cpp sizes the scrolled content with its own numbers, 480 for each card and
// 50 at the end, so a change of pitch or first position has to be made there as well.
constexpr float kCardPitch = 475, kFirstCardX = 50;
constexpr float kTileScale = 1.75f, kTileExtraHeight = 180, kAttributeRoom = 36, kButtonRowHeight = 136;
// The extra height is added before scaling, so 180 becomes 180 * 1.75 = 315 units of the card.
constexpr Vec2 kTileSize = InventoryItemButton::kSize + Vec2{0, kTileExtraHeight};
// The button row is added after scaling and keeps its 136 units: 120 for the buttons and a gap of
// 16 under the tile.
constexpr Vec2 kCardSize = kTileSize * kTileScale + Vec2{0, kButtonRowHeight};

// An empty hanger over a line of advice.
Node* AddHint(Node* parent, const char* term, float pictureSide, float textSize) {
  Node* hint = Skin::Picture(parent, "ui/inset")->node;
  Node* disc = Skin::Picture(hint, "ui/circle", Palette::kPanel)->node;
  // Raised by less than half its side, the disc reaches a little below the middle: with a side of
  // 380 its centre is 171 above and its lower edge 19 below.
  disc->Place(Anchor::Center, {0, pictureSide * 0.45f}, {pictureSide, pictureSide});
  Skin::Icon(disc, "closet", pictureSide * 0.6f, Palette::kPink);
  Skin::Picture(disc, "ui/sparkle", Palette::kGold)->node->PlaceCenter(Anchor::TopRight, {-30, -30}, {96, 96});
  Node* words = Skin::Term(hint, term, textSize)->SetAlign(Align::Center, VAlign::Top)->node->Stretch(40, 60, 40, 30);
  // Ends the text area at half the height, so that the top inset of 60 counts from the middle and
  // the words start below the disc.
  words->anchorMax.y = 0.5f;
  return hint;
}

Node* AddScrollArrow(Node* content) {
  Node* arrow = Skin::Picture(content, "ui/circle", Palette::kPink)->node->Place(Anchor::Right, {-14, 40}, {92, 92});
  Skin::Icon(arrow, "right", 60);
  // Sways without end between the placed x of -14 and -28, whether or not the arrow is shown.
  Tween(arrow).X(-28, 0.5f).Ease(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
  return arrow;
}

}  // namespace

SavedOutfits* SavedOutfits::Build(GameScreen* screen) {
  Popup* popup = Popup::Build(screen->node, "loadOutfit_Popup", Sort::kDressingPopup, kPopupSize);
  auto* self = popup->node->Add<SavedOutfits>();
  self->screen_ = screen;
  self->popup = popup;
  Node* content = popup->content;
  content->position.y = -40;
  Skin::TitledPanel(content, "Outfits_Title")->node->Parent()->StretchTop(-34, 124, 170);

  self->loadOutfit_NoSavedOutfitsText = AddHint(content, "Outfits_None", 380, 46)->Stretch(70, 124, 70, 80);
  self->freePlace_ = AddHint(content, "Outfits_More", 240, 36)->Place(Anchor::TopRight, {-82, -124}, kCardSize);
  // The insets leave 1068 - 2 * 29 = 1010 units in sight, exactly the content width of two cards,
  // 2 * 480 + 50. A third card is the first that needs scrolling, which is what kCardsInSight in
  // saved_outfits.cpp relies on.
  self->loadOutfit_ScrollRect = ScrollView::Build(content->AddChild("loadOutfit_ScrollRect")->Stretch(29, 124, 29, 70),
                                                  ScrollView::Axis::Horizontal);
  // Covers scrolling only; Show refreshes the arrow itself, because the number of outfits can
  // change while the position stays at 0.
  self->loadOutfit_ScrollRect->onValueChanged.Set([self](Vec2) { self->RefreshArrow(); });
  self->loadOutfit_ScrollArrow = AddScrollArrow(content);

  Button* close = Skin::CloseButton(content, "loadOutfit_Popup_Close_Button");
  close->node->position.x = -66;
  close->onClick.Set([self] { self->Hide(); });
  return self;
}

// Builds the card without any behaviour and returns the parts that Fill connects. The index
// decides both the place and the node names, so the old row has to be cleared before the same
// indices are used again.
SavedOutfits::Card SavedOutfits::AddCard(int index) {
  const std::string number = "[" + std::to_string(index) + "]";
  Node* card = loadOutfit_ScrollRect->content->AddChild("outfit" + number);
  card->Place(Anchor::TopLeft, {kFirstCardX + index * kCardPitch, 0}, kCardSize);

  InventoryItemButton* tile = InventoryItemButton::Create(card, "preview");
  tile->node->Place(Anchor::Top, {}, kTileSize)->SetScale(kTileScale);
  // She stands a little to the right, clear of the attributes.
  tile->itemIcon->node->position.x += kAttributeRoom / 2;
  // The icon moves by half of the 36 units and narrows by all of them, so a centred icon gives up
  // the whole strip on its left and keeps its right edge.
  tile->itemIcon->node->size.x -= kAttributeRoom;
  // The limit for the icon follows the changed room: narrower by the strip, taller by what was
  // added to the tile.
  tile->itemIcon->iconMaxSize += Vec2{-kAttributeRoom, kTileExtraHeight};
  tile->itemIcon->detail = ContentStore::Detail::Full;
  tile->SetFrame(static_cast<int>(RarityItem::NOBLE));

  Button* load = Skin::TextButton(card, "loadOutfit_Load" + number, Hue::Green, "Outfits_Wear").button;
  // The 136 units left over are the delete button's 120 and a gap of 16.
  load->node->Place(Anchor::BottomRight, {}, {kCardSize.x - 136, 120});
  Button* remove = Skin::IconButton(card, "loadOutfit_Delete" + number, Hue::Red, "trash");
  remove->node->Place(Anchor::BottomLeft, {}, {120, 120});
  return {tile, load, remove};
}
