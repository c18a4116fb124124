/*
 * Builds the overlay's node tree once, in Awake, and fills the fields that the overlay's other
 * methods use. The dim and the front each get a canvas of their own, as does the guard, and the
 * first two start switched off.
 */
#include "game/tutorial/tutorial_ui.h"
#include "ui/skin.h"
#include "ui/sorting.h"

void TutorialUI::Awake() {
  // The arrow is put beside its target as the screen shows it, mirrored or not.
  node->SetDirection(Direction::LeftToRight);
  Node* dim = node->AddChild("dim")->Stretch();
  c = dim->Add<Canvas>(Sort::kTutorialDim.layer, Sort::kTutorialDim.order);
  bgFade = dim->Add<Image>(nullptr, Palette::kInk.WithAlpha(0));

  Node* over = node->AddChild("front")->Stretch();
  front = over->Add<Canvas>(Sort::kTutorialDialog.layer, Sort::kTutorialDialog.order);
  tapToContinue = Skin::MakeTappable(over->AddChild("tapToContinue")->Stretch());
  // The action is looked up at each tap, so it can be set or changed after this.
  tapToContinue->onClick.Set([this] { Run(onCloseAction); });

  dialogRT = Skin::Picture(over, "ui/speech")->node->PlaceCenter(Anchor::Top, {}, {960, 260})->SetScale(0);
  // It stands on its position, which keeps it clear of her face.
  dialogRT->pivot = Anchor::Bottom;
  tutorialText = Skin::Label(dialogRT, {}, 44);
  tutorialText->node->Stretch(60, 36, 60, 44);
  tutorialTapText = Skin::Picture(dialogRT, "ui/pill_dark")->node->PlaceCenter(Anchor::Bottom, {0, -4}, {520, 68});
  Skin::Term(tutorialTapText, "TapToContinue", 36, Skin::Ink::Light)->node->Stretch(24, 0, 24, 0);

  // The extra parent carries the arrow to its target, which leaves the arrow's own position free
  // for the bounce.
  arrow = Skin::Picture(over->AddChild("arrowRest"), "ui/arrow_tutorial")->node;
  arrow->size = {120, 150};
  arrow->pivot = {0.5f, 0.2f};
  arrow->SetActive(false);

  // SwitchCanvases does not touch this canvas, so the guard works whether or not the dim and
  // dialog show.
  Node* cover = node->AddChild("guard")->Stretch();
  cover->Add<Canvas>(Sort::kInputBlocker.layer, Sort::kInputBlocker.order);
  guard = cover->Add<Image>(nullptr, kClear);

  ShowTapHint(false);
  SwitchCanvases(false);
}
