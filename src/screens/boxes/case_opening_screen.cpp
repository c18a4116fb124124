// The reward, the fall and the burst.
#include "screens/boxes/case_opening_screen.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/particles.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "rules/box_draw.h"
#include "rules/tasks.h"
#include "rules/tutorial_stage.h"
#include "services/game_sounds.h"
#include "ui/inventory_item_button.h"
#include "ui/rays.h"
#include "ui/sprite_loader.h"

namespace {

// Counted in caseParentRT's units, which are scaled by 0.75 during the fall: 3000 becomes 2250 on
// the stage, or 1560 above the screen's centre.
constexpr Vec2 kDropPosition{0, 3000}, kBounceImpulse{0, 150};
constexpr float kDropTiltDegrees = 3.5f, kClosedScale = 0.75f;
constexpr float kLandingSeconds = 1.4f, kSwellSeconds = 0.35f;
// An untouched box opens by itself on the landing after this many bounces, its 32nd.
constexpr int kMostBounces = 31;
// The shadow is half its size when the box is this high.
constexpr float kShadowHalvingUnits = 700;

// The item that the tutorial hands out in place of the drawn one, or null when no tutorial runs.
// Every stage but kOpenStarterBox leads to the first gift.
const WearableItem* TutorialGift(const TutorialProgress& progress) {
  if (!progress.IN_PROGRESS) return nullptr;
  return DataManager::GetBodyItemByID(progress.currentStage == TutorialStage::kOpenStarterBox
                                          ? TutorialStage::kSecondGiftID
                                          : TutorialStage::kFirstGiftID);
}

// Layer 0 is the closed box and layer 1 the open one. The old sprite is cleared first, as the new
// one comes later; a box without that layer stays blank.
void LoadPicture(Image* image, const WearableItemCase& box, std::size_t layer) {
  image->sprite = nullptr;
  if (layer < box.sprites.size()) DataManager::GetSpriteFromBundleAsync(image, box.sprites[layer].spritePath);
}

}  // namespace

void CaseOpeningScreen::Show(const WearableItemCase* box, bool dontRemove) {
  if (visible) return;
  Log::Debug("Show Case Opening Screen");
  visible = true;
  // If there is nothing to give, no stage is set up. The caller still gets its callback, and the
  // input block is lifted here because Reveal, which otherwise lifts it, will not run.
  if (!GrantReward(*box, dontRemove)) {
    Log::Error("CaseOpeningScreen : Show : \"{}\" holds nothing and stays closed", box->name);
    visible = false;
    navigation_.BlockInput(false);
    Run(std::exchange(onComplete, nullptr));
    return;
  }
  ResetStage(*box);
  ResetCards();
  canvas->SetEnabled(true);
  // Comes after GrantReward, so that the shelves count the inventory without the opened box.
  tabs_.RescanShop();
  GameSounds::PlaySfx_BoxDrop();
}

// Also sets the first state, from Awake. Tasks stop before the tweens are killed, so none is left
// waiting for a tween that will not finish.
void CaseOpeningScreen::Hide() {
  visible = false;
  canvas->SetEnabled(false);
  body->SetEnabled(false);
  node->StopTasks();
  for (Node* part : {tapToOpen_RT, pickOneItemText_RT, sunshineRt, rewardRays}) {
    Tween(part).Kill();
    part->SetScale(0);
  }
  for (Node* part : {caseParentRT, casePictures, cardsRT}) Tween(part).Kill();
  for (Image* light : {sunshineGlowImg, flash}) {
    Tween(light).Kill();
    light->color.a = 0;
  }
  for (Particles* particles : node->GetAllWithin<Particles>()) particles->Stop(true);
  ResetCards();
}

// Returns false before anything is changed. Otherwise the tutorial's gift, if there is one,
// replaces the drawn reward but not the alternatives. Save comes after both the removal and the
// addition, so the two are stored together.
bool CaseOpeningScreen::GrantReward(const WearableItemCase& box, bool dontRemove) {
  BoxDraw::Result draw = BoxDraw::Draw(box);
  if (!draw.reward) return false;
  if (const WearableItem* gift = TutorialGift(progress_)) draw.reward = gift;
  alternativeItems = std::move(draw.alternativeItems);

  PlayerManager::ProcessBoxOpened(box, *draw.reward);
  for (InventoryItemButton* card : wearableItem) card->SetItemAuto(draw.reward);
  if (!dontRemove) PlayerManager::Inventory().RemoveCaseItem(box);
  PlayerManager::Inventory().AddItem(*draw.reward);
  PlayerManager::Save();
  return true;
}

