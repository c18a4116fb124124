// The look of an item tile.
#include "data/color_utils.h"
#include "engine/render/content_store.h"
#include "engine/text/localization.h"
#include "engine/text/unicode.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"
#include "ui/font_swapper.h"
#include "ui/inventory_item_button.h"
#include "ui/item_icon.h"
#include "ui/palette.h"
#include "ui/skin.h"

using Skin::AddImage;

namespace {

// The plate holds a name of three lines at the least text size, inside a margin that keeps the last line's lower
// strokes off its edge.
constexpr float kRim = 12, kPlateHeight = 100, kPlateBottom = 15, kNameMargin = 5;
// Arabic letters sit low in the room that the layout gives a line, and their last line's lower strokes would meet the
// plate's edge: their name is raised by this, which centres its ink on the plate.
constexpr float kRightToLeftRaise = 7;
// Badges that stand on the plate.
constexpr float kAbovePlate = kPlateBottom + kPlateHeight + 31;

Image* AddPlate(Node* parent, Color tint) {
  Image* plate = AddImage(parent->AddChild("plate")->StretchBottom(kPlateBottom, kPlateHeight, kRim), "ui/round", tint);
  plate->borderScale = 0.55f;
  return plate;
}

// A style word's pill, in the tile's units: as wide as its word, within these.
constexpr float kPillMargin = 5, kPillPadding = 6, kLeastPillWidth = 80, kMostPillWidth = 140;

Text* AddLabel(Node* parent, float size, Color color, float margin) {
  Text* label = parent->AddChild("label")->Stretch(margin, 0, margin, 0)->Add<Text>("", size, color);
  label->style.wrap = false;
  return label->ShrinkToFit(std::min(size, Skin::kSmallestTextUnits));
}

}  // namespace

InventoryItemButton* InventoryItemButton::Create(Node* parent, std::string name) {
  return parent->AddChild(std::move(name))->Place(Anchor::Center, {}, kSize)->Add<InventoryItemButton>();
}

void InventoryItemButton::Awake() {
  front = node->AddChild("front")->Stretch();
  front->Add<Facing>(Facing::Side::Front);
  btnImage = AddImage(front, "ui/frame_common");
  btnImage->raycastTarget = true;

  Node* window = front->AddChild("picture")->Stretch(kRim, kRim, kRim, kPlateBottom + kPlateHeight + 2);
  window->Add<Mask>(18);
  itemIcon = window->Add<ItemIcon>();
  itemIcon->iconMaxSize = window->LocalRect().Size() - Vec2{14, 10};
  itemIcon->onLoaded = [this] { StopSpinner(); };
  loadingIconRT = window->AddChild("spinner")->Place(Anchor::Center, {}, {84, 84});
  AddImage(loadingIconRT, "ui/spinner", Palette::kPurple.WithAlpha(0.45f));
  loadingIconRT->SetActive(false);

  AddPlate(front, kWhite.WithAlpha(0.8f));
  textBgRT = front->AddChild("textBg")->Place(Anchor::Center, {}, kSize);
  AddPlate(textBgRT, Palette::kPanel);
  textBgRT->SetActive(false);
  Node* name =
      front->AddChild("name")->StretchBottom(kPlateBottom + kNameMargin, kPlateHeight - 2 * kNameMargin, kRim + 2);
  // Every name of the catalogue fits at NameSize; only another caption may shrink, and not far.
  itemNameTextBig = name->Add<Text>("", 30, Palette::kInk)->ShrinkToFit(Skin::kSmallestTextUnits);
  itemNameTextBig->style.lineSpacing = 0.8f;
  PlaceName();

  BuildAttributeBars();
  BuildBadges();

  Node* back = node->AddChild("back")->Stretch();
  back->Add<Facing>(Facing::Side::Back);
  AddImage(back, "ui/card_back")->raycastTarget = true;
}

void InventoryItemButton::PlaceName() {
  itemNameTextBig->node->position.y =
      kPlateBottom + kNameMargin + (Localization::IsRightToLeft() ? kRightToLeftRaise : 0);
}

