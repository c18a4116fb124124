// The runway's look. The attributes hang in a column at the side and the scores stand in a row below, so that neither
// reads as a label of the other.
#include "dressing/new_result.h"
#include "engine/render/particles.h"
#include "engine/text/localization.h"
#include "engine/text/numbers.h"
#include "engine/ui/localize.h"
#include "ui/skin.h"

namespace {

using Skin::Ink;

constexpr Color kWarmLight = Color::Hex(0xffe9b8);
// The paddles' feet stand 40 below this height, at 64 from the bottom, so the desk and the handles
// overlap.
constexpr float kDeskHeight = 104;

Image* AddBeam(Node* stage, float x, Color tint) {
  Image* beam = Skin::Ground(stage, "ui/light_beam", tint);
  // With its pivot at the top, a beam hangs from y = 980 down to 980 - 1750 = -770, and the sweep
  // turns it about its upper end like a spotlight.
  beam->node->Place(Anchor::Center, {x, 980}, {640, 1750})->pivot = Anchor::Top;
  return beam;
}

// With no speed a flash stays where it appears and only shrinks. At 6 a second, each living about
// 0.28 s, one or two are lit at a time on each side.
Particles* AddFlashes(Node* stage, float x) {
  Node* crowd = stage->AddChild("flashes")->Place(Anchor::Center, {x, -480}, {});
  return crowd->Add<Particles>(ParticleSettings{.sprite = ContentStore::Get("ui/camera_flash"),
                                                .perSecond = 6,
                                                .area = {230, 380},
                                                .lifeSeconds = {0.2f, 0.36f},
                                                .size = {170, 330},
                                                .speed = {0, 0},
                                                .endScale = 0.35f});
}

// The directions lie around 270 degrees, straight down, so the glitter sinks. The burst fills the
// air at once, and the steady rate then keeps about 16 * 1.7 = 27 sparkles alive.
Particles* AddGlitter(Node* stage) {
  Node* air = stage->AddChild("glitter")->Place(Anchor::Center, {0, 350}, {});
  return air->Add<Particles>(ParticleSettings{.sprite = ContentStore::Get("ui/sparkle"),
                                              .colors = {kWhite, kWarmLight, Palette::kGold},
                                              .burst = 14,
                                              .perSecond = 16,
                                              .area = {1060, 1200},
                                              .lifeSeconds = {1.2f, 2.2f},
                                              .size = {22, 58},
                                              .speed = {50, 150},
                                              .direction = {255, 285},
                                              .spinPerSecond = {-90, 90},
                                              .endScale = 0.3f});
}

// It grows from the foot of its handle. Returns its face.
Node* AddPaddle(Node* holder) {
  // In a holder 310 high the handle takes up 0 to 150 and the face 94 to 310, so they overlap by
  // 56 and no gap shows between them.
  Skin::Picture(holder, "ui/round", Palette::kGold)->node->Place(Anchor::Bottom, {}, {34, 150});
  Node* face = Skin::Picture(holder, "ui/panel")->node->Place(Anchor::Top, {}, {256, 216});
  face->Get<Image>()->borderScale = 0.5f;
  Text* outOf = Skin::Label(face, {}, 34);
  // This text is put together here and has no term that could be translated, so it has to be
  // written again when the language changes. The direct call below gives it its first text.
  const auto showOutOf = [outOf] { outOf->SetText("/ " + Localization::FormatNumber(10)); };
  Localization::OnLanguageChanged().Add(*outOf, showOutOf);
  showOutOf();
  outOf->color = Palette::kSoftInk;
  outOf->node->StretchBottom(28, 44, 50);
  return face;
}

// Reveal plays these when the score on this face has finished counting. As a child of the face
// they follow the paddle's tilt and scale.
Particles* AddSparks(Node* face) {
  return face->AddChild("sparks")->Add<Particles>(ParticleSettings{.sprite = ContentStore::Get("ui/sparkle"),
                                                                   .colors = {kWhite, kWarmLight, Palette::kGold},
                                                                   .burst = 14,
                                                                   .lifeSeconds = {0.45f, 0.75f},
                                                                   .size = {34, 70},
                                                                   .speed = {320, 520},
                                                                   .drag = 0.9f,
                                                                   .endScale = 0.2f});
}

void AddDesk(Node* parent) {
  Node* desk = parent->AddChild("desk")->Place(Anchor::Bottom, {}, {1000, kDeskHeight});
  Skin::Ground(desk, "ui/button_purple")->node->Stretch(0, 0, 0, -50);
  // The margins of 130 end the label at 370 from the centre, 22 short of the stars, which begin at
  // 420 - 28 = 392.
  Skin::Term(desk, "Result_Judges", 42, Ink::Light)->node->Stretch(130, 14, 130, 4);
  for (const float x : {-420.0f, 420.0f})
    Skin::Picture(desk, "ui/star")->node->Place(Anchor::Center, {x, -4}, {56, 56});
}

}  // namespace

