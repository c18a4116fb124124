/*
 * Builds one star of a row, and plays or rewinds its effects. Build creates the nodes and keeps
 * pointers to them in the component's fields, which the other methods work on. Set101010 picks
 * which star is seen and StartPlay reads that choice back, so the choice has to be made first.
 * StopPlay restores the unlit state in which Build leaves the star, and the small stars have a
 * start of their own.
 */
#include "ui/star_fx_custom.h"

#include "engine/render/content_store.h"
#include "engine/render/particles.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "services/game_sounds.h"
#include "ui/palette.h"
#include "ui/rays.h"

namespace {

constexpr Color kPaleGold = Color::Hex(0xffeea8);
constexpr int kPerfectSound = 3;

Image* AddPicture(Node* parent, const char* name, const char* sprite, Color tint = kWhite) {
  return parent->AddChild(name)->Stretch()->Add<Image>(ContentStore::Get(sprite), tint);
}

ParticleSettings Sparks(float side) {
  // Size, speed and gravity grow with the side, so the shower keeps its proportions: a side of 200
  // gives sparks of 30 to 60 that set off at 240 to 480 per second.
  return {.sprite = ContentStore::Get("ui/sparkle"),
          .colors = {kWhite, kPaleGold, Palette::kGold},
          .burst = 16,
          .lifeSeconds = {0.5f, 0.9f},
          .size = {side * 0.15f, side * 0.3f},
          .speed = {side * 1.2f, side * 2.4f},
          .spinPerSecond = {-180, 180},
          .gravity = {0, -side},
          .drag = 0.9f,
          .endScale = 0.2f};
}

ParticleSettings Twinkles(float side) {
  return {.sprite = ContentStore::Get("ui/sparkle"),
          .perSecond = 2,
          .area = {side * 0.8f, side * 0.8f},
          .lifeSeconds = {0.6f, 1},
          .size = {side * 0.12f, side * 0.22f},
          .speed = {0, 15},
          .spinPerSecond = {-60, 60},
          .endScale = 0.3f};
}

}  // namespace

StarFXCustom* StarFXCustom::Build(Node* parent, Vec2 position, float side) {
  Node* node = parent->AddChild("star")->Place(Anchor::Center, position, {side, side});
  auto* star = node->Add<StarFXCustom>();
  star->rayRt = MakeRays(node, {}, side * 2.6f, kPaleGold);

  // The small stars fan out upwards, on the side away from the middle of the row.
  const float outwards = position.x > 0 ? -1 : 1;
  for (const float degrees : {0.0f, 36.0f, 72.0f}) {
    Node* small = node->AddChild("smallStar")->Place(Anchor::Center, {}, Vec2{side, side} * 0.3f);
    small->Add<Image>(ContentStore::Get("ui/star"));
    star->smallStars.push_back(small);
    // Turns a vector that points up by 12, 48 and 84 degrees, negated for a star right of the
    // middle; an x of 0 counts as left. Both lists grow together, as StartPlaySmallStars reads
    // them by one index.
    star->smallStarsTargetPos.push_back(Vec2{0, side * 0.68f}.Rotated((degrees + 12) * outwards));
  }

  AddPicture(node, "empty", "ui/star_empty");
  star->starOnRt = node->AddChild("starOnRt")->Stretch();
  star->starNormalImg = AddPicture(star->starOnRt, "starNormalImg", "ui/star");
  star->star10Img = AddPicture(star->starOnRt, "star10Img", "ui/star_perfect");
  star->outlineImg = AddPicture(star->starOnRt, "outline", "ui/star_outline", kWhite.WithAlpha(0));
  for (const ParticleSettings& settings : {Sparks(side), Twinkles(side)})
    star->starFX.push_back(node->AddChild("starFX")->Add<Particles>(settings));
  star->Set101010(false);
  star->StopPlay();
  return star;
}

void StarFXCustom::Set101010(bool perfect) {
  star10Img->SetEnabled(perfect);
  starNormalImg->SetEnabled(!perfect);
}

void StarFXCustom::StartPlay(int starIndex) {
  for (Particles* effect : starFX) effect->Play();
  Tween(starOnRt).Scale(1, 0.5f).Ease(Ease::OutBounce);
  // With another index the star still lights up with its particles, but without sound or rays.
  if (starIndex < 0 || starIndex > 2) return;
  // A perfect star in place 1 gets sound 3 and the rays; in place 0 or 2 it sounds like a normal
  // one.
  const bool crowning = star10Img->Enabled() && starIndex == 1;
  GameSounds::PlaySfx_Star(crowning ? kPerfectSound : starIndex);
  if (!crowning) return;
  Tween(rayRt).Scale(1, 0.3f).Ease(Ease::OutBack).Delay(0.35f);
  TurnRays(rayRt, 0.2f);
}

void StarFXCustom::StopPlay() {
  for (Particles* effect : starFX) effect->Stop();
  // A bounce that is still running would enlarge the star again, so it is killed along with the
  // reset.
  Tween(starOnRt->SetScale(0)).Kill();
  StopRays(rayRt->SetScale(0));
  for (Node* small : smallStars) {
    Tween(small->SetScale(0)).Kill();
    small->SetLocalPosition({});
  }
}

void StarFXCustom::StartPlaySmallStars() {
  for (std::size_t k = 0; k < smallStars.size(); ++k) {
    // The starts are at 0, 0.15 and 0.3 seconds, so the last of three stars is in place after
    // 0.65.
    const float delay = 0.15f * static_cast<float>(k);
    Tween(smallStars[k]).Scale(1, 0.3f).Ease(Ease::OutBack).Delay(delay);
    Tween(smallStars[k]).LocalPosition(smallStarsTargetPos[k], 0.35f).Ease(Ease::OutBack).Delay(delay);
  }
}