// The box is moved to its drop position before the body is enabled, so that physics starts from
// there. Disabling openCase also wakes Update, which takes an enabled openCase to mean that the
// box has burst.
void CaseOpeningScreen::ResetStage(const WearableItemCase& box) {
  countHit = 0;
  tap = hit = false;
  LoadPicture(closedCase, box, 0);
  LoadPicture(openCase, box, 1);
  closedCase->SetEnabled(true);
  openCase->SetEnabled(false);
  caseParentRT->SetScale(kClosedScale);
  casePictures->SetScale(1)->rotation = 0;
  caseShadow->SetScale(0);
  closedCaseRT->SetLocalPosition(kDropPosition);
  closedCaseRT->rotation = kDropTiltDegrees;
  body->SetEnabled(true);
  backParticles->Play();
}

void CaseOpeningScreen::Update() {
  if (!canvas->Enabled() || openCase->Enabled()) return;
  // On the floor the centre is at 280, so the height is 0 and the shadow has full size. At the
  // drop it is 3000 - 280 = 2720, and the scale 700 / 3420, about 0.2.
  const float height = closedCaseRT->position.y - closedCaseRT->size.y / 2;
  caseShadow->SetScale(kShadowHalvingUnits / (kShadowHalvingUnits + height));
  if (tap || !Input::PointerHeld()) return;
  tap = true;
  HideTapPrompt();
  // It opens only after its next landing, so it trembles until then to show that the tap was heard.
  casePictures->rotation = -2;
  Tween(casePictures).Rotation(2, 0.06f).Ease(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
}

// Only the first contact starts a landing; later ones are ignored until Land lowers the flag. When
// the box opens, the flag stays up until the next ResetStage.
void CaseOpeningScreen::OnCollisionEnter2D(Body2D*) {
  if (!std::exchange(hit, true)) node->Start(Land());
}

Task CaseOpeningScreen::Land() {
  hitParticles->Play();
  casePictures->scale = {1.16f, 0.78f};
  Tween(casePictures).Scale(1, 0.7f).Ease(Ease::OutElastic);
  co_await WaitForSeconds(kLandingSeconds);
  // Read after the pause, so a tap while the box rests on the floor opens it on this landing,
  // without another bounce.
  if (tap || countHit >= kMostBounces) {
    co_await Open();
    co_return;
  }
  Bounce();
  // Keeps the flag up through the frame of the impulse, so that a contact reported in it does not
  // start a second landing.
  co_await EndOfFrame();
  hit = false;
}

void CaseOpeningScreen::Bounce() {
  body->AddRelativeImpulse(kBounceImpulse);
  hitParticles->Stop();
  casePictures->scale = {0.88f, 1.16f};
  Tween(casePictures).Scale(1, 0.3f);
  // Only the first bounce brings in the prompt. Land does not bounce once a tap is noted, so the
  // prompt cannot appear after one.
  if (++countHit > 1) return;
  Tween(tapToOpen_RT).Scale(1, 0.25f).OnComplete([this] {
    Tween(tapToOpen_RT).Scale(1.2f, 0.3f).Loops(kForever, Loop::Yoyo);
  });
}

// Kills the endless pulse first, or it would work against the shrinking. Called on the tap and
// again by Open, which an untouched box reaches without a tap.
void CaseOpeningScreen::HideTapPrompt() {
  Tween(tapToOpen_RT).Kill();
  Tween(tapToOpen_RT).Scale(0, 0.25f);
}

Task CaseOpeningScreen::Open() {
  guide_.HideTutorialOverlay();
  HideTapPrompt();
  GameSounds::PlaySfx_BoxOpen();
  sunshineParticles->Play();
  // Awaited, so that the burst comes just as the box reaches full size.
  co_await Tween(caseParentRT).Scale(1, kSwellSeconds).Ease(Ease::InElastic);

  TurnRays(sunshineRt, 0.5f);
  Tween(sunshineRt).Scale(2, 0.2f);
  Tween(sunshineGlowImg).Alpha(1, 0.25f).OnComplete([this] {
    Tween(sunshineGlowImg).Alpha(0.8f, 0.5f).Loops(kForever, Loop::Yoyo);
  });
  Reveal();
}

void CaseOpeningScreen::Reveal() {
  closedCase->SetEnabled(false);
  openCase->SetEnabled(true);
  // Ends the trembling before the pose is reset; otherwise the tween would tilt the open box.
  Tween(casePictures).Kill();
  casePictures->SetScale(1)->rotation = 0;
  Tween(casePictures).ScaleY(1.3f, 0.17f).Ease(Ease::Linear).Loops(2, Loop::Yoyo);
  burstParticles->Play();
  flash->color.a = 1;
  Tween(flash).Alpha(0, 0.4f).Ease(Ease::InQuad);

  FanOutCards();
  // Input comes back only when the prompt is at full size, 0.3 s after the burst, though the cards
  // already have their handlers by then.
  Tween(pickOneItemText_RT).Scale(1, 0.3f).Ease(Ease::OutBack).OnComplete([this] { navigation_.BlockInput(false); });
}
