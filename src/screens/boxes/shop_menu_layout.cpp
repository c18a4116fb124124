// The shop's stalls: each an awning over three niches, a shelf, and a name and a button for every box.
#include "engine/ui/scroll_view.h"
#include "rules/tutorial_stage.h"
#include "screens/boxes/box_detail_popup.h"
#include "screens/boxes/shop_menu.h"
#include "ui/skin.h"
#include "ui/top_panel.h"

namespace {

// Shelves are 750 high and start 790 apart, which leaves 40 between them. The fifth starts at 10 +
// 4 * 790 = 3170 and ends at 3920, just inside the content's 4000, so a sixth shelf needs a taller
// content.
constexpr float kContentHeight = 4000, kFirstShelfTop = 10, kShelfPitch = 790;
constexpr Vec2 kShelfSize{1020, 750}, kAwningSize{1060, 140}, kSlotButtonSize{300, 112}, kPopupButtonSize{520, 130};
// Slots stand at -324, 0 and 324. With buttons 300 wide, 24 stays free between neighbours.
constexpr float kSlotPitch = 324;
// From a stall's top.
constexpr float kBoardY = -486, kNameY = -570, kButtonY = -660;
constexpr Color kLockInk{0.40392157f, 0.40392157f, 0.40392157f};

// Each row's place from the top. The starter box's comes second: the tutorial points at it, below its dialog, with
// the list hardly scrolled.
constexpr int kShelfPlaces[ShopMenu::kShelves] = {0, 2, 1, 3, 4};
// Place 1 belongs to row 2, so the starter slot has to be one of slots 6 to 8. Moving the slot or
// reordering the places stops the build here instead of leaving the tutorial pointing at the wrong
// stall.
static_assert(kShelfPlaces[TutorialStage::kStarterBoxSlot / ShopMenu::kSlotsPerShelf] == 1);
constexpr std::uint32_t kAwningColors[ShopMenu::kShelves] = {0xf06cb2, 0x62aef0, 0x4cc9a8, 0xa873e0, 0xf5b53c};

// These are often grey, so their labels have an outline that suits either ground.
Skin::LabelledButton ShopButton(Node* parent, std::string name, Skin::Hue hue, float textSize) {
  const Skin::LabelledButton made = Skin::TextButton(parent, std::move(name), hue, {}, textSize);
  made.label->outlineColor = Palette::kInk;
  made.label->style.wrap = false;
  return made;
}

}  // namespace

void ShopMenu::Awake() {
  // Raised, since the stalls bring their own awnings.
  Skin::Backdrop(node, "shop")->node->Stretch(0, -400, 0, 0);
  // The list reaches 40 down behind the tab bar, so no gap shows between the two.
  scrollRect =
      ScrollView::Build(node->AddChild("scrollRect")->Stretch(0, TopPanel::kHeight, 0, kMenuTabBarHeight - 40));
  scrollRect->content->size.y = kContentHeight;
  for (int row = 0; row < kShelves; ++row) BuildShelf(row);
  // Gives the stalls an edge to slide under.
  Image* shadow = Skin::Ground(node, "ui/scroll_shadow", kWhite.WithAlpha(0));
  shadow->node->StretchTop(TopPanel::kHeight, 44);
  // The shadow fades in over the first 60 units of scrolling: at 30 it is half opaque, from 60 on
  // full. The clamp keeps it at 0 when the list is pulled above its start.
  scrollRect->onValueChanged.Add(
      *this, [this, shadow](Vec2) { shadow->color.a = Clamp01(scrollRect->content->position.y / 60); });
  BuildPopup();
}

// The row decides which slots a shelf holds, and kShelfPlaces only where it stands: row 1 goes to
// place 2, at y = -10 - 2 * 790 = -1590. Rows must be built in rising order, because BuildSlot
// appends and the loop at the end finds its slots by row * 3 + i.
void ShopMenu::BuildShelf(int row) {
  Node* shelf = scrollRect->content->AddChild("shelf")->Place(
      Anchor::Top, {0, -kFirstShelfTop - kShelfPlaces[row] * kShelfPitch}, kShelfSize);
  shelfGO.push_back(shelf);
  Skin::Ground(shelf, "ui/panel_plain")->node->Stretch(0, 30, 0, 0);
  for (int i = 0; i < kSlotsPerShelf; ++i) BuildSlot(shelf, (i - 1) * kSlotPitch);
  // StretchTop takes a distance down from the top, hence the changed sign: the board starts at 486
  // - 16 = 470 and covers the lowest 16 of the niches.
  Skin::Picture(shelf, "ui/shelf")->node->StretchTop(-kBoardY - 16, 84, 6);
  Skin::Picture(shelf, "ui/awning")->node->Place(Anchor::Top, {}, kAwningSize);
  Skin::Picture(shelf, "ui/awning_stripes", Color::Hex(kAwningColors[row]))->node->Place(Anchor::Top, {}, kAwningSize);
  // The board passes between the niches and the boxes.
  for (int i = 0; i < kSlotsPerShelf; ++i) slots_[row * kSlotsPerShelf + i].root->BringToFront();
}