// Builds the node tree and fills in each pointer that ShowResult and Reveal use without checking,
// so a part left out here would fail only when a result is shown.
NewResult* NewResult::Build(Node* screen) {
  Node* root = screen->AddChild("newResult")->Stretch();
  auto* result = root->Add<NewResult>();
  result->cg = root->Add<CanvasGroup>();

  Node* stage = root->AddChild("stage")->Stretch();
  // A canvas of its own lets the stage sort apart from the captions and the scores, while it stays
  // under the root and is switched on and off with them.
  stage->Add<Canvas>(SortingLayer::Backdrop, 1);
  Skin::Picture(stage, "backdrops/runway");
  // The order must match kLightDelaySeconds and kSweepDegrees: left, middle, right. The outer two
  // sweep as mirror images, 2 to 30 and -2 to -30 degrees.
  result->lights = {AddBeam(stage, -500, Color::Hex(0xffb8e2)), AddBeam(stage, 110, kWarmLight),
                    AddBeam(stage, 500, Color::Hex(0xb8dcff))};
  Skin::Ground(stage, "ui/shadow")->node->Place(Anchor::Center, {0, -516}, {400, 80});
  // ShowResult and Reveal start and stop all three together, so their order here doesn't matter.
  result->ps = {AddFlashes(stage, -410), AddFlashes(stage, 410), AddGlitter(stage)};

  Node* captions = root->AddChild("captions")->Stretch();
  // This group is apart from the root's, so Reveal can fade the captions and leave the scores,
  // which hang on the root, in view.
  result->captions_ = captions->Add<CanvasGroup>();
  Node* ribbon = Skin::Picture(captions, "ui/header")->node->Place(Anchor::Top, {0, -28}, {900, 124});
  result->eventNameText = Skin::Label(ribbon, {}, 54, Ink::Light);
  result->eventNameText->node->Stretch(96, 12, 96, 30);

  Node* theme = captions->AddChild("theme")->Place(Anchor::TopLeft, {16, -180}, {230, 700});
  Skin::Term(theme, "Result_Theme", 38, Ink::Light)->node->StretchTop(0, 56);
  for (int i = 0; i < 3; ++i) {
    Image* medallion = result->topColorOrnamentsIMG[i] = Skin::Picture(theme, "ui/ornament");
    // The tops lie at -64, -270 and -476. A medallion ends 164 below its top and its tag reaches
    // 24 further, which leaves 18 before the next one.
    medallion->node->Place(Anchor::Top, {0, -64.0f - i * 206}, {164, 164});
    Skin::Picture(medallion->node, "ui/circle", Palette::kPanel)->node->size = {104, 104};
    // The icon is a placeholder, as is the empty label below: ShowResult sets the sprite, the
    // colour and the term each time.
    result->topOrnamentIcon[i] = Skin::Icon(medallion->node, "fancy", 70, Palette::kInk);
    Node* tag = Skin::Picture(medallion->node, "ui/pill_dark")->node->PlaceCenter(Anchor::Bottom, {0, 4}, {220, 56});
    result->topOrnamentText[i] = Skin::Label(tag, {}, 30, Ink::Light);
    // ShowResult looks up this Localize on the label's node, so it must be added here.
    result->topOrnamentText[i]->node->Stretch(12, 0, 12, 0)->Add<Localize>("", Localize::Case::Upper);

    Node* holder = result->singleScoreHolderRT[i] = root->AddChild("score");
    // The paddles fan out: x is -310, 0 and 310, and the tilt 5, 0 and -5 degrees. At 256 wide
    // they stand 54 apart before the tilt.
    holder->Place(Anchor::Bottom, {(i - 1) * 310.0f, kDeskHeight - 40}, {256, 310})->rotation = (1 - i) * 5.0f;
    Node* face = AddPaddle(holder);
    result->scoreText[i] = Skin::Label(face, Localization::FormatNumber(0), 96);
    result->scoreText[i]->style.evenDigits = true;
    result->scoreText[i]->node->StretchTop(22, 124, 16);
    result->scoreSparks[i] = AddSparks(face);
  }
  AddDesk(root);
  // Comes after cg is set, because HideAtOnce writes to it.
  result->HideAtOnce();
  return result;
}
