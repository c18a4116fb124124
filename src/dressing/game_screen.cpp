// Set-up, the three modes, the panels and the submit button.
#include "dressing/game_screen.h"

#include "avatar/character_body.h"
#include "data/campaign.h"
#include "dressing/accordion.h"
#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "player/player_manager.h"
#include "rules/rating_system.h"
#include "rules/tutorial_stage.h"
#include "ui/game_inventory_btn.h"
#include "ui/popup.h"
#include "ui/shine_btn_anim.h"
#include "ui/state_button.h"
#include "ui/tween_animator.h"
#include "util/delay.h"
#include "util/numbers_utils.h"

namespace {

constexpr float kHideAllSeconds = 0.25f, kFoldSeconds = 0.35f;
constexpr float kLegendOpenY = 129, kLegendSeconds = 0.35f, kLegendDelaySeconds = 0.175f;
// Up to this stage the tutorial wants a dress, shoes and make-up.
constexpr int kLastGuidedStage = TutorialStage::kOpenStarterBox;

}  // namespace

// The body and the UI must exist before anything is bound, since the handlers and the binding
// methods use both of them.
void GameScreen::Awake() {
  // She stands in the world, outside the scaled canvas, and beside the panel on whichever side the screen puts it.
  Node* scene = node->GetInParents<CanvasScaler>()->node->Parent();
  characterBody = scene->AddChild("heroine")->SetDirection(Direction::Reading)->Add<CharacterBody>();
  ui = GameScreenUI::Build(node);
  // The tips follow the chosen event through this signal, so a reload does not have to set them.
  roles_.choice.eventSelected.Add(*this, [this] { SetTipsFor(roles_.choice.GetCurrentEvent()); });

  ui.btn_Undo->onClick.Set([this] {
    characterBody->Undo();
    RefreshUndoRedo();
  });
  ui.btn_Redo->onClick.Set([this] {
    characterBody->Redo();
    RefreshUndoRedo();
  });
  ui.showStats_Button->onClick.Set([this] { statsVisible ? HideStats() : ShowStats(); });
  ui.showLegend_Button->onClick.Set([this] { ui.legendContentRT->Active() ? HideLegend(false) : ShowLegend(); });
  ui.showHideBtn->onClick.Set([this] { SwitchSidePanelVisibility(); });
  ui.share_ReturnToMenuButton->onClick.Set([this] { roles_.navigation.ShowMenuScreen(false, true); });
  BuildParts();
  BindCategories();
  BindFashionTips();
  Localization::OnLanguageChanged().Add(*this, [this] { RefreshTexts(); });
}

void GameScreen::Reload() { ReloadCommon(Mode::Event); }

void GameScreen::ReloadArena() { ReloadCommon(Mode::DressingRoom); }

// Both calls override what ReloadCommon has just done, which showed the panel and framed her for
// the body tab, so they must come after it.
void GameScreen::ReloadTutorial() {
  ReloadCommon(Mode::Tutorial);
  ui.inventory->Hide(nullptr, 0, true);
  characterBody->AnimatePosition(Framing::kCentred, 0);
}

