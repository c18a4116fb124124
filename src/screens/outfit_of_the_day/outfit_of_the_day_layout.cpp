// The look of the outfit of the day: its banner, the model on a stage between her items, and the chat group's card.
#include "avatar/avatar_renderer.h"
#include "engine/tween/tween.h"
#include "screens/outfit_of_the_day/outfit_of_the_day.h"
#include "screens/shared/frames.h"
#include "screens/shared/home_banner.h"
#include "ui/inventory_item_button.h"
#include "ui/rays.h"
#include "ui/skin.h"

namespace {

constexpr Vec2 kPanelSize{1020, 1510}, kStageSize{920, 1140};
// Tile offsets count from the stage's centre. Four rows, the most that eight tiles make, put the
// outer centres 3 * 274 = 822 apart, within the stage's height of 1140.
constexpr float kTileScale = 0.79f, kTileColumnX = 338, kTileStepY = 274;
constexpr Color kHighlight = Color::Hex(0xffe08a);

// A white-rimmed tag with a term, or with a label for the caller to set.
Text* Tag(Node* parent, Vec2 anchor, Vec2 position, Vec2 size, Color color, std::string term = {}) {
  // The outer pill is the rim. The coloured one inside stands 4 in from each edge, so a tag of 196
  // by 60 shows 188 by 52 of colour.
  Node* tag = Skin::Picture(parent, "ui/pill")->node->PlaceCenter(anchor, position, size);
  Skin::Ground(tag, "ui/pill", color)->node->Stretch(4, 4, 4, 4);
  Text* label = Skin::Term(tag, std::move(term), 32);
  label->color = kWhite;
  // A phrase too long for one line takes two.
  label->style.lineSpacing = 0.8f;
  label->node->Stretch(16, 2, 16, 2);
  return label;
}

// Tag() returns the label, so Parent() climbs back to the pill, which is what pulses and what the
// caller gets. It starts inactive and has to be activated once the happy hour applies.
Node* HappyHourTag(Node* parent, Vec2 anchor, Vec2 position, Vec2 size) {
  Node* tag = Tag(parent, anchor, position, size, Palette::kRed, "HappyHour")->node->Parent();
  Tween(tag).Scale(1.07f, 0.55f).Ease(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
  tag->SetActive(false);
  return tag;
}

}  // namespace

void OutfitOfTheDay::Awake() {
  BuildBanner(popups_.MenuSlotNode(MenuSlot::OUTFIT_OF_THE_DAY_BANNER));

  Node* panel = popups_.MenuSlotNode(MenuSlot::OUTFIT_OF_THE_DAY_POPUP)->Place(Anchor::Center, {0, -4}, kPanelSize);
  Skin::TitledPanel(panel, "OutfitOfTheDay");
  BuildStage(panel);
  BuildOffer(panel);
  outfitOfTheDay_CloseBtn = Skin::CloseButton(panel, "outfitOfTheDay_CloseBtn");

  // The card hangs just below the popup: the panel's lower edge is at -4 - 1510 / 2 = -759 and the
  // card's upper edge at -846 + 160 / 2 = -766. A change to the panel's height or offset has to
  // move this number too.
  BuildChatGroup(
      popups_.MenuSlotNode(MenuSlot::CHAT_GROUP_POPUP)->Place(Anchor::Center, {0, -846}, {kPanelSize.x, 160}));
}

void OutfitOfTheDay::BuildBanner(Node* holder) {
  outfitMainButton = MakeHomeBanner(holder, Color::Hex(0x9a6ad6), "promo/portrait_1", "OutfitOfTheDay");
  timerText = Tag(holder, Anchor::BottomLeft, {122, 142}, {196, 60}, Palette::kPurple);
  // Digits of one width keep the text from shifting as the countdown ticks.
  timerText->style.evenDigits = true;
  happyHourTag = HappyHourTag(holder, Anchor::BottomRight, {-142, 142}, {232, 60});
}

void OutfitOfTheDay::BuildStage(Node* panel) {
  Node* card = panel->AddChild("stage")->Place(Anchor::Top, {0, -96}, kStageSize);
  Node* stage = MenuLayout::FramedWindow(card);
  stage->AddChild("ground")->Stretch()->Add<Image>(nullptr, Color::Hex(0xb98ae4));
  TurnRays(MakeRays(stage, {0, 120}, 1500, kWhite.WithAlpha(0.5f)), 1);
  Skin::Ground(stage, "ui/glow")->node->Stretch(100, 0, 100, 0);
  // Two equal discs 14 apart make a platform: the pink one, added first, shows only as an edge
  // beneath the pale one.
  Skin::Ground(stage, "ui/circle", Color::Hex(0xd9559f))->node->PlaceCenter(Anchor::Bottom, {0, 52}, {450, 84});
  Skin::Ground(stage, "ui/circle", Palette::kPanel)->node->PlaceCenter(Anchor::Bottom, {0, 66}, {450, 84});
  MenuLayout::AddSparkles(stage, {{{-180, 450}, 70}, {{190, 380}, 50}, {{-200, 240}, 38}, {{200, 150}, 60}});

  // The renderer sits on this component's own node, outside the stage; the stage holds just an
  // image with the renderer's picture.
  outfitOfTheDay_renderer = node->Add<AvatarRenderer>(AvatarRenderer::kFullFigure);
  figure_ = Skin::EmptyPicture(stage, "figure");
  figure_->sprite = outfitOfTheDay_renderer->Snapshot();
  figure_->node->Place(Anchor::Center, {0, 6}, {490, 1120});

  // The loop takes the pointers by reference, which is how the member array gets filled. All the
  // tiles exist from the start, and ArrangeTiles() later shows as many as the outfit needs.
  for (InventoryItemButton*& tile : outfitOfTheDay_ListOfItems) {
    tile = InventoryItemButton::Create(stage, "outfitOfTheDay_ListOfItems");
    tile->node->SetScale(kTileScale);
  }
}

// Left and right in turn, each column centred.
void OutfitOfTheDay::ArrangeTiles(int count) {
  for (int i = 0; i < kTiles; ++i) {
    const bool left = i % 2 == 0;
    // `left` counts as 1 here, so the left column gets the odd tile. Five items give 3 rows left,
    // at 274, 0 and -274, and 2 rows right, at 137 and -137. The count must not exceed kTiles, or
    // the columns are centred for rows that have no tile.
    const int rows = (count + left) / 2;
    Node* tile = outfitOfTheDay_ListOfItems[i]->node;
    tile->SetActive(i < count);
    tile->position = {left ? -kTileColumnX : kTileColumnX, ((rows - 1) / 2.0f - i / 2) * kTileStepY};
  }
}

void OutfitOfTheDay::BuildOffer(Node* panel) {
  Node* timer =
      Skin::Picture(panel, "ui/pill", Palette::kPurple)->node->PlaceCenter(Anchor::Bottom, {0, 242}, {720, 64});
  outfitOfTheDay_PopupTimerText = Skin::Label(timer, {}, 34);
  outfitOfTheDay_PopupTimerText->style.evenDigits = true;
  outfitOfTheDay_PopupTimerText->color = kHighlight;
  outfitOfTheDay_PopupTimerText->node->Stretch(24, 4, 24, 4);

  Node* regular = Skin::Picture(panel, "ui/inset")->node->PlaceCenter(Anchor::Bottom, {-250, 126}, {380, 128});
  outfitOfTheDayPopup_PriceInShop = Skin::Label(regular, {}, 38);
  outfitOfTheDayPopup_PriceInShop->color = Palette::kSoftInk;
  outfitOfTheDayPopup_PriceInShop->node->Stretch(16, 8, 16, 8);

  const auto [button, label] = Skin::TextButton(panel, "outfitOfTheDay_BuyButton", Skin::Hue::Green, {}, 66);
  outfitOfTheDay_BuyButton = button;
  outfitOfTheDay_BuyButtonText = label;
  // The wide right margin leaves room for the discount sticker, which reaches 52 + 62 = 114 into
  // the button and 10 past its edge.
  label->node->Stretch(20, 6, 110, 16);
  button->node->PlaceCenter(Anchor::Bottom, {200, 122}, {470, 140});

  Node* sticker = Skin::Picture(button->node, "ui/circle")->node->PlaceCenter(Anchor::Right, {-52, 6}, {124, 124});
  sticker->rotation = -12;
  Skin::Ground(sticker, "ui/circle", Palette::kRed)->node->Stretch(6, 6, 6, 6);
  // Inside the round of the sticker, whose corners are empty: a percent with a space before its sign is wider.
  discountText_ = Skin::Label(sticker, {}, 38);
  // With wrapping off, a long percentage can only shrink, never break into a second line.
  discountText_->ShrinkToFit(Skin::kSmallestTextUnits)->style.wrap = false;
  discountText_->node->Stretch(20, 20, 20, 20);
  discountText_->color = kWhite;

  // The tag stands on the countdown's pill: its lower edge, 304 - 30, and the pill's upper edge,
  // 242 + 32, are both at 274.
  outfitOfTheDay_HappyGO = HappyHourTag(panel, Anchor::Bottom, {0, 304}, {340, 60});
}

void OutfitOfTheDay::BuildChatGroup(Node* panel) {
  Skin::Ground(panel, "ui/panel_plain");
  Node* emblem =
      Skin::Picture(panel, "ui/circle", Palette::kPink)->node->PlaceCenter(Anchor::Left, {88, 4}, {100, 100});
  Skin::Icon(emblem, "chat", 62);
  // The texts keep clear of both neighbours: the emblem ends 138 from the left, and the button,
  // centred at 142 with half its width 110, begins 252 from the right.
  Skin::Term(panel, "ChatGroup_Title", 38)->SetAlign(Align::Left)->node->Stretch(160, 22, 270, 86);
  Text* line = Skin::Term(panel, "ChatGroup_Text", 30)->SetAlign(Align::Left);
  line->color = Palette::kSoftInk;
  line->node->Stretch(160, 70, 270, 26);
  discordJoinButton = Skin::TextButton(panel, "discordJoinButton", Skin::Hue::Blue, "ChatGroup_Join", 38).button;
  discordJoinButton->node->PlaceCenter(Anchor::Right, {-142, 0}, {220, 110});
}
