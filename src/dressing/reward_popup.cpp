/*
 * Animates the steps of the reward popup, each on parts that Reload has shrunk to nothing, so
 * Reload must run before every new show. The steps pop parts up to size and, where they are tasks,
 * end when their last awaited motion or pause is over. Endless loops, such as the rays and the
 * star outlines, run on until Reload stops them.
 */
#include "dressing/reward_popup.h"

#include "engine/render/particles.h"
#include "engine/text/message.h"
#include "engine/text/numbers.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"
#include "ui/inventory_item_button.h"
#include "ui/popup.h"
#include "ui/rays.h"
#include "ui/star_fx_custom.h"
#include "ui/ui_utils.h"
#include "util/delay.h"

namespace {

constexpr float kAllStarsSeconds = 1.5f, kAfterStarsSeconds = 0.7f, kSmallStarsDelaySeconds = 1.15f;
constexpr float kCoinsBesideGemsX = -153, kContinueBesideShareX = 82;
constexpr float kHalfTilePitch = 95, kTileScale = 0.62f;
constexpr float kPopSeconds = 0.3f;

Motion Pop(Node* node, float scale = 1, float seconds = kPopSeconds) {
  return Tween(node).Scale(scale, seconds).Ease(Ease::OutBack);
}

// Kills the tween as well, since a pop still under way would scale the node up again.
void Shrink(Node* node) { Tween(node->SetScale(0)).Kill(); }

// Returns only the holder's motion, which at 0.25 s outlasts the rays' pop of 0.2 s.
Motion ShowCurrency(Node* rays, Node* holder) {
  Pop(rays, 1, 0.2f);
  TurnRays(rays, 0.2f);
  return Pop(holder, 1, 0.25f);
}

}  // namespace

void RewardPopup::Reload() {
  // Stops waiting steps first, so that none resumes after the reset and shows its part again.
  node->StopTasks();
  title->node->Get<Localize>()->SetTerm("Result_Title");
  gift->SetActive(true);
  coinsTxtVal->SetText(Localization::FormatNumber(0));
  diamondsTxtVal->SetText(Localization::FormatNumber(0));
  for (Node* part :
       {rewardsPopup_Continue->node, rewardsPopup_ShareBtn->node, rewardsPopup_DoubleCoins->node,
        rewardsPopup_DoubleGems->node, rewards[0]->node, rewards[1]->node, rewards[2]->node, rewards[3]->node}) {
    Shrink(part);
    part->SetActive(false);
  }
  // The holders stay active, because ShowCurrency only scales them. The parts above are switched
  // off too, and the later steps switch them on.
  for (Node* holder : {coinsHolderRT, diamondsHolderRT}) Shrink(holder);
  for (Node* rays : {coinsRaysRT, diamondsRaysRT, starRaysRT, prizeRaysRT}) StopRays(rays->SetScale(0));
  for (Particles* cannon : confetti) cannon->Stop(true);
  for (StarFXCustom* star : starsOn) {
    Tween(star->outlineImg).Kill();
    star->outlineImg->color = kWhite.WithAlpha(0);
    star->StopPlay();
  }
}

Task RewardPopup::AnimateStarsOn(int stars, bool is101010) {
  for (int i = 0; i < std::min<int>(stars, starsOn.size()); ++i) {
    // A perfect result saves the middle star for last.
    const int turn = is101010 && i > 0 ? 3 - i : i;
    const Action light = [this, i, is101010] { LightStar(i, is101010); };
    // With three stars each turn takes 0.5 s, so they light at 0.15, 0.65 and 1.15 s. In a perfect
    // result the turns are 0, 2, 1 from left to right, and the small stars of the outer two start
    // at 1.15 s, just as the middle one lights.
    Delay::Execute(*this, light, kAllStarsSeconds / stars * (turn + 0.3f));
    if (!is101010 || i == 1) continue;
    const Action fanOut = [star = starsOn[i]] { star->StartPlaySmallStars(); };
    Delay::Execute(*this, fanOut, kSmallStarsDelaySeconds);
  }
  // Without stars there is nothing to wait for, and the verdict comes at once.
  if (stars > 0) co_await WaitForSeconds(kAllStarsSeconds);
  ShowVerdict(stars, is101010);
  if (stars > 0) co_await WaitForSeconds(kAfterStarsSeconds);
}

