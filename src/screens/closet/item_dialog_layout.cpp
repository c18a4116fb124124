// The look of the closet's item dialog and of its question before a sale.
#include "data/color_utils.h"
#include "engine/text/localization.h"
#include "engine/text/unicode.h"
#include "rules/rating_system.h"
#include "screens/closet/menu_inventory_ui.h"
#include "ui/closet_attribute_bar.h"
#include "ui/inventory_item_button.h"
#include "ui/skin.h"
#include "ui/text_utils.h"

namespace {

// Of the two rarities that have no heading picture.
constexpr std::array<Color, 2> kPlainTitleColors{
    {{0.9098039f, 0.7921569f, 0.7137255f}, {0.7490196f, 0.7176471f, 0.8156863f}}};
// The highest number of a rarity picture. PaintInfoDialog uses it for rarities with a greater
// value too.
constexpr int kLastRarityPicture = 5;
constexpr float kTitleHeight = 132, kTileScale = 1.5f, kShowcaseY = -6;

}  // namespace

// Builds the dialog once, with its title, rarity and price left blank. The same widgets then serve
// whichever item is opened, so whatever depends on the item has to be set again each time.
void MenuInventoryUI::BuildInfoDialog() {
  infoWindow = Popup::Build(node, "infoWindow", Sort::kTabPopup, {960, 980});
  Node* panel = infoWindow->content;
  panel->position.y = -30;
  Skin::Ground(panel, "ui/card")->node->Stretch(-16, -14, -16, -20);
  infoWindow_MainBg = Skin::Ground(panel, "ui/rarity_panel_0");

  // The masked node covers the whole panel, and the title's background hangs inside it. The mask
  // therefore shapes the corners of the strip at the panel's top.
  Node* rounded = panel->AddChild("heading")->Stretch();
  rounded->Add<Mask>(36);
  // Has no picture yet, since PaintInfoDialog chooses between a picture and a plain colour.
  infoWindow_TitleBG = rounded->AddChild("titleBG")->StretchTop(0, kTitleHeight)->Add<Image>();
  infoWindow_TitleBG->borderScale = kTitleHeight / 90;
  infoWindow_Title = Skin::Label(infoWindow_TitleBG->node, {}, 54, Skin::Ink::Light);
  infoWindow_Title->node->Stretch(100, 8, 100, 14);
  infoWindow_Rarity = Skin::Label(panel, {}, 42);
  infoWindow_Rarity->node->StretchTop(kTitleHeight + 18, 72, 60);

  Skin::Picture(panel, "ui/glow")->node->Place(Anchor::Center, {-236, kShowcaseY}, {480, 640});
  infoWindow_InventoryBtn = InventoryItemButton::Create(panel, "infoWindow_InventoryBtn");
  // Shares its centre with the glow behind it, so the two have to be moved together.
  infoWindow_InventoryBtn->node->SetScale(kTileScale)->position = {-236, kShowcaseY};
  BuildAttributeBlock(panel);

  const auto sell = Skin::TextButton(panel, "itemDetail_SellItem", Skin::Hue::Green, {}, 52);
  itemDetail_SellItem = sell.button;
  itemDetail_BuyBtnPrice = sell.label;
  sell.button->node->Place(Anchor::Bottom, {0, 50}, {560, 136});

  // Lies over the sell button: both are 560 wide and centred 118 units above the panel's lower
  // edge. One has to be hidden while the other shows.
  itemDetail_NotForSale = Skin::Picture(panel, "ui/pill", kWhite.WithAlpha(0.6f))->node;
  itemDetail_NotForSale->Place(Anchor::Bottom, {0, 72}, {560, 92});
  Skin::Icon(itemDetail_NotForSale, "lock", 52, Palette::kSoftInk)->node->Place(Anchor::Left, {30, 0}, {52, 52});
  Skin::Term(itemDetail_NotForSale, "Closet_NotForSale", 38)->node->Stretch(90, 0, 60, 0);

  infoWindow_Close = Skin::CloseButton(panel, "infoWindow_Close");
  infoWindow_Close->node->position = {-26, -14};
}