void InventoryItemButton::BuildBadges() {
  // Within the tile, since a list clips whatever reaches past the tiles of its outer columns, and wide enough for the
  // word in every language.
  newBadge = front->AddChild("newBadge")->Place(Anchor::TopRight, {-6, -6}, {172, 48});
  AddImage(newBadge, "ui/ribbon_tag");
  Text* newText = AddLabel(newBadge, 30, kWhite, 14);
  newText->node->position.x = -4;
  newText->node->Add<Localize>("Tile_New");

  ownedGraphics = front->AddChild("owned")->PlaceCenter(Anchor::BottomRight, {-40, kAbovePlate}, {64, 64});
  AddImage(ownedGraphics, "ui/circle");
  AddImage(ownedGraphics->AddChild("disc")->Stretch(4, 4, 4, 4), "ui/circle", Palette::kGreen);
  AddImage(ownedGraphics->AddChild("check")->Stretch(12, 12, 12, 12), "ui/icon_check");

  inventoryCounter =
      AddImage(front->AddChild("counter")->PlaceCenter(Anchor::BottomLeft, {42, kAbovePlate}, {58, 58}), "ui/circle");
  AddImage(inventoryCounter->node->AddChild("ring")->Stretch(-2, -2, -2, -2), "ui/ring");
  inventoryCounterTxt = AddLabel(inventoryCounter->node, 32, kWhite, 4)->SetOutline(Palette::kInk);

  Node* sell = front->AddChild("sellBtn")->StretchBottom(4, 88, 6);
  AddImage(sell, "ui/button_green")->hitPadding = 12;
  sellBtn = sell->Add<Button>();
  sellBtnText = AddLabel(sell, 38, kWhite, 16)->SetOutline(Color::Hex(0x1a6642));
  sellBtnText->node->position.y = 4;

  for (Node* badge : {newBadge, ownedGraphics, inventoryCounter->node, sell}) badge->SetActive(false);
  FontSwapper::RegisterNew({itemNameTextBig, sellBtnText, newText});
}

void InventoryItemButton::BuildAttributeBars() {
  attribBarsGO = front->AddChild("attribBars")->Stretch();
  for (Image*& bar : attribBars) {
    Node* node = attribBarsGO->AddChild("bar");
    bar = AddImage(node, "ui/pill");
    AddLabel(node, 16, kWhite, kPillMargin)->SetOutline(Palette::kInk, 0.14f);
    AddImage(node->AddChild("ring")->Stretch(-2, -2, -2, -2), "ui/ring");
    node->AddChild("sign")->Stretch(9, 9, 9, 9)->Add<Image>(nullptr, Palette::kInk)->hideWithoutSprite = true;
    node->SetActive(false);
  }
  attribBarsGO->SetActive(false);
}

void InventoryItemButton::SetBar(int index, EventItemAttribute attribute, bool asWord) {
  const bool rated = attribute != EventItemAttribute::NONE;
  const std::string name(EnumName(attribute));
  Image* bar = attribBars[index];
  const std::string word = rated && asWord ? Unicode::ToUpper(Localization::Translate("Attrib_" + name)) : "";
  Text* label = bar->node->Find("label")->Get<Text>();
  label->SetText(word);
  // A word's pill grows with the word, which is longer in some languages than the pill is in English.
  const float wordWidth =
      std::clamp(label->PreferredWidth() + 2 * kPillMargin + kPillPadding, kLeastPillWidth, kMostPillWidth);
  const Vec2 size = asWord ? Vec2{wordWidth, 26} : Vec2{54, 54};
  bar->node->Place(Anchor::TopLeft, {8, -14 - index * (size.y + 5)}, size);
  bar->sprite = ContentStore::Get(asWord ? "ui/pill" : "ui/circle");
  bar->borderScale = size.y / 64;
  bar->color = ColorUtils::AttribToColor(attribute);

  bar->node->Find("sign")->Get<Image>()->color.a = rated ? 1 : 0.3f;
  bar->node->Find("ring")->SetActive(!asWord);
  bar->node->Find("sign")->Get<Image>()->sprite = asWord ? nullptr : ContentStore::Get(Skin::AttributeIcon(attribute));
}
