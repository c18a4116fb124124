// The stage on which a box opens.
#include "engine/render/particles.h"
#include "screens/boxes/case_opening_screen.h"
#include "ui/collision_2d_pass.h"
#include "ui/inventory_item_button.h"
#include "ui/rays.h"
#include "ui/skin.h"
#include "ui/sorting.h"

namespace {

constexpr float kUnitsPerMeter = 100;
constexpr Vec2 kGravity{0, -75};
// The first landing is on a corner: the rail keeps that from throwing the box aside, and the damping from tipping it.
constexpr BodySettings kBoxBody{.dynamic = true,
                                .size = {520, 560},
                                .massKilograms = 4.6f,
                                .restitution = 0.2f,
                                .friction = 0,
                                .angularDamping = 12,
                                .onVerticalRail = true};
constexpr Vec2 kFloorSize{8000, 1000};
// The picture is larger than the 520 by 560 body. kBaseShare is the part of its height that hangs
// below the body's bottom edge: 0.08 * 660 = 52.8 units. kMouthHeight is measured up from the
// floor line, where light, confetti and flash come out.
constexpr float kPictureUnits = 660, kBaseShare = 0.08f, kMouthHeight = 340;
constexpr float kCardScale = 1.25f;

constexpr Color kWarmLight = Color::Hex(0xffe6a3), kRose = Color::Hex(0xffb3dd);

// Takes the settings by value so that it can fill in the sprite before moving them into the
// component. The position counts from the parent's centre.
Particles* AddParticles(Node* parent, Vec2 position, const char* sprite, ParticleSettings settings) {
  settings.sprite = ContentStore::Get(sprite);
  return parent->AddChild("particles")->Place(Anchor::Center, position, {})->Add<Particles>(std::move(settings));
}

// One recipe for two uses. The box throws it fast in a cone of 55 to 125 degrees, and the picked
// card throws it slower and all round.
Particles* AddConfetti(Node* parent, Vec2 position, ParticleSettings::Range direction, ParticleSettings::Range speed) {
  return AddParticles(parent, position, "ui/confetti",
                      {.colors = {Palette::kGold, Palette::kPink, kWhite, Color::Hex(0x7fd8ff), Color::Hex(0x8ff0c0)},
                       .burst = 90,
                       .area = {200, 100},
                       .lifeSeconds = {1.4f, 2.6f},
                       .size = {16, 32},
                       .speed = speed,
                       .direction = direction,
                       .spinPerSecond = {-540, 540},
                       .gravity = {0, -900},
                       .drag = 1.8f});
}

}  // namespace

// Children added later lie in front, so the order of the Build calls is the order of depth:
// scenery, light, box, cards, prompts, and the flash over everything.
void CaseOpeningScreen::Awake() {
  canvas = node->Add<Canvas>(Sort::kBoxOpening.layer, Sort::kBoxOpening.order);
  // It grows more slowly than the screen, so that its painted floor stays where the box lands.
  Node* scenery = Skin::Backdrop(node, "box_opening")->node;
  // The anchors span 62% of the screen's height and size.y adds 1150. A screen 2000 high gives
  // 1240 + 1150 = 2390, one 2400 high gives 2638. The anchors lie evenly about the middle, so the
  // picture's centre stays 80 below the screen's at any height.
  scenery->anchorMin.y = 0.19f;
  scenery->anchorMax.y = 0.81f;
  scenery->size.y = 1150;
  scenery->position.y = -80;
  BuildLight(node);
  BuildBox(node);
  BuildCards(node);
  BuildPrompts(node);
  flash = Skin::Picture(node, "ui/glow", Color::Hex(0xfffbe6));
  flash->node->Place(Anchor::Center, kFloor + Vec2{0, kMouthHeight}, {2400, 2400});
  // Brings everything just built to its resting state. It touches the canvas, the body, the lights
  // and the cards, so it can run only after all of them exist.
  Hide();
}

// Everything here stands behind the box. The drifting sparkles start with the drop; the rays, the
// glow and the rising sparkles wait for Open.
void CaseOpeningScreen::BuildLight(Node* stage) {
  const Vec2 mouth = kFloor + Vec2{0, kMouthHeight};
  // The opening burst keeps the air from starting empty. After that, 9 a second living 2 to 3.5 s
  // keep roughly 18 to 31 in view.
  backParticles = AddParticles(stage, {}, "ui/sparkle",
                               {.colors = {kWarmLight, kRose, kWhite},
                                .burst = 14,
                                .perSecond = 9,
                                .area = {1100, 1900},
                                .lifeSeconds = {2, 3.5f},
                                .size = {18, 48},
                                .speed = {20, 70},
                                .direction = {70, 110},
                                .spinPerSecond = {-40, 40},
                                .endScale = 0.2f});
  sunshineRt = MakeRays(stage, mouth, 720, kWarmLight);
  sunshineGlowImg = Skin::Picture(stage, "ui/glow", kWarmLight);
  sunshineGlowImg->node->Place(Anchor::Center, mouth, {1000, 1000});
  sunshineParticles = AddParticles(stage, mouth, "ui/sparkle",
                                   {.colors = {kWarmLight, kWhite},
                                    .burst = 16,
                                    .perSecond = 22,
                                    .area = {260, 60},
                                    .lifeSeconds = {0.9f, 1.7f},
                                    .size = {34, 84},
                                    .speed = {350, 800},
                                    .direction = {10, 170},
                                    .spinPerSecond = {-120, 120},
                                    .drag = 0.8f,
                                    .endScale = 0.1f});
}

