/*
 * Builds the avatar editor's window: the portrait on top, then one selector per row, whose buttons
 * and texts go into the array that the popup's logic uses.
 */
#include "avatar/avatar_renderer.h"
#include "screens/settings/avatar_popup.h"
#include "screens/settings/portrait.h"
#include "ui/popup.h"
#include "ui/skin.h"

namespace {

// Rows are 120 high with 12 between them. The seventh starts at 700 + 6 * 132 = 1492 and ends at
// 1612, inside the window's 1690.
constexpr float kFirstRowTop = 700, kRowPitch = 132;
// One icon per row, in the order of the rows; the wand belongs to the hair colour.
constexpr std::array kRowIcons{"eyes", "hair", "earrings", "makeup", "glasses", "skin", "wand"};

AvatarItemSelector BuildSelector(Node* content, int index) {
  Node* row = content->AddChild("row")->StretchTop(kFirstRowTop + index * kRowPitch, 120, 70);
  const auto arrow = [&](const char* name, const char* icon, Vec2 anchor) {
    Button* button = Skin::IconButton(row, fmt::format("{}[{}]", name, index), Skin::Hue::Pink, icon);
    button->node->Place(anchor, {}, {120, 120});
    return button;
  };
  // The side margins are an arrow's width of 120 and a gap of 12.
  Node* plate = Skin::Picture(row, "ui/inset")->node->Stretch(132, 2, 132, 2);
  Skin::Icon(plate, kRowIcons[index], 64, Palette::kPurple)->node->PlaceCenter(Anchor::Left, {58, 0}, {64, 64});
  Text* part = Skin::Label(plate, {}, 40);
  part->node->Stretch(104, 10, 24, 50);
  Text* slot = Skin::Label(plate, {}, 30);
  slot->color = Palette::kSoftInk;
  slot->node->Stretch(104, 66, 24, 10);
  return {arrow("leftSwitch", "left", Anchor::Left), arrow("rightSwitch", "right", Anchor::Right), part, slot};
}

}  // namespace

void AvatarPopup::BuildLayout() {
  popup = Popup::Build(node, "popup", Sort::kModalPopup, {1020, 1690});
  Node* content = popup->content;
  Skin::TitledPanel(content, "Avatar_Title");
  closeBtn = Skin::CloseButton(content, "avatarCloseBtn");
  // The stage ends at 112 + 566 = 678, which leaves 22 above the first row.
  MakePortraitStage(content->AddChild("stage")->StretchTop(112, 566, 70), avatarRenderer->Snapshot(), 520, 0);
  for (int row = 0; row < kRows; ++row) avatarItemSelectors[row] = BuildSelector(content, row);
}