// Brings the screen to a known state whatever it showed before: everything is closed and hidden at
// once, and then the parts of the new mode are shown. The tutorial's show counts as an event here,
// so only the dressing room is freestyle.
void GameScreen::ReloadCommon(Mode mode) {
  Log::Debug("GameScreen :: Reload{}", mode == Mode::Event ? "" : mode == Mode::Tutorial ? " - Tutorial" : " - Arena");
  mode_ = mode;
  freestyle = mode == Mode::DressingRoom;
  characterBody->ResetCharacter(true, false);

  ResetParts();
  ui.autodress_Popup->HideAtOnce();
  // Comes before ShowSideButtons, which reads lastSlidePosition: with hair still open from the
  // last visit, the colour buttons would come back.
  SetOpenCategory(Category::kNone);
  ui.ShowEventInfo(!freestyle);
  ui.accordion->Snap(Category::kNone);
  // Hides the buttons of all modes at once, so that none left from the previous mode stays beside
  // those shown next.
  HideSideButtons(true);
  ShowSideButtons();
  ui.inventory->Show();
  ShowTab(Category::Tab::Body);
  ReAddItemsToScrollView(mode == Mode::Tutorial);
  for (int position = Category::kFirstRecommended; position < Category::kCount; ++position)
    ui.inventory_Btns[position]->SetEnabled(mode == Mode::Event);

  ui.btn_SaveOutfit->node->SetActive(freestyle);
  ui.btn_SaveOutfit->SetInteractable(false);
  ui.btn_Review->node->SetActive(!freestyle);
  SetSubmitEnabled(false);
  ui.checkBonusIcon->SetEnabled(false);
  if (!freestyle) {
    // Applies the stored choice. As the value is unchanged, SetStatsVisible has nothing to save.
    SetStatsVisible(PlayerManager::Data.statsToggle != 0);
    const EventItem& event = roles_.choice.GetCurrentEvent();
    shownAttributes_ = {event.keyAttribute1, event.keyAttribute2, event.keyAttribute3};
    // Shuffles the screen's own copy; the event keeps its order.
    NumbersUtils::Shuffle(shownAttributes_);
  }
  RefreshUndoRedo();
  RefreshEventInfo();
}

void GameScreen::HideSideButtons(bool instant) {
  for (TweenAnimator* button :
       {ui.loadOutfitButton_Button_Animator, ui.fashionTips_Button_Animator, ui.showStats_Button_Animator,
        ui.takeScreen_Button_Animator, ui.share_returnToMenuBtn_Tween, ui.autodress_ButtonNormal,
        ui.autodress_ButtonPremium, ui.showLegend_Button_Animator})
    button->Hide(nullptr, 0, instant);
  ui.inventory_ColorBtnsParent->Hide(nullptr, 0, instant);
  // The legend is hidden with the instant flag even when the buttons slide away.
  HideLegend(true);
}

// The tutorial gets none of these. The dressing room gets the outfit, menu and screenshot buttons,
// and a show gets the first two with the stats, tips, autodress and legend buttons.
void GameScreen::ShowSideButtons() {
  if (mode_ == Mode::Tutorial) return;
  if (lastSlidePosition == Category::kHair) ui.inventory_ColorBtnsParent->Show();
  ui.loadOutfitButton_Button_Animator->Show();
  ui.share_returnToMenuBtn_Tween->Show();
  if (freestyle) return ui.takeScreen_Button_Animator->Show();
  for (TweenAnimator* button : {ui.showStats_Button_Animator, ui.fashionTips_Button_Animator, ui.autodress_ButtonNormal,
                                ui.autodress_ButtonPremium, ui.showLegend_Button_Animator})
    button->Show();
}

// The action waits for a fixed 0.25 seconds and not for the animators, so slower hide animations
// would need kHideAllSeconds raised.
void GameScreen::HideAll(Action onComplete) {
  ui.inventory->Hide();
  ui.inventory_ColorBtnsParent->Hide();
  Delay::Execute(*this, std::move(onComplete), kHideAllSeconds);
}

// Input stays blocked until the panel's animation runs `unblock`, so a second tap cannot turn the
// panel round halfway. Each branch must hand the action on, or the screen would stay blocked.
void GameScreen::SwitchSidePanelVisibility() {
  roles_.navigation.BlockInput(true);
  const Action unblock = [this] { roles_.navigation.BlockInput(false); };
  if (ui.inventory->middle) {
    ui.inventory->Show(unblock);
    characterBody->AnimateToPreviousState();
    return;
  }
  ui.inventory->Middle(unblock);
  characterBody->AnimatePosition(Framing::kPanelFolded, kFoldSeconds);
  Tween(ui.showHideBtnArrowRT).Kill();
  Tween(ui.showHideBtnArrowRT).Rotation(180, 0.25f);
}

// During the tutorial, showing the stats is a step of its own and moves the guide on. ReloadCommon
// calls SetStatsVisible directly and so does not set that off.
void GameScreen::ShowStats() {
  if (roles_.progress.IN_PROGRESS) roles_.guide.NextTutorialStage();
  SetStatsVisible(true);
}

void GameScreen::HideStats() { SetStatsVisible(false); }

