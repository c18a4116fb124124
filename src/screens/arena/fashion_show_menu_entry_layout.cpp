/*
 * Builds an entry's parts once in Awake and arranges them for its state in PlaceParts. Every state
 * uses the same nodes: colours, widths, positions and visibility are what change. SetState calls
 * PlaceParts before it writes the texts.
 */
#include "screens/arena/fashion_show_menu_entry.h"
#include "ui/skin.h"

using enum FashionShowMenuEntryState;

namespace {

// Also the city picture's top inset, so the picture begins where the bar ends.
constexpr float kBarHeight = 88;
constexpr Vec2 kBoxSize{196, 136};

// Its position counts from the entry's bottom right corner.
Node* AddBox(Node* entry) {
  return Skin::Picture(entry, "ui/round", Palette::kPanel)->node->Place(Anchor::BottomRight, {0, 22}, kBoxSize);
}

}  // namespace

void FashionShowMenuEntry::Awake() {
  node->Place(Anchor::Top, {}, {1020, kHeight});
  Skin::Ground(node, "ui/card")->node->Stretch(-14, -12, -14, -18);
  Node* face = node->AddChild("face")->Stretch();
  // Clips the picture and the bar, which are children of the face. The boxes and buttons hang on
  // the entry itself and are not clipped.
  face->Add<Mask>(26.0f);
  cityPicture = Skin::EmptyPicture(face, "city");
  cityPicture->fit = Image::Fit::Cover;
  cityPicture->node->Stretch(0, kBarHeight);

  topBarBgImage = face->AddChild("topBar")->StretchTop(0, kBarHeight)->Add<Image>();
  topBarText = Skin::Label(topBarBgImage->node, {}, 40)->SetAlign(Align::Left);
  topBarText->node->Stretch(28, 4, 410, 4);
  timerBg = Skin::Picture(topBarBgImage->node, "ui/pill");
  // The width stays 0 until PlaceParts sets it.
  timerBg->node->Place(Anchor::Right, {-16, 0}, {0, 60});
  timerText = Skin::Label(timerBg->node, {}, 32);
  // Digits of equal width keep the countdown from shifting as it runs.
  timerText->style.evenDigits = true;
  timerText->color = Palette::kGold;
  timerText->node->Stretch(14, 0, 14, 0);

  textBoxRt = AddBox(node);
  textBoxTopText = Skin::Label(textBoxRt, {}, 42);
  textBoxTopText->node->StretchTop(6, 68, 8);
  textBoxBottomBgImage = Skin::Picture(textBoxRt, "ui/round");
  textBoxBottomBgImage->node->StretchBottom(0, 60);
  textBoxBottomText = Skin::Label(textBoxBottomBgImage->node, {}, 30, Skin::Ink::Light);
  textBoxBottomText->node->Stretch(8, 0, 8, 0);

  showInfoButton = AddBox(node);
  difficultyText = Skin::Label(showInfoButton, {}, 30);
  difficultyText->node->StretchTop(6, 64, 8);
  prizeText = Skin::Label(showInfoButton, {}, 40);
  prizeText->node->StretchBottom(10, 58, 8);

  enterButton = Skin::TextButton(node, "enterButton", Skin::Hue::Green, "Arena/Enter", 38).button;
  showResultButton = Skin::TextButton(node, "showResultButton", Skin::Hue::Gold, "Arena/Results", 38).button;
  // Both buttons share one place, which works because PlaceParts shows at most one of them.
  for (Button* button : {enterButton, showResultButton}) button->node->Place(Anchor::BottomRight, {-25, 22}, kBoxSize);
}

// The right side has two columns, 210 apart for boxes 196 wide, so 14 lies between them. A running
// show has her place inside and the prize outside; one to claim has her place and the results
// button; an open one has the prize and the enter button. In the history her place stands alone in
// the outer column.
void FashionShowMenuEntry::PlaceParts() {
  constexpr float kOuterX = -25, kInnerX = -235;
  const bool open = state == AVAILABLE_SHOWS, over = state == HISTORY_ENDED;
  topBarBgImage->color = open ? Palette::kInset : Palette::kPurple;
  topBarText->color = open ? Palette::kInk : kWhite;
  timerBg->color = open ? Palette::kPurple : Palette::kShade;
  // The wide pill is for the countdown sentence, the narrow one for the word that the show has
  // ended.
  timerBg->node->size.x = Counting() ? 382.49f : 217.71f;
  textBoxBottomBgImage->color = over ? Palette::kSoftInk : Palette::kPink;
  textBoxRt->position.x = over ? kOuterX : kInnerX;
  textBoxRt->SetActive(!open);
  showInfoButton->position.x = open ? kInnerX : kOuterX;
  showInfoButton->SetActive(Counting());
  enterButton->node->SetActive(open);
  showResultButton->node->SetActive(state == MY_SHOWS_CLAIM);
}