void MenuInventoryUI::BuildAttributeBlock(Node* panel) {
  infoWindow_AttribGO = Skin::Picture(panel, "ui/card")->node;
  // Follows the height of the enlarged tile beside it, plus 4 units, so a change to the tile's
  // size or scale carries over to this card.
  infoWindow_AttribGO->Place(Anchor::Center, {200, kShowcaseY - 2},
                             {460, InventoryItemButton::kSize.y * kTileScale + 4});
  Skin::Term(infoWindow_AttribGO, "Closet_Style", 42)->node->StretchTop(28, 70, 30);
  for (int i = 0; i < std::ssize(infoWindow_Attribs); ++i) {
    AttributeRow& row = infoWindow_Attribs[i];
    // The rows are centred at 86, -34 and -154, which makes row 1 the middle one.
    row.node = infoWindow_AttribGO->AddChild("attribute")->Place(Anchor::Center, {0, 86 - i * 120}, {410, 100});
    row.bar = ClosetAttributeBar::Build(row.node, {50, 0});
    row.medallion = Skin::Picture(row.node, "ui/circle");
    row.medallion->node->Place(Anchor::Left, {}, {92, 92});
    row.sign = Skin::Icon(row.medallion->node, "close", 60, Palette::kInk);
  }
}

// Fills one row for each of the item's strongest attributes. An item without a rating category
// goes through the same loop with the attribute NONE, and there only the middle row is active,
// with a full bar in black text outlined in white.
void MenuInventoryUI::ShowAttributes(const WearableItem& item) {
  const bool rated = item.ratingCategory != RatingCategory::NONE;
  const auto strongest = DataManager::GetTopThreeAttributes(item);
  std::vector<Text*> labels;
  std::vector<std::string> words;
  for (size_t i = 0; i < strongest.size(); ++i) {
    // The index comes from the list of strongest attributes, so that list must not have more
    // entries than the three rows.
    const AttributeRow& row = infoWindow_Attribs[i];
    const EventItemAttribute attribute = rated ? strongest[i].first : EventItemAttribute::NONE;
    const std::string name = EnumName(attribute);
    row.node->SetActive(rated || i == 1);
    row.bar->barImage->color = ColorUtils::AttribToColor(attribute);
    row.medallion->color = rated ? row.bar->barImage->color : Palette::kInset;
    row.sign->sprite = ContentStore::Get(Skin::AttributeIcon(attribute));
    // Labels and words are added in pairs, also for inactive rows, so that equal indices belong
    // together in the call after the loop.
    labels.push_back(row.bar->barText);
    words.push_back(Localization::Translate("Attrib_" + name));
    row.bar->barText->color = rated ? kWhite : kBlack;
    row.bar->barText->outlineColor = rated ? Palette::kInk : kWhite;
    // Clears the width left from the item shown before, ahead of setting the new share.
    row.bar->maskRt->size.x = 0;
    row.bar->SetSizePct(rated ? RatingSystem::GetAttributePct(item, attribute) : 1);
  }
  Skin::SetRowInCapitals(labels, words, TextUtils::StyleTagWords());
}

void MenuInventoryUI::PaintInfoDialog(RarityItem rarity) {
  // A rarity with the value 1 keeps picture 1, while one with the value 7 would get picture 5.
  // Without the limit a greater value would ask for a picture number beyond the last.
  const int picture = std::min(static_cast<int>(rarity), kLastRarityPicture);
  // True for pictures 0 and 1. It also guards the index into kPlainTitleColors below.
  const bool plain = picture < std::ssize(kPlainTitleColors);
  infoWindow_MainBg->sprite = ContentStore::Get(fmt::format("ui/rarity_panel_{}", picture));
  infoWindow_TitleBG->sprite = plain ? nullptr : ContentStore::Get(fmt::format("ui/rarity_top_{}", picture));
  // The image is used again for the next item, so the tint is set in both cases. White leaves a
  // heading picture in its own colours, where a tint left from a plain rarity would stain it.
  infoWindow_TitleBG->color = plain ? kPlainTitleColors[picture] : kWhite;
}

void MenuInventoryUI::BuildSellConfirmation() {
  // Has a sort layer of its own, unlike the item dialog and the filter window, which share one.
  // CloseOnTop relies on the same ranking when it closes the confirmation first.
  sellConfirm_GO = Popup::Build(node, "sellConfirm_GO", Sort::kTabConfirmation, {880, 740}, kLightMotion);
  Node* content = sellConfirm_GO->content;
  Skin::TitledPanel(content, "Closet_SellTitle");

  sellConfirm_Tile = InventoryItemButton::Create(content, "sellConfirm_Tile");
  sellConfirm_Tile->node->position = {-240, 66};
  Skin::Term(content, "Closet_SellDefaultPart", 40)->node->Place(Anchor::Center, {140, 66}, {460, 340});

  const auto sell = Skin::TextButton(content, "sellConfirm_SellBtn", Skin::Hue::Green, {}, 50);
  sellConfirm_SellBtn = sell.button;
  // The label starts blank and is kept apart from the button, so its text can be set for each
  // sale.
  sellConfirm_SellBtnTxt = sell.label;
  sell.button->node->Place(Anchor::Bottom, {0, 84}, {540, 132});
  sellConfirm_CloseButton = Skin::CloseButton(content, "sellConfirm_CloseButton");
}
