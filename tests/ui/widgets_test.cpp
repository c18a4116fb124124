/*
 * Puts small widgets through interrupted, repeated and out-of-range calls and reads the state they
 * settle in. Callbacks add words to one shared string, so a single comparison shows which ran, how
 * often and in what order. Time moves through the Frame steps, and the waits are set to fall
 * before or after the end of an animation.
 */
#include "engine/ui/button.h"
#include "support/stage.h"
#include "ui/closet_attribute_bar.h"
#include "ui/image_uv_animator.h"
#include "ui/loading_overlay.h"
#include "ui/notif_icon_animation.h"
#include "ui/paralax_scroller.h"
#include "ui/popup.h"
#include "ui/screen_fade.h"
#include "ui/shine_btn_anim.h"
#include "ui/star_fx_custom.h"
#include "ui/state_button.h"
#include "ui/tween_animator.h"

namespace {

class Widgets : public Stage {
 protected:
  // Keeps the pointer and not a copy, so the word must outlive the action; the tests pass
  // literals.
  Action Note(const char* word) {
    return [this, word] { calls += word; };
  }

  std::string calls;
  Node* panel = canvas->AddChild("panel")->Place(Anchor::Center, {}, {300, 300});
};

TEST_F(Widgets, APoseThatIsCutShortNeverCallsBack) {
  auto* animator = panel->Add<TweenAnimator>();
  animator->hiddenPosition = {400, 0};
  animator->onHideAction = Note("owner ");
  animator->Middle(Note("middle "));
  Frame::StepFor(0.2f);
  // Cuts the move to the middle short, so "middle " must never appear. The hide takes 0.3 s: after
  // 0.2 s the panel still counts as visible, after 0.35 s it is hidden.
  animator->Hide(Note("hidden "), 0.3f, true);
  Frame::StepFor(0.2f);
  EXPECT_TRUE(animator->visible);
  Frame::StepFor(0.15f);
  EXPECT_EQ(calls, "owner hidden ");
  EXPECT_EQ(panel->position.x, 400);
  EXPECT_FALSE(animator->visible);
  EXPECT_TRUE(animator->middle);

  // Show is called from within the hide's own callback, so the hide must not mark the panel as
  // hidden after calling back.
  animator->Hide([animator] { animator->Show(); });
  Frame::StepFor(1.2f);
  EXPECT_TRUE(animator->visible);
  EXPECT_FALSE(animator->middle);
}

TEST_F(Widgets, APopupShownWhileItHidesKeepsItsBackdrop) {
  Image* backdrop = canvas->AddChild("backdrop")->Add<Image>();
  auto* popup = panel->Add<PopupTween>(backdrop);
  popup->Hide();
  Frame::StepFor(0.1f);
  // The hide is still running; if its ending were not cancelled, it would switch off the backdrop
  // under the shown popup.
  popup->Show();
  Frame::StepFor(1);
  EXPECT_TRUE(backdrop->Enabled());
  EXPECT_FLOAT_EQ(backdrop->color.a, 0.7f);
  popup->Hide();
  Frame::StepFor(0.4f);
  EXPECT_FALSE(backdrop->Enabled());
}

// A tap already on its way when a popup appears by itself reaches neither the popup nor what lay under it.
TEST_F(Widgets, APopupTakesNoTapInItsFirstMoment) {
  panel->Add<Image>();
  panel->Add<Button>()->onClick.Set(Note("under "));
  Popup* popup = Popup::Build(canvas, "popup", Sort::kFreeCurrencyOffer, {600, 600});
  Node* collect = popup->content->AddChild("collect")->Stretch();
  collect->Add<Image>();
  collect->Add<Button>()->onClick.Set(Note("collect "));
  popup->OnBackdropTap(Note("beside "));
  // The first tap lands on the collect button, with the panel's button below it. The second is
  // outside the popup, which reaches 300 from the centre each way, and so falls on the backdrop.
  const auto tapBoth = [] {
    Touch({{0, 0}});
    Touch({{450, 850}});
  };

  popup->Show();
  tapBoth();
  Frame::StepFor(kFirstMomentSeconds - 0.25f);
  tapBoth();
  // Empty also means that no tap fell through to the button under the popup.
  EXPECT_EQ(calls, "");
  EXPECT_FALSE(popup->TakesTaps());
  Frame::StepFor(0.2f);
  tapBoth();
  EXPECT_EQ(calls, "collect beside ");

  // Shown again while it hides, it has a first moment again.
  popup->Hide();
  popup->Show();
  tapBoth();
  EXPECT_EQ(calls, "collect beside ");
}

TEST_F(Widgets, TheFadeSwallowsTouchesUntilItsHideEnds) {
  panel->Add<Image>();
  panel->Add<Button>()->onClick.Set(Note("tap "));
  ScreenFade* fade = ScreenFade::Build(canvas);
  fade->Show(Note("covered "));
  Touch({{0, 0}});
  // Replaces the Show before it has finished, so "covered " is never noted. Touches stay blocked
  // during the hide too, which leaves one "tap " from the last touch.
  fade->Hide(Note("clear "));
  Touch({{0, 0}});
  Frame::StepFor(0.4f);
  Touch({{0, 0}});
  EXPECT_EQ(calls, "clear tap ");
}

TEST_F(Widgets, TheOverlayComesBackFromAFadeOut) {
  LoadingOverlay* overlay = LoadingOverlay::Build(canvas);
  overlay->SetVisible(false);
  Frame::StepFor(0.2f);
  // Comes in the middle of the fade-out, whose end must not disable the overlay; the circles have
  // to move again as well.
  overlay->SetVisible(true);
  Frame::StepFor(2);
  EXPECT_TRUE(overlay->c->Enabled());
  EXPECT_GT(overlay->circleLoadingImages[0]->node->scale.x, 0);
  overlay->SetVisible(false);
  Frame::StepFor(0.5f);
  EXPECT_FALSE(overlay->c->Enabled());
}

TEST_F(Widgets, AnInactiveTabOnlyActivatesOnItsFirstTap) {
  panel->Add<Button>();
  Node* icon = panel->AddChild("icon");
  icon->Add<Image>();
  auto* tab = panel->Add<StateButton>();
  tab->isBottomMenuZoomBtn = true;
  tab->OnClick(Note("run "));
  // Without an argument OnClick returns the tap handler, which is called here directly, with no
  // touch.
  tab->OnClick()();
  EXPECT_EQ(calls, "");
  tab->OnClick()();
  EXPECT_EQ(calls, "run ");

  // The longer tween of the activation must not outlast this one.
  tab->SetActive(false);
  Frame::StepFor(0.5f);
  EXPECT_FLOAT_EQ(icon->scale.x, 1);
  // The tab is inactive again, yet with this flag its first tap runs the action.
  tab->invokeAlways = true;
  tab->OnClick()();
  EXPECT_EQ(calls, "run run ");
}

TEST_F(Widgets, BarsAndLayersClampTheirShare) {
  ClosetAttributeBar* bar = ClosetAttributeBar::Build(canvas, {});
  // Shares are held between 0 and 1 of a full width of 296: 1.4 gives 296, -1 gives 0 and 0.5
  // gives 148.
  for (const auto& [share, width] : {std::pair{1.4f, 296}, {-1, 0}, {0.5f, 148}}) {
    bar->SetSizePct(share);
    Frame::StepFor(0.35f);
    EXPECT_FLOAT_EQ(bar->maskRt->size.x, width);
  }

  auto* scroller = canvas->Add<ParalaxScroller>();
  panel->size.x = 1680;
  scroller->scrollLayers = {panel, bar->node};
  // Far past the end of the range, so the layers stop at their last position.
  scroller->SetPosition(3);
  EXPECT_NEAR(panel->position.x, -600, 0.01);
  EXPECT_NEAR(bar->node->position.x, -200, 0.01);
}

TEST_F(Widgets, BadgesPulseInStepOnEveryLap) {
  NotifIconAnimation::Build(canvas);
  Frame::StepFor(1.25f * 2 + 0.1f);
  // Made 0.1 s into the third lap. It joins the shared pulse instead of starting its own, so after
  // another 0.1 s it is 0.2 s into the lap and still growing.
  Node* pulse = MakeNotifBadge(panel, Anchor::TopRight, {})->Find("pulse");
  Frame::StepFor(0.1f);
  EXPECT_GT(pulse->scale.x, 0.3f);
  EXPECT_LT(pulse->scale.x, 0.9f);
  Frame::StepFor(0.5f);
  EXPECT_FLOAT_EQ(pulse->scale.x, 1);
  EXPECT_FLOAT_EQ(pulse->Get<Image>()->color.a, 1);
}

TEST_F(Widgets, AScrollingPictureRunsAtOneSpeedAndStaysWhereItStops) {
  Node* node = canvas->AddChild("picture");
  auto* scrolling = node->Add<ImageUVAnimator>(node->Add<Image>());
  scrolling->speed = 0.5f;
  scrolling->Animate();
  // A second start must not add a second run: one second at speed 0.5 gives 0.5, not 1.
  scrolling->Animate();
  Frame::StepFor(1);
  scrolling->Animate_Stop();
  Frame::StepFor(1);
  EXPECT_NEAR(scrolling->shaderVal, 0.5f, 0.02f);
}

TEST_F(Widgets, AShineSweepsOnceUnlessItLoops) {
  ShineBtnAnim* shine = ShineBtnAnim::Build(panel->Add<Image>(), panel);
  for (const bool once : {true, false}) {
    shine->playOnce = once;
    shine->StartAnimation();
    // One round of 3.1 s and one second more: a looping shine is then half way through its next
    // sweep, at 0.5, while one that plays once rests at 0.
    Frame::StepFor(2 + 1.1f + 1);
    EXPECT_NEAR(shine->mainShineMat->GetFloat("_ShineLocation"), once ? 0 : 0.5, 0.03);
  }
}

TEST_F(Widgets, OnlyThePerfectMiddleStarHasRaysAndStoppingPutsItOut) {
  StarFXCustom* star = StarFXCustom::Build(canvas, {}, 200);
  for (const bool perfect : {false, true}) {
    star->Set101010(perfect);
    star->StartPlay(1);
    Frame::StepFor(1);
    EXPECT_FLOAT_EQ(star->rayRt->scale.x, perfect ? 1 : 0);
  }
  star->StartPlay(1);
  // No frame passes after the start, so steps of the animation that are still to come must not
  // light the star again.
  star->StopPlay();
  Frame::StepFor(1);
  EXPECT_EQ(star->starOnRt->scale.x, 0);
  EXPECT_EQ(star->rayRt->rotation, 0);
}

}  // namespace
