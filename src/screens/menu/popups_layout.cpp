// The look of the menu's announcements, its quit dialog and the consent canvas.
#include "screens/menu/menu_layout.h"
#include "screens/menu/menu_screen.h"
#include "ui/inventory_item_button.h"
#include "ui/popup.h"
#include "ui/rays.h"
#include "ui/skin.h"

namespace {

// From the centre of an announcement.
constexpr Vec2 kPrizePosition{0, 150};

// The clear image draws nothing but takes taps between the widgets, which would otherwise reach
// the backdrop and close the popup. Content starts switched off, and ShowCommonPopup switches on
// what it needs.
Node* Content(Popup* frame, std::string name) {
  Node* content = frame->content->AddChild(std::move(name));
  content->Add<Image>(nullptr, kClear)->raycastTarget = true;
  content->SetActive(false);
  return content;
}

// A panel with a lit stage for a prize; returns the stage's rays.
Node* Announcement(Node* content, std::string titleTerm, Color stageColor) {
  // The stage is centred on kPrizePosition, 590 high, so it covers -145 to 445 from the panel's
  // centre. With a panel of 1100 its lower edge is 405 above the bottom, and the texts of the
  // callers must stay below that.
  content->size = {860, 1100};
  Skin::TitledPanel(content, std::move(titleTerm));
  Node* stage = MenuLayout::FramedWindow(content->AddChild("stage")->Place(Anchor::Center, kPrizePosition, {740, 590}));
  stage->AddChild("ground")->Stretch()->Add<Image>(nullptr, stageColor);
  // Added from back to front: the ground, the rays, the glow, then the sparkles. The prize comes
  // later still, from the caller, and so lies on top of them.
  Node* rays = MakeRays(stage, {}, 1000, Color::Hex(0xfff0c8, 0.8f));
  Skin::Picture(stage, "ui/glow")->node->size = {600, 600};
  MenuLayout::AddSparkles(
      stage,
      {{{-270, 190}, 84}, {{-300, -60}, 44}, {{-240, -200}, 60}, {{262, 210}, 52}, {{296, 30}, 72}, {{250, -190}, 38}});
  return rays;
}

Button* ContinueButton(Node* content, std::string name) {
  Button* button = Skin::TextButton(content, std::move(name), Skin::Hue::Green, "Continue").button;
  // The centre is 136 above the bottom and the height 130, so the button covers 71 to 201. Texts
  // above it have to start higher than that.
  button->node->PlaceCenter(Anchor::Bottom, {0, 136}, {460, 130});
  return button;
}

void BuildNewBox(MenuScreenUI& ui) {
  Node* content = ui.newCasePopupContentGO = Content(ui.commonPopup, "newCasePopupContentGO");
  ui.newCasePopupRays = Announcement(content, "NewBox_Title", Color::Hex(0x8a55c8));
  ui.newCasePopupImg = Skin::EmptyPicture(content, "newCasePopupImg");
  // Sits 20 above the middle of the stage and covers -65 to 405, well inside the stage's -145 to
  // 445.
  ui.newCasePopupImg->node->Place(Anchor::Center, kPrizePosition + Vec2{0, 20}, {470, 470});
  ui.newCasePopupCaseName = Skin::Label(content, {}, 56);
  ui.newCasePopupCaseName->node->StretchBottom(312, 80, 70);
  Text* hint = Skin::Term(content, "NewBox_Hint", 36);
  hint->color = Palette::kSoftInk;
  // The hint covers 220 to 312 from the bottom, and the name starts at exactly 312 and ends at
  // 392, just under the stage. Changing one height means moving the other text.
  hint->node->StretchBottom(220, 92, 70);
  ui.newCasePopupContinue = ContinueButton(content, "newCasePopupContinue");
}

// Takes the menu as well as the popup's content, because the flying copy of the tile must not be a
// child of the frame, which is hidden before the flight.
void BuildNewCollectionItem(Node* menu, MenuScreenUI& ui) {
  Node* content = ui.newCollectionPopupContentGO = Content(ui.commonPopup, "newCollectionPopupContentGO");
  ui.newCollectionPopupRays = Announcement(content, "NewCollectionItem_Title", Color::Hex(0xd9559f));
  ui.newCollectionPopupIib = InventoryItemButton::Create(content, "newCollectionPopupIib");
  ui.newCollectionPopupIib->node->SetScale(1.45f)->position = kPrizePosition;
  // Covers 222 to 390 from the bottom, between the button's 201 and the stage's 405.
  Skin::Term(content, "NewCollectionItem_Hint", 38)->node->StretchBottom(222, 168, 80);
  ui.newCollectionPopupContinue = ContinueButton(content, "newCollectionPopupContinue");

  Node* air = menu->AddChild("floating")->Stretch();
  // Shares the popup's layer and order but takes no input, so this canvas over the whole menu does
  // not swallow taps meant for the popup.
  air->Add<Canvas>(Sort::kSharedPopup.layer, Sort::kSharedPopup.order)->takesInput = false;
  ui.newCollectionPopupIibFloating = InventoryItemButton::Create(air, "newCollectionPopupIibFloating");
  // Stays off until FlyCollectionItemToItsCity places it and switches it on.
  ui.newCollectionPopupIibFloating->node->SetActive(false);
}

}  // namespace