void CaseOpeningScreen::BuildBox(Node* stage) {
  // Its origin lies on the floor line, so y = 0 inside it is the floor, and scaling it swells the
  // box upwards from where it stands. Update relies on this to work out the box's height.
  caseParentRT = stage->AddChild("caseParentRT")->Place(Anchor::Center, kFloor, {});
  caseParentRT->Add<Physics2D>(kUnitsPerMeter, kGravity);
  // Centred half its thickness down, at -500, so that its top edge is exactly y = 0. It is not
  // dynamic, so the box's landing does not move it.
  caseParentRT->AddChild("floor")
      ->Place(Anchor::Center, {0, -kFloorSize.y / 2}, kFloorSize)
      ->Add<Body2D>(BodySettings{.size = kFloorSize});
  caseShadow = Skin::Picture(caseParentRT, "ui/shadow")->node->Place(Anchor::Center, {0, 10}, {1000, 270});

  closedCaseRT = caseParentRT->AddChild("closedCaseRT")->Place(Anchor::Center, {}, kBoxBody.size);
  body = closedCaseRT->Add<Body2D>(kBoxBody);
  // The body sits on a child node, so its collisions are passed on to this component's
  // OnCollisionEnter2D.
  closedCaseRT->Add<Collision2DPass>()->scripts = {this};
  casePictures = closedCaseRT->AddChild("pictures")->Place(Anchor::Bottom, {}, {kPictureUnits, kPictureUnits});
  // Squashing and trembling happen about this pivot, so the painted base keeps its place on the
  // floor while the rest moves.
  casePictures->pivot.y = kBaseShare;
  closedCase = Skin::EmptyPicture(casePictures, "closedCase");
  openCase = Skin::EmptyPicture(casePictures, "openCase");
  // Both pictures fill the same frame, so Reveal can swap one for the other without a jump.
  for (Image* picture : {closedCase, openCase}) picture->node->Stretch();

  // Hangs on the stage and not on caseParentRT, so the scale of the closed box does not shrink it.
  hitParticles = AddParticles(stage, kFloor, "ui/sparkle",
                              {.colors = {kWarmLight, kRose, kWhite},
                               .burst = 28,
                               .area = {380, 20},
                               .lifeSeconds = {0.5f, 0.9f},
                               .size = {34, 80},
                               .speed = {500, 1300},
                               .direction = {0, 180},
                               .spinPerSecond = {-200, 200},
                               .gravity = {0, -900},
                               .drag = 3,
                               .endScale = 0.1f});
  burstParticles = AddConfetti(stage, kFloor + Vec2{0, kMouthHeight}, {55, 125}, {900, 3400});
}

// Each card has two nodes that move apart from each other: the holder flies, scales and tilts,
// while the tile inside it only turns over. The rays and the confetti are added before the holders
// and so stay behind the cards. cardsRT gets its position from ResetCards.
void CaseOpeningScreen::BuildCards(Node* stage) {
  cardsRT = stage->AddChild("cards");
  rewardRays = MakeRays(cardsRT, {}, 1000);
  rewardParticles = AddConfetti(cardsRT, {}, {0, 360}, {400, 1300});
  for (int i = 0; i < kCards; ++i) {
    // The holder is made as large as the tile will be once that is scaled by the same factor.
    iibHolders[i] = cardsRT->AddChild("holder")->Place(Anchor::Center, {}, InventoryItemButton::kSize * kCardScale);
    wearableItem[i] = InventoryItemButton::Create(iibHolders[i], "wearableItem[" + std::to_string(i) + "]");
    wearableItem[i]->node->SetScale(kCardScale);
    wearableItem[i]->plainPresses = true;
    iibHolderSelector[i] = Skin::Picture(wearableItem[i]->node, "ui/glow_frame", kWarmLight);
    // Negative insets let the glow stick out 30 units on each side, and index 0 puts it behind the
    // tile's own parts. As a child of the tile it turns over with the card.
    iibHolderSelector[i]->node->Stretch(-30, -30, -30, -30)->SetSiblingIndex(0);
  }
}

// Both prompts are built at full size, and the Hide at the end of Awake scales them to nothing.
// Bounce brings in the first and Reveal the second, by scale alone.
void CaseOpeningScreen::BuildPrompts(Node* stage) {
  tapToOpen_RT = stage->AddChild("tapToOpen_RT")->Place(Anchor::Center, {0, -830}, {760, 110});
  Skin::Term(tapToOpen_RT, "Box_TapToOpen", 72, Skin::Ink::Light);

  pickOneItemText_RT = Skin::Picture(stage, "ui/header")->node->Place(Anchor::Center, {0, 560}, {760, 124});
  Skin::Term(pickOneItemText_RT, "Box_PickOne", 60, Skin::Ink::Light)->node->Stretch(84, 8, 84, 26);
}
