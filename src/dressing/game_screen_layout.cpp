// What lies around the heroine: the buttons, the legend and the hair colours.
#include "data/color_utils.h"
#include "dressing/layout_parts.h"
#include "ui/skin.h"
#include "ui/sorting.h"
#include "ui/tween_animator.h"

using namespace DressingLayout;
using Skin::Hue;

namespace {

// A pitch of 123 for buttons 112 wide leaves a gap of 11 between neighbours in the bottom row.
constexpr float kEdge = 18, kButtonSide = 112, kButtonPitch = 123, kBottomRowY = 26, kBelowTopBar = -176;
// Offsets that SlideAway adds to the visible place. A distance of 220 is more than a button's 112
// and its margin together, so a hidden button is wholly off the screen.
constexpr Vec2 kOffLeft{-220, 0}, kOffBottom{0, -220}, kOffTop{0, 400};

// A button on a holder of its own, which slides.
TweenAnimator* SideButton(Node* screen, Button*& button, const std::string& name, Hue hue, const char* icon,
                          Vec2 anchor, Vec2 position, Vec2 away) {
  // The holder is given its final place before SlideAway, which takes the present position as the
  // visible one. The button is passed by reference, so the caller's field is filled as well.
  Node* holder = screen->AddChild(name + "_holder")->Place(anchor, position, {kButtonSide, kButtonSide});
  button = Skin::IconButton(holder, name, hue, icon);
  TweenAnimator* animator = SlideAway(holder->Add<TweenAnimator>(), away);
  animator->hiddenScale = 0;
  return animator;
}

void AddCornerBadge(Button* button, const char* picture) {
  Skin::Picture(button->node, picture)->node->PlaceCenter(Anchor::BottomRight, {-8, 14}, {54, 54});
}

// The panel must be built before this, because the tips button hangs on ui.inventory. Each badge
// is added after its SideButton call, which is what fills the button's pointer. The premium button
// stands 134 below the normal one, which leaves 22 between them.
void BuildTopButtons(GameScreenUI& ui, Node* screen) {
  ui.share_returnToMenuBtn_Tween = SideButton(screen, ui.share_ReturnToMenuButton, "share_ReturnToMenuButton",
                                              Hue::Pink, "home", Anchor::TopLeft, {kEdge, -26}, kOffLeft);
  ui.autodress_ButtonNormal = SideButton(screen, ui.autodress_Normal_Button, "autodress_ButtonNormal", Hue::Blue,
                                         "wand", Anchor::TopLeft, {kEdge, kBelowTopBar}, kOffLeft);
  AddCornerBadge(ui.autodress_Normal_Button, "icons/VideoIcon");
  ui.autodress_ButtonPremium = SideButton(screen, ui.autodress_Premium_Button, "autodress_ButtonPremium", Hue::Gold,
                                          "wand_premium", Anchor::TopLeft, {kEdge, kBelowTopBar - 134}, kOffLeft);
  AddCornerBadge(ui.autodress_Premium_Button, "icons/Gem_icon");
  // Beside the panel, so that it is never in her way when the panel folds.
  ui.fashionTips_Button_Animator = SideButton(ui.inventory->node, ui.fashionTips_Button, "fashionTips_Button",
                                              Hue::Pink, "tips", Anchor::TopLeft, {-kButtonSide - kEdge, -12}, kOffTop);
}

// It unfolds upwards from behind its button.
Node* BuildLegend(Node* holder) {
  // The numeric value of SPECIAL is the number of lines. With i + 1 the attributes run from 1 up
  // to SPECIAL itself, so the value 0 gets no line. The line with index 2 begins at 92 + 2 * 76 =
  // 244.
  constexpr float kLine = 76, kHeading = 92;
  constexpr int kAttributes = static_cast<int>(EventItemAttribute::SPECIAL);
  Node* legend = holder->AddChild("legendContentRT");
  // The height is the heading, all the lines and 36 to spare, so it grows with the attributes.
  // Sibling index 0 puts the legend behind the button that shares its holder.
  legend->Place(Anchor::BottomRight, {}, {370, kHeading + kAttributes * kLine + 36})->SetSiblingIndex(0);
  // It begins folded flat, and is also switched off at the end of the build, so showing it takes
  // both activation and a vertical scale.
  legend->scale.y = 0;
  Skin::Ground(legend, "ui/panel_plain")->raycastTarget = true;
  Skin::Term(legend, "LegendTitle", 38)->node->StretchTop(24, 60, 30);
  for (int i = 0; i < kAttributes; ++i) {
    const auto attribute = static_cast<EventItemAttribute>(i + 1);
    Node* line = legend->AddChild("line")->StretchTop(kHeading + i * kLine, kLine, 34);
    Node* chip = Skin::Picture(line, "ui/circle", ColorUtils::AttribToColor(attribute))->node;
    chip->Place(Anchor::Left, {}, {64, 64});
    Skin::Picture(chip, Skin::AttributeIcon(attribute), Palette::kInk)->node->size = {42, 42};
    Skin::Term(line, "Attrib_" + EnumName(attribute), 36)->SetAlign(Align::Left)->node->Stretch(84);
  }
  legend->SetActive(false);
  return legend;
}

// Builds the row at the bottom and returns the animator of the undo and redo pair, which the side
// panel is then given. That pair fills slots 0 and 1 on one holder, so both slide together, while
// the other buttons slide on their own holders from slot 2 on.
TweenAnimator* BuildBottomButtons(GameScreenUI& ui, Node* screen) {
  const auto slot = [](int index) { return Vec2{kEdge + index * kButtonPitch, kBottomRowY}; };
  Node* history = screen->AddChild("history")->Place(Anchor::BottomLeft, slot(0), {kButtonPitch + kButtonSide, 112});
  ui.btn_Undo = Skin::IconButton(history, "btn_Undo", Hue::Purple, "undo");
  // Half a pitch to each side of the holder's middle. The holder is 123 + 112 = 235 wide, so the
  // centres fall at 117.5 - 61.5 = 56 and 117.5 + 61.5 = 179, just where separate buttons in slots
  // 0 and 1 would have them.
  ui.btn_Undo->node->position.x = -kButtonPitch / 2;
  ui.btn_Redo = Skin::IconButton(history, "btn_Redo", Hue::Purple, "redo");
  ui.btn_Redo->node->position.x = kButtonPitch / 2;

  // The button comes in as a reference to the field in ui, so one call sets both the button and,
  // through its result, the animator.
  const auto add = [&](Button*& button, const char* name, const char* icon, int index) {
    return SideButton(screen, button, name, Hue::Cream, icon, Anchor::BottomLeft, slot(index), kOffBottom);
  };
  ui.loadOutfitButton_Button_Animator = add(ui.loadOutfitButton_Button, "loadOutfitButton_Button", "outfits", 2);
  ui.showStats_Button_Animator = add(ui.showStats_Button, "showStats_Button", "stats", 3);
  ui.showLegend_Button_Animator = add(ui.showLegend_Button, "showLegend_Button", "legend", 4);
  // The dressing room has no stats button, so the camera takes its place.
  ui.takeScreen_Button_Animator = add(ui.takeScreen_Button, "takeScreen_Button", "camera", 3);

  ui.showStatsEnabledIMG = Skin::Ground(ui.showStats_Button->node, "ui/button_green");
  ui.showStatsEnabledIconIMG = Skin::Icon(ui.showStats_Button->node, "stats", 66);
  ui.showStatsEnabledIconIMG->node->position.y = 4;
  // The legend hangs on the sliding holder rather than on the screen, so it leaves together with
  // its button.
  ui.legendContentRT = BuildLegend(ui.showLegend_Button_Animator->node);
  return SlideAway(history->Add<TweenAnimator>(), kOffBottom);
}

void BuildHairColors(GameScreenUI& ui, Node* screen) {
  constexpr float kPitch = 100;
  Node* panel = screen->AddChild("inventory_ColorBtnsParent");
  panel->Place(Anchor::Left, {12, -100}, {112, kPitch * GameScreenUI::kHairColors + 28});
  Skin::Ground(panel, "ui/panel_plain")->raycastTarget = true;
  // Added before the swatches, so it lies beneath them. At 96 against their 82 it shows as a rim
  // of 7 around the chosen one. MarkHairColor moves it by copying a swatch's height, which works
  // because both are children of this panel.
  ui.inventory_ColorBtnHighlighter = Skin::Picture(panel, "ui/circle", Palette::kPink)->node;
  ui.inventory_ColorBtnHighlighter->size = {96, 96};
  for (int i = 0; i < GameScreenUI::kHairColors; ++i) {
    Node* button = panel->AddChild("inventory_ColorBtns[" + std::to_string(i) + "]");
    // The column is centred on the panel, 2 above its middle. With five colours the first would
    // stand at 2 + 2 * 100 = 202 and the last at 2 - 200 = -198. Dividing by 2.0f keeps the half
    // step that an even number of colours needs.
    button->Place(Anchor::Center, {0, 2 + ((GameScreenUI::kHairColors - 1) / 2.0f - i) * kPitch}, {112, kPitch});
    ui.inventory_ColorBtns[i] = Skin::MakeTappable(button);
    // Three circles laid on each other, 82, 74 and 69 wide, give the swatch an outer rim of 4 and
    // an inner one of 2.5 around the hair colour.
    Skin::Picture(button, "ui/circle")->node->size = {82, 82};
    Skin::Picture(button, "ui/circle", Palette::kSoftInk)->node->size = {74, 74};
    Skin::Picture(button, "ui/circle", ColorUtils::hair_Colors[i].ToColor())->node->size = {69, 69};
  }
  ui.inventory_ColorBtnsParent = SlideAway(panel->Add<TweenAnimator>(), kOffLeft);
}

}  // namespace

