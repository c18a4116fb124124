#include "game/tutorial/tutorial_ui.h"
#include "ui/skin.h"
#include "ui/sorting.h"

void TutorialUI::Awake() {
  Node* dim = node->AddChild("dim")->Stretch();
  c = dim->Add<Canvas>(Sort::kTutorialDim.layer, Sort::kTutorialDim.order);
  bgFade = dim->Add<Image>(nullptr, Palette::kShade.WithAlpha(0));

  Node* over = node->AddChild("front")->Stretch();
  front = over->Add<Canvas>(Sort::kTutorialDialog.layer, Sort::kTutorialDialog.order);
  tapToContinue = Skin::MakeTappable(over->AddChild("tapToContinue")->Stretch());
  tapToContinue->onClick.Set([this] { Run(onCloseAction); });

  dialogRT = Skin::Picture(over, "ui/speech")->node->PlaceCenter(Anchor::Top, {}, {960, 290})->SetScale(0);
  tutorialText = Skin::Label(dialogRT, {}, 44);
  tutorialText->node->Stretch(60, 36, 60, 44);
  tutorialTapText = Skin::Term(dialogRT, "TapToContinue", 42, Skin::Ink::Light)->node;
  tutorialTapText->PlaceCenter(Anchor::Bottom, {0, -50}, {800, 80});

  arrow = Skin::Picture(over, "ui/arrow_tutorial")->node;
  arrow->size = {120, 150};
  arrow->pivot = {0.5f, 0.2f};
  arrow->SetActive(false);
  ShowTapHint(false);
  SwitchCanvases(false);
}