void GameScreen::SetStatsVisible(bool visible) {
  statsVisible = visible;
  ui.showStatsEnabledIMG->SetEnabled(visible);
  ui.showStatsEnabledIconIMG->SetEnabled(visible);
  RefreshTiles();
  // The exchange stores the new value and yields the old one, so the player's data is saved only
  // when the choice really changes.
  if (std::exchange(PlayerManager::Data.statsToggle, visible) != static_cast<int>(visible))
    PlayerManager::SaveInternal();
}

void GameScreen::ShowLegend() {
  Node* legend = ui.legendContentRT;
  if (legend->Active()) return;
  Tween(legend).Kill();
  legend->SetActive(true);
  Tween(legend).LocalY(kLegendOpenY, kLegendSeconds);
  // The legend starts to move at once and to unfold 0.175 seconds later, so both end together at
  // 0.525 seconds.
  Tween(legend).ScaleY(1, kLegendSeconds).Ease(Ease::OutBack).Delay(kLegendDelaySeconds);
}

void GameScreen::HideLegend(bool instant) {
  Node* legend = ui.legendContentRT;
  Tween(legend).Kill();
  Tween(legend).ScaleY(0, instant ? 0 : 0.28f);
  // The node is switched off by the move and not by the scaling, because the move ends last: 0.175
  // + 0.35 = 0.525 seconds against 0.28.
  Tween(legend).LocalY(0, instant ? 0 : kLegendSeconds).Delay(kLegendDelaySeconds).OnComplete([legend] {
    legend->SetActive(false);
  });
}

void GameScreen::RefreshUndoRedo() {
  ui.btn_Undo->SetInteractable(characterBody->CanUndo());
  ui.btn_Redo->SetInteractable(characterBody->CanRedo());
  RefreshTiles();
}

// To be called after a change of outfit that can affect whether it may be submitted or saved. The
// dressing room has no event to judge by, so it only updates Save Outfit and returns.
void GameScreen::CheckForReview() {
  RefreshUndoRedo();
  if (freestyle) return ui.btn_SaveOutfit->SetInteractable(characterBody->SaveCheck());
  const EventItem& event = roles_.choice.GetCurrentEvent();
  bool bonus = false;
  for (const WearableItem* item : characterBody->itemsOnBody) {
    // One matching item is enough: once `bonus` is true, the remaining items are no longer
    // checked.
    bonus = bonus || RatingSystem::CheckRecommendedBonus(*item, event);
    Log::Debug("checkForReview: {} | {} {}", bonus ? "True" : "False", item->name, event.eventName);
  }
  ui.checkBonusIcon->SetEnabled(bonus);

  const bool guided = roles_.progress.IN_PROGRESS && roles_.progress.currentStage <= kLastGuidedStage;
  // While the tutorial guides the player, the general check does not count and only the tutorial's
  // own can enable the button. Otherwise either check will do.
  const bool ready = (characterBody->ReviewCheck() && !guided) || characterBody->ReviewCheck_Tutorial();
  // The guide moves on only from the make-up stage; a complete outfit at another stage leaves it
  // where it is.
  if (ready && roles_.progress.currentStage == TutorialStage::kPickMakeUp)
    roles_.guide.SetTutorialStage(TutorialStage::kSubmit);
  SetSubmitEnabled(ready);
}

void GameScreen::SetSubmitEnabled(bool enabled) {
  Node* button = ui.btn_Review->node;
  ui.btn_Review->btnRef->SetInteractable(enabled);
  ui.btn_Review->SetActive(enabled);
  // A pulse may still be running from an earlier call. Without this it could go on scaling a
  // disabled button and then start the shine.
  Tween(button).Kill();
  if (!enabled) {
    button->SetScale(1);
    return ui.btn_Review_Shine->StopAnimation();
  }
  // Each enabling call plays the pulse afresh, 0.3 + 0.25 = 0.55 seconds, and the shine starts
  // only after it.
  Sequence(button)
      .Append(Tween(button).Scale(1.1f, 0.3f).Ease(Ease::OutBack))
      .Append(Tween(button).Scale(1, 0.25f).Ease(Ease::Linear))
      .Call([this] { ui.btn_Review_Shine->StartAnimation(); });
}