// Takes the node's present position as the visible one and moves the node to the hidden one at
// once, so whatever is passed here starts out of sight. Place the node first, and call this once
// per node: a second call would take the hidden place for the visible one.
TweenAnimator* DressingLayout::SlideAway(TweenAnimator* animator, Vec2 offset) {
  animator->visiblePosition = animator->node->position;
  animator->node->position = animator->hiddenPosition = animator->visiblePosition + offset;
  animator->showTime = animator->middleTime = 0.35f;
  animator->hideTime = 0.25f;
  animator->ease = animator->easeMiddle = Ease::OutCubic;
  animator->easeHide = Ease::InQuad;
  return animator;
}

GameScreenUI GameScreenUI::Build(Node* screen) {
  GameScreenUI ui{};
  ui.gameCanvas = screen->Add<Canvas>(Sort::kDressingScreen.layer, Sort::kDressingScreen.order);
  // The canvas starts disabled, so nothing is drawn while the screen is being put together.
  ui.gameCanvas->SetEnabled(false);
  BuildHairColors(ui, screen);
  // The bottom row is built while the argument is evaluated, so its buttons are already in ui when
  // the side panel's builder starts. The top buttons must come after, since one of them is a child
  // of the panel.
  BuildSidePanel(ui, screen, BuildBottomButtons(ui, screen));
  BuildTopButtons(ui, screen);
  BuildFashionTips(ui);
  BuildAutodressPopup(ui, screen);
  return ui;
}