void RewardPopup::LightStar(int index, bool is101010) {
  StarFXCustom* star = starsOn[index];
  star->Set101010(is101010);
  star->StartPlay(index);
  if (is101010) return;
  // The outline fades in and then pulses between 1 and 0.75 until Reload kills it. A perfect
  // result has returned before this and gets no pulse.
  Tween(star->outlineImg).Alpha(1, 0.2f).OnComplete([outline = star->outlineImg] {
    Tween(outline).Alpha(0.75f, 0.35f).Loops(kForever, Loop::Yoyo);
  });
}

void RewardPopup::ShowVerdict(int stars, bool is101010) {
  title->node->Get<Localize>()->SetTerm(is101010 ? "Result_Perfect" : "Result_Stars" + std::to_string(stars));
  Pop(title->node->SetScale(0.5f));
  if (stars == 0) return;
  Pop(starRaysRT, 1, 0.5f);
  TurnRays(starRaysRT, 0.4f);
  for (Particles* cannon : confetti) {
    // Each cannon fires 22, 44 or 66 pieces for one, two or three stars.
    cannon->settings.burst = 22 * stars;
    cannon->Play();
  }
}

Task RewardPopup::ShowCoinsDiamonds(bool showGems) {
  gift->SetActive(false);
  // The gems sit at 153, so the coins move to -153 beside them, or to the centre when they are
  // alone.
  coinsBgRT->position.x = showGems ? kCoinsBesideGemsX : 0;
  if (showGems) ShowCurrency(diamondsRaysRT, diamondsHolderRT);
  co_await ShowCurrency(coinsRaysRT, coinsHolderRT);
}

Task RewardPopup::ShowRewards(ItemList items) {
  const int count = static_cast<int>(std::min(items.size(), rewards.size()));
  // Moves the bar left by half the row's width to centre it. For three prizes the bar goes to -190
  // and the tiles stand at 0, 190 and 380 in it, which is -190, 0 and 190 in the tray.
  RectTransformUtils::SetAnchoredPositionX(rewardBarRT, (count - 1) * -kHalfTilePitch);
  Pop(prizeRaysRT);
  TurnRays(prizeRaysRT, 0.4f);
  Motion last;
  for (int i = 0; i < count; ++i) {
    rewards[i]->node->position.x = 2 * kHalfTilePitch * i;
    rewards[i]->node->SetActive(true);
    rewards[i]->SetItemAuto(items[i]);
    // Each prize starts as the one before it ends, so the last motion ends last and is the only
    // one to await. Four prizes take 1.2 s.
    last = Pop(rewards[i]->node, kTileScale).Delay(i * kPopSeconds);
  }
  co_await last;
}

// Both offers have the same place in the layout, so only one may be shown between two calls of
// Reload.
void RewardPopup::ShowDoubleReward(bool diamonds, int amount) {
  (diamonds ? rewardsPopup_DoubleGemsValue : rewardsPopup_DoubleCoinsValue)
      ->SetText(Localization::Message("Multiplier", amount));
  Node* button = (diamonds ? rewardsPopup_DoubleGems : rewardsPopup_DoubleCoins)->node;
  button->SetActive(true);
  Pop(button);
}

void RewardPopup::ShowContinue(bool tutorial) {
  rewardsPopup_ShareBtn->node->SetActive(!tutorial);
  rewardsPopup_Continue->node->SetActive(true);
  // Beside the share button, Continue spans -158 to 322 and the share button -322 to -178, so the
  // pair is centred with a gap of 20. In the tutorial Continue stands alone in the middle.
  rewardsPopup_Continue->node->position.x = tutorial ? 0 : kContinueBesideShareX;
  Pop(rewardsPopup_ShareBtn->node);
  Pop(rewardsPopup_Continue->node);
}