// Each call adds one entry to slots_, caseImgBtns, boxesBuyBtns and boxesOpenBtns, so one index
// means the same slot in all four. Skipping a button for some slot would shift all those after it.
void ShopMenu::BuildSlot(Node* shelf, float x) {
  const std::string index = "[" + std::to_string(slots_.size()) + "]";
  // The reference is good for this call only, since the next slot may make the vector move its
  // elements.
  Slot& slot = slots_.emplace_back();
  slot.niche = Skin::Picture(shelf, "ui/niche");
  // The offset lifts the niche by its own height, so its foot rests on the board line whatever the
  // picture's size: one 400 high starts at -86 and ends at -486.
  slot.niche->node->Place(Anchor::Top, {x, kBoardY + slot.niche->node->size.y}, slot.niche->node->size);
  // The root has no size, so its children's offsets count from the stall's top edge whichever
  // anchor they use.
  slot.root = shelf->AddChild("slot")->Place(Anchor::Top, {x, 0}, {});

  Image* picture = Skin::EmptyPicture(slot.root, "caseImgBtns" + index);
  picture->node->Place(Anchor::Bottom, {0, kBoardY - 22}, {300, 300});
  picture->alphaHitTestThreshold = 1;
  caseImgBtns.push_back(Skin::MakeTappable(picture->node));
  Image* info = Skin::Picture(picture->node, "ui/circle", Palette::kPurple);
  info->node->PlaceCenter(Anchor::TopRight, {-30, 14}, {62, 62});
  info->raycastTarget = true;
  info->hitPadding = 24;
  Skin::Icon(info->node, "info", 48);

  slot.name = Skin::Label(slot.root, {}, 36);
  slot.name->style.lineSpacing = 0.85f;
  slot.name->node->Place(Anchor::Center, {0, kNameY}, {310, 64});

  // The lock plate, the buy button and the open button share one place, so no more than one of
  // them may show at a time.
  slot.lockInfoTxt = Skin::Picture(slot.root, "ui/inset")->node->Place(Anchor::Center, {0, kButtonY}, {290, 100});
  slot.lockText = Skin::Label(slot.lockInfoTxt, {}, 48);
  slot.lockText->color = kLockInk;
  slot.lockText->node->Stretch(24, 0, 94, 0);
  Skin::Picture(slot.lockInfoTxt, "ui/star")->node->Place(Anchor::Right, {-36, 2}, {62, 62});

  const auto [buy, buyText] = ShopButton(slot.root, "boxesBuyBtns" + index, Skin::Hue::Green, 40);
  buy->node->Place(Anchor::Center, {0, kButtonY}, kSlotButtonSize);
  boxesBuyBtns.push_back(buy);
  slot.buyText = buyText;

  slot.open = MakeOpenButton(slot.root, "boxesOpenBtns" + index, 54);
  slot.open.button->node->Place(Anchor::Center, {0, kButtonY}, kSlotButtonSize);
  boxesOpenBtns.push_back(slot.open.button);
}

ShopMenu::OpenButton ShopMenu::MakeOpenButton(Node* parent, std::string name, float textSize) {
  const auto [button, label] = ShopButton(parent, std::move(name), Skin::Hue::Pink, textSize);
  Node* badge = Skin::Picture(button->node, "ui/badge_dot")->node->PlaceCenter(Anchor::TopRight, {-14, -14}, {60, 60});
  Text* count = Skin::Label(badge, {}, 32, Skin::Ink::Light);
  count->style.wrap = false;
  // It counts down until the next free opening.
  label->style.evenDigits = true;
  // The values go in the order of OpenButton's fields. Label and count have the same type, so
  // swapping them would still compile.
  return {button, label, count, badge};
}

// The popup's three buttons lie on one spot and hold no purchase logic. They press the shown
// slot's own button, so a tap here passes the same checks as one on the shelf.
void ShopMenu::BuildPopup() {
  boxDetailPopup = node->AddChild("boxDetailPopup")->Stretch()->Add<BoxDetailPopup>();
  Node* footer = boxDetailPopup->footer;
  const auto buy = ShopButton(footer, "boxDetailPopup_Buy", Skin::Hue::Green, 52);
  const auto video = ShopButton(footer, "boxDetailPopup_Video", Skin::Hue::Pink, 75);
  boxDetailPopup_Buy = buy.button;
  popupBuyText_ = buy.label;
  boxDetailPopup_Video = video.button;
  popupVideoText_ = video.label;
  popupVideoText_->style.evenDigits = true;
  boxDetailPopup_Open = MakeOpenButton(footer, "boxDetailPopup_Open", 56);

  // Each stands in for a button of the slot that the popup shows.
  const auto standIn = [this](Button* button, const std::vector<Button*>* slotButtons) {
    button->node->Place(Anchor::Center, {0, 2}, kPopupButtonSize);
    // The index is read at the tap, not when the handler is set, so one popup serves every slot:
    // with visiblePopupIdx at 4, its buy button presses boxesBuyBtns[4].
    button->onClick.Set([this, slotButtons] { (*slotButtons)[visiblePopupIdx]->onClick.Invoke(); });
  };
  standIn(boxDetailPopup_Buy, &boxesBuyBtns);
  // The video button and the open button both lead to the slot's single open button.
  standIn(boxDetailPopup_Video, &boxesOpenBtns);
  standIn(boxDetailPopup_Open.button, &boxesOpenBtns);
}
