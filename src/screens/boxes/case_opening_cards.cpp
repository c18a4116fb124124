// The four cards: their flight out of the box, and the pick.
#include "engine/render/particles.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "rules/tutorial_stage.h"
#include "screens/boxes/case_opening_screen.h"
#include "screens/boxes/rarity_look.h"
#include "services/game_sounds.h"
#include "ui/inventory_item_button.h"
#include "ui/rays.h"

namespace {

// Measured from cardsRT, which rests 250 above the screen's centre. So the inside of the box is at
// 250 - 851 = -601, or 89 above the floor line at -690.
constexpr Vec2 kInsideBox{0, -851}, kPickedPosition{0, 232};
constexpr Vec2 kFanPositions[] = {{-365, -99}, {-121.6667f, -32}, {121.6667f, -32}, {365, -99}};
constexpr float kFanDegrees[] = {9, 3, -3, -9};
// Places for the three cards that were not picked, filled from left to right in card order.
constexpr Vec2 kOtherPositions[] = {{-197, -120}, {0, -120}, {197, -120}};
constexpr float kOtherMoveSeconds[] = {0.25f, 0.25f, 0.52f};
constexpr float kFaceDownDegrees = 180;

// After the pick the view closes in on the cards; in the tutorial it then makes room for the dialog.
constexpr float kCloseUpScale = 1.4f, kCloseUpY = 170, kUnderDialogY = -120;
// From here on she has seen a box opened and read its cards.
constexpr int kFirstBriskStage = TutorialStage::kRewardStore;

}  // namespace

// Puts the cards back into the box, face down and deaf to presses. Each tween is killed before its
// value is set, or it would go on writing over the reset. Tweens on cardsRT itself are killed by
// Hide, not here.
void CaseOpeningScreen::ResetCards() {
  cardsRT->SetScale(1)->position = kCardsOrigin;
  for (int i = 0; i < kCards; ++i) {
    Tween(iibHolders[i]).Kill();
    iibHolders[i]->SetScale(0)->SetLocalPosition(kInsideBox);
    iibHolders[i]->rotation = 0;
    Tween(iibHolderSelector[i]).Kill();
    iibHolderSelector[i]->color.a = 0;
    Tween(wearableItem[i]->node).Kill();
    wearableItem[i]->node->turn = kFaceDownDegrees;
    wearableItem[i]->OnClickBackside = wearableItem[i]->OnHold = nullptr;
  }
}

// The cards leave 0.1 s apart: the last starts at 0.3 s and arrives at 0.6 s. The handlers are set
// at once, so a card can be picked while others are still flying.
void CaseOpeningScreen::FanOutCards() {
  for (int i = 0; i < kCards; ++i) {
    const float delay = 0.1f * i;
    Tween(iibHolders[i]).LocalPosition(kFanPositions[i], 0.3f).Ease(Ease::OutBack).Delay(delay);
    Tween(iibHolders[i]).Scale(0.75f, 0.3f).Ease(Ease::OutBack).Delay(delay);
    Tween(iibHolders[i]).Rotation(kFanDegrees[i], 0.3f).Ease(Ease::OutBack).Delay(delay);
    // A slow finger picks too.
    wearableItem[i]->OnClickBackside = wearableItem[i]->OnHold = [this, i] { Pick(i); };
  }
}

// Handlers come off all four cards first, so only one pick counts. Killing the holders' tweens
// ends any flight still under way, and the moves started below carry on from wherever each card
// is.
void CaseOpeningScreen::Pick(int picked) {
  Tween(pickOneItemText_RT).Kill();
  Tween(pickOneItemText_RT).Scale(0, 0.3f).Ease(Ease::InBack);
  for (int i = 0; i < kCards; ++i) {
    wearableItem[i]->OnClickBackside = wearableItem[i]->OnHold = nullptr;
    Tween(iibHolders[i]).Kill();
    Tween(iibHolders[i]).Rotation(0, 0.2f);
  }
  Tween(cardsRT).Scale(kCloseUpScale, 0.45f).Ease(Ease::InOutSine);
  Tween(cardsRT).Y(kCloseUpY, 0.45f).Ease(Ease::InOutSine);
  ShowOtherCards(picked);
  node->Start(ExplainReward());
  node->Start(PresentReward(picked));
}

// Timed from the pick: the card is in place by 0.3 s, turns from 0.45 to 0.75 s, and the overlay
// closes 2.5 or 4 s after that. ExplainReward and the other cards' turn run alongside.
Task CaseOpeningScreen::PresentReward(int picked) {
  Image* highlight = iibHolderSelector[picked];
  Tween(highlight).Alpha(0.75f, 0.25f).OnComplete([highlight] {
    Tween(highlight).Alpha(0.5f, 0.5f).Loops(kForever, Loop::Yoyo);
  });
  // It grows to full size close to its neighbours, so it has to be drawn over them.
  iibHolders[picked]->BringToFront();
  Tween(iibHolders[picked]).LocalPosition(kPickedPosition, 0.25f).Ease(Ease::OutBack);
  Tween(iibHolders[picked]).Scale(1, 0.3f).Ease(Ease::OutBack);
  co_await Tween(wearableItem[picked]->node).Turn(0, 0.3f).Delay(0.45f);

  GameSounds::PlaySfx_Claim();
  rewardRays->position = rewardParticles->node->position = kPickedPosition;
  rewardRays->Get<Image>()->color = RarityLook::Light(*wearableItem[picked]->wiRef);
  TurnRays(rewardRays, 0.25f);
  Tween(rewardRays).Scale(1, 0.3f).Ease(Ease::OutBack);
  Tween(sunshineRt).Scale(0, 0.4f);
  rewardParticles->Play();

  // Decided about 0.75 s after the pick, before ExplainReward moves the tutorial on at 1.65 s.
  const bool reading = progress_.IN_PROGRESS && progress_.currentStage < kFirstBriskStage;
  co_await WaitForSeconds(reading ? 4 : 2.5f);
  if (progress_.IN_PROGRESS) guide_.NextTutorialStage();
  // The callback is cleared before it runs, so one that sets a new onComplete does not lose it.
  // `visible` is still true here, so a Show from inside the callback is ignored.
  Run(std::exchange(onComplete, nullptr));
  // Hide stops the node's tasks, this one included, so it has to stay last.
  Hide();
}

Task CaseOpeningScreen::ExplainReward() {
  co_await WaitForSeconds(1.65f);
  if (progress_.currentStage != TutorialStage::kOpenBox) co_return;
  guide_.SetTutorialStage(TutorialStage::kBoxOpened);
  Tween(cardsRT).Scale(1, 0.4f).Ease(Ease::InOutSine);
  Tween(cardsRT).Y(kUnderDialogY, 0.4f).Ease(Ease::InOutSine);
}

// `other` counts only the cards passed over: with card 1 picked, cards 0, 2 and 3 take places 0, 1
// and 2. alternativeItems must therefore hold at least three entries. Until now these cards
// carried the reward too, so the item is swapped while they are still face down; they turn only
// after 1.4 s.
void CaseOpeningScreen::ShowOtherCards(int picked) {
  for (int i = 0, other = 0; i < kCards; ++i) {
    if (i == picked) continue;
    wearableItem[i]->SetItemAuto(alternativeItems[other]);
    Tween(wearableItem[i]->node).Turn(0, 0.35f).Delay(1.4f);
    Tween(iibHolders[i]).LocalPosition(kOtherPositions[other], kOtherMoveSeconds[other]);
    Tween(iibHolders[i]).Scale(0.6f, 0.25f).Ease(Ease::OutBack);
    ++other;
  }
}
