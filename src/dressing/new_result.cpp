/*
 * Plays the judging of an outfit, from an empty runway to the third score, and hides it again.
 * ShowResult resets whatever an earlier show left behind, fills the captions, starts the endless
 * light loops and then hands over to Reveal, a task that raises the scores one by one, calls back
 * and lets the lights settle. The lights and score parts are matched by index, so slot i of the
 * timing tables belongs to beam i. RatingSystem::currentRating must be set before ShowResult is
 * called.
 */
#include "dressing/new_result.h"

#include "data/color_utils.h"
#include "engine/render/content_store.h"
#include "engine/render/particles.h"
#include "engine/scene/node.h"
#include "engine/text/numbers.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"
#include "rules/rating_system.h"
#include "services/game_sounds.h"
#include "ui/skin.h"
#include "ui/text_utils.h"
#include "util/numbers_utils.h"

namespace {

constexpr float kPauseSeconds = 0.75f;
constexpr std::array kLightDelaySeconds{0.0f, 0.25f, 0.55f};
// Each beam sweeps between two angles, and rests midway.
constexpr std::array<Vec2, 3> kSweepDegrees{{{2, 30}, {7, -16}, {-2, -30}}};

}  // namespace

void NewResult::ShowResult(const std::string& eventName, std::array<EventItemAttribute, 3> attributes,
                           Action onComplete) {
  // Kills a fade that is still running, which would otherwise go on dimming the new show and hide
  // it when it ends.
  HideAtOnce();
  node->SetActive(true);
  captions_->alpha = 1;
  eventNameText->SetText(eventName);
  // Which attribute weighs most stays the judges' secret.
  NumbersUtils::Shuffle(attributes);
  // The attributes came by value, so the shuffle leaves the caller's order alone. Reveal doesn't
  // shuffle its scores, so score i need not go with attribute i.
  for (size_t i = 0; i < attributes.size(); ++i) {
    topOrnamentText[i]->node->Get<Localize>()->SetTerm("Attrib_" + EnumName(attributes[i]));
    topColorOrnamentsIMG[i]->color = ColorUtils::AttribToColor(attributes[i]);
    topOrnamentIcon[i]->sprite = ContentStore::Get(Skin::AttributeIcon(attributes[i]));
    scoreText[i]->SetText(Localization::FormatNumber(0));
    singleScoreHolderRT[i]->SetScale(0);
  }
  StartLights();
  for (Particles* effect : ps) effect->Play();
  node->Start(Reveal(std::move(onComplete)));
}

Task NewResult::Reveal(Action onComplete) {
  const EventRating rating = RatingSystem::currentRating.value();
  const std::array scores{rating.key1scoreNormalized10(), rating.key2scoreNormalized10(),
                          rating.key3scoreNormalized10()};
  co_await Tween(cg).Alpha(1, 0.3f);
  for (size_t i = 0; i < scores.size(); ++i) {
    co_await Tween(singleScoreHolderRT[i]).Scale(1, 0.4f).Ease(Ease::OutBack);
    GameSounds::PlaySfx_RatingTable();
    // The flag is shared because the counter's callback and this task both use it, and neither has
    // to outlive the other.
    const auto counting = std::make_shared<bool>(true);
    TextUtils::AnimateValue(scoreText[i], scores[i], 0.5f, [counting] { *counting = false; });
    const WaitWhile counted([counting] { return *counting; });
    co_await counted;
    scoreSparks[i]->Play();
  }
  co_await WaitForSeconds(kPauseSeconds);
  for (Particles* effect : ps) effect->Stop();
  // The caller goes on while this task still runs: the captions fade after 0.2 s, and the lights
  // come to rest 0.75 s later.
  Run(onComplete);
  Tween(captions_).Alpha(0, 0.3f).Delay(0.2f);
  co_await WaitForSeconds(kPauseSeconds);
  RestLights();
}

void NewResult::StartLights() {
  for (size_t i = 0; i < lights.size(); ++i) {
    Node* beam = lights[i]->node;
    Tween(lights[i]).Kill();
    Tween(beam).Kill();
    lights[i]->color.a = 1;
    beam->rotation = kSweepDegrees[i].x;
    Tween(lights[i]).Alpha(0.55f, 0.75f).Delay(kLightDelaySeconds[i]).Loops(kForever, Loop::Yoyo);
    // The sweeps last 1.1, 1.35 and 1.65 s, so the beams drift out of step.
    Tween(beam)
        .Rotation(kSweepDegrees[i].y, 1.1f + kLightDelaySeconds[i])
        .Ease(Ease::InOutSine)
        .Loops(kForever, Loop::Yoyo);
  }
}

void NewResult::RestLights() {
  for (size_t i = 0; i < lights.size(); ++i) {
    // Both loops are endless, so they must be killed before the closing tweens, or the two would
    // pull at the same values. The beams then rest at 16, -4.5 and -16 degrees.
    Tween(lights[i]).Kill();
    Tween(lights[i]->node).Kill();
    Tween(lights[i]).Alpha(1, 0.25f);
    Tween(lights[i]->node).Rotation((kSweepDegrees[i].x + kSweepDegrees[i].y) / 2, 0.6f).Ease(Ease::InOutSine);
  }
}

void NewResult::FadeOut() {
  Tween(cg).Kill();
  Tween(cg).Alpha(0, 0.35f).OnComplete([this] { HideAtOnce(); });
}

void NewResult::HideAtOnce() {
  Tween(cg).Kill();
  cg->alpha = 0;
  node->SetActive(false);
}