// The frame has to exist before the contents, which are added under it. The last three are made
// here empty and switched off.
void MenuLayout::BuildCommonPopup(Node* menu, MenuScreenUI& ui) {
  ui.commonPopup = Popup::Build(menu, "commonPopup", Sort::kSharedPopup, {});
  BuildNewBox(ui);
  BuildNewCollectionItem(menu, ui);
  ui.discordPopupContentGO = Content(ui.commonPopup, "discordPopupContentGO");
  ui.outfitOfTheDayPopupContentGO = Content(ui.commonPopup, "outfitOfTheDayPopupContentGO");
  ui.dailyRewardsPopupContentGO = Content(ui.commonPopup, "dailyRewardsPopupContentGO");
}

// A frame of its own, apart from the shared popup, so neither the queue of announcements nor
// HideCommonDialog affects it.
void MenuLayout::BuildQuitDialog(Node* menu, MenuScreenUI& ui) {
  ui.quitDialog = Popup::Build(menu, "quitDialog", Sort::kQuitDialog, {860, 860});
  Node* content = ui.quitDialog->content;
  Skin::TitledPanel(content, "Quit_Title");

  Node* window = FramedWindow(content->AddChild("picture")->Place(Anchor::Top, {0, -108}, {740, 380}));
  window->AddChild("ground")->Stretch()->Add<Image>(nullptr, Color::Hex(0xc9a2ea));
  Skin::Picture(window, "ui/glow")->node->size = {700, 700};
  AddSparkles(window, {{{-270, 90}, 70}, {{-220, -80}, 42}, {{250, 110}, 50}, {{280, -60}, 64}});
  // The picture is 1280 high in a window of 380 and hangs from the top, so only its upper part
  // falls within the window.
  Skin::Picture(window, "promo/look_1")->node->Place(Anchor::Top, {0, 10}, {560, 1280});

  Skin::Term(content, "Quit_Question", 42)->node->StretchBottom(216, 146, 80);
  ui.quitYesBtn = Skin::TextButton(content, "quitYesBtn", Skin::Hue::Red, "Quit_Yes").button;
  // The buttons mirror each other at -186 and 186. Each is 340 wide, so they end 16 from the
  // middle, with a gap of 32 between them.
  ui.quitYesBtn->node->PlaceCenter(Anchor::Bottom, {-186, 136}, {340, 126});
  ui.quitNoBtn = Skin::TextButton(content, "quitNoBtn", Skin::Hue::Green, "Quit_No").button;
  ui.quitNoBtn->node->PlaceCenter(Anchor::Bottom, {186, 136}, {340, 126});
}

// It is on from the start, and the first sign-in that succeeds takes it away.
void MenuLayout::BuildConsent(Node* screen, MenuScreenUI& ui) {
  Node* consent = screen->AddChild("gdprCanvas")->Stretch();
  ui.gdprCanvas = consent->Add<Canvas>(Sort::kConsent.layer, Sort::kConsent.order);
  Skin::Backdrop(consent, "loading");
  Skin::Picture(consent, "promo/portrait_1")->node->Place(Anchor::Center, {0, 330}, {780, 840});

  Node* panel = consent->AddChild("panel")->Place(Anchor::Center, {0, -370}, {920, 620});
  Skin::TitledPanel(panel, "Consent_Title");
  // The lower margin of 226 keeps the text clear of the button, whose upper edge is at 140 + 68 =
  // 208.
  Skin::Term(panel, "Consent_Text", 38)->node->Stretch(80, 110, 80, 226);
  ui.gdpr_SignInGuest = Skin::TextButton(panel, "gdpr_SignInGuest", Skin::Hue::Green, "Consent_PlayAsGuest").button;
  ui.gdpr_SignInGuest->node->PlaceCenter(Anchor::Bottom, {0, 140}, {600, 136});
}
