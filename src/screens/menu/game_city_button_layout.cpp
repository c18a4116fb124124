/*
 * Builds a city card: a tappable area with picture and title, and over it two full-size groups, of
 * which SetLocked shows one. Awake makes both groups before it calls the two builders, because
 * each fills its own group.
 */
#include "screens/menu/game_city_button.h"
#include "screens/menu/menu_layout.h"
#include "services/game_sounds.h"
#include "ui/font_swapper.h"
#include "ui/skin.h"

namespace {

constexpr Vec2 kCardSize{1032, 286};
// Shared by the play sign and the unlock button, so that both looks have it in the same spot. The
// centre at -152, 94 leaves 34 to the card's right edge and 36 to its bottom.
constexpr Vec2 kButtonSize{236, 116}, kButtonPosition{-152, 94};

// A locked city lies in a lilac dusk, with only a hint of its colours.
constexpr char kGreyingShader[] = R"(
uniform float _ColorEnabled;
vec4 Shade() {
  vec4 color = Sample(vUv);
  float light = dot(color.rgb, vec3(0.3, 0.59, 0.11));
  vec3 grey = mix(vec3(0.2, 0.16, 0.3) * color.a, vec3(0.88, 0.85, 0.93), light);
  return vec4(mix(grey, color.rgb, mix(0.3, 1.0, _ColorEnabled)), color.a);
})";

}  // namespace

void GameCityButton::Awake() {
  node->Place(Anchor::Top, {}, kCardSize);
  Node* card = node->AddChild("playBtn")->Stretch();
  card->Add<Image>(nullptr, kClear);
  playBtn = card->Add<Button>();
  // SetOnUnlockClick disables this button on a locked card. White adds no tint, so the greying is
  // left to the picture's shader.
  playBtn->disabledColor = kWhite;
  playBtn->pressedScale = 0.98f;

  activeBgImage = Skin::EmptyPicture(MenuLayout::FramedWindow(card), "activeBgImage");
  activeBgImage->fit = Image::Fit::Cover;
  // With _ColorEnabled at 0 the shader mixes 0.3 of the picture's colour with 0.7 of a grey made
  // from its brightness; at 1 the colour comes through unchanged. Each card has a material of its
  // own, as SetLocked would otherwise grey other cities too.
  activeBgImage->material = std::make_shared<Material>("city", kGreyingShader);
  activeBgImage->node->Stretch();

  titleText = Skin::Label(card, {}, 72, Skin::Ink::Light)->SetAlign(Align::Left);
  titleText->node->Place(Anchor::TopLeft, {48, -24}, {520, 100});

  unlockedElements = card->AddChild("unlockedElements")->Stretch();
  lockedElements = card->AddChild("lockedElements")->Stretch();
  BuildUnlockedLook();
  BuildLockedLook();
  // Comes last because it passes on only the texts that exist by now; one built later would be
  // left out.
  FontSwapper::RegisterNew(node->GetAllWithin<Text>());
}

void GameCityButton::BuildUnlockedLook() {
  Node* track = unlockedElements->AddChild("progress")->Place(Anchor::BottomLeft, {84, 50}, {});
  progressInsideBar = Skin::ProgressBar(track, {670, 25});
  Skin::Picture(track, "ui/star")->node->PlaceCenter(Anchor::Left, {-16, 6}, {68, 68});
  progressText = Skin::Label(track, {}, 38, Skin::Ink::Light)->SetAlign(Align::Left);
  progressText->node->Place(Anchor::BottomLeft, {28, 28}, {220, 52});

  // Only a sign: the whole card takes the tap.
  Node* play = Skin::Picture(unlockedElements, "ui/button_pink")->node;
  play->PlaceCenter(Anchor::BottomRight, kButtonPosition, kButtonSize);
  Text* label = Skin::Term(play, "Play", 46, Skin::Ink::Light);
  label->outlineColor = Color::Hex(0x92265f);
  label->node->Stretch(18, 6, 18, 16);
}

void GameCityButton::BuildLockedLook() {
  Node* notice = Skin::Picture(lockedElements, "ui/pill", Palette::kInk.WithAlpha(0.85f))->node;
  notice->Place(Anchor::BottomLeft, {40, 40}, {560, 72});
  Skin::Picture(notice, "icons/LockedIcon")->node->PlaceCenter(Anchor::Left, {46, 2}, {54, 54});
  lockedText = Skin::Label(notice, {}, 34, Skin::Ink::Light);
  lockedText->node->Stretch(84, 4, 24, 4);

  const auto [button, price] = Skin::TextButton(lockedElements, "buyUnlockBtn", Skin::Hue::Blue);
  buyUnlockBtn = button;
  buyUnlockBtnText = price;
  button->node->PlaceCenter(Anchor::BottomRight, kButtonPosition, kButtonSize);
  // The purchase has sounds of its own.
  button->node->Get<ButtonClickSound>()->Destroy();
  // Over the button and no wider, on two lines where it must be.
  Text* unlock = Skin::Term(lockedElements, "UnlockNow", 32, Skin::Ink::Light);
  unlock->style.lineSpacing = 0.85f;
  // The text's bottom right corner sits at the button's right edge and 4 above its top: x -152 +
  // 118 = -34, y 94 + 58 + 4 = 156. With the bottom alignment below, a single line stays close to
  // the button and a second one grows upwards.
  unlock->node->Place(Anchor::BottomRight, kButtonPosition + Vec2{kButtonSize.x / 2, kButtonSize.y / 2 + 4},
                      {kButtonSize.x, 80});
  unlock->SetAlign(Align::Center, VAlign::Bottom);
}
