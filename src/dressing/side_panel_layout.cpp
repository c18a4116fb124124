// The side panel: the event, the tabs, the accordion and the submit button.
#include "dressing/accordion.h"
#include "dressing/layout_parts.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "ui/game_inventory_btn.h"
#include "ui/inventory_item_button.h"
#include "ui/shine_btn_anim.h"
#include "ui/skin.h"
#include "ui/state_button.h"
#include "ui/tween_animator.h"

using namespace DressingLayout;
using Category::Tab;

namespace {

constexpr float kTop = 164, kFooter = 158, kMargin = (kPanelWidth - kListWidth) / 2;
constexpr float kTitleHeight = 104, kInfoHeight = 214, kTabHeight = 116;
constexpr float kTileScale = 0.75f, kColumnX = 103;
constexpr char kWornMark[] = "wornMark";

struct CategoryLook {
  const char *icon, *term;
};
constexpr CategoryLook kRecommendedLook{"recommended", "FashionTips"};

// The recommended position is answered first and never reaches the table, where at() throws for a
// position it does not hold.
CategoryLook LookOf(int position) {
  if (Category::IsRecommended(position)) return kRecommendedLook;
  const Wardrobe::Category& category = Wardrobe::kCategories.at(position);
  return {category.icon, category.term};
}

// Takes undo and redo along when it comes and goes, and always comes back with its arrow pointing outwards.
class SidePanelAnimator : public TweenAnimator {
 public:
  SidePanelAnimator(TweenAnimator* historyButtons, Node* arrow) : historyButtons_(historyButtons), arrow_(arrow) {}

  // The arrow may still be turning from an earlier tap; that tween is stopped first, or both would
  // write the rotation.
  void Show(Action a) override {
    historyButtons_->Show();
    Tween(arrow_).Kill();
    Tween(arrow_).Rotation(0, 0.25f);
    TweenAnimator::Show(std::move(a));
  }

  // Undo and redo get the same delay and leave together with the panel. Only the panel gets the
  // action, so it runs once.
  void Hide(Action a, float hideDelay, bool instant) override {
    historyButtons_->Hide(nullptr, hideDelay, instant);
    TweenAnimator::Hide(std::move(a), hideDelay, instant);
  }

 private:
  TweenAnimator* historyButtons_;
  Node* arrow_;
};

// The handle sticks out 62 units to the left of the panel, and the other 48 of its width lie over
// the panel. The arrow is moved 21 to the left of the handle's centre to sit about in the middle
// of the part that sticks out.
void BuildHandle(GameScreenUI& ui, Node* panel) {
  Node* handle = panel->AddChild("showHideBtn")->Place(Anchor::TopLeft, {-62, -170}, {110, 130});
  handle->Add<Image>(ContentStore::Get("ui/round"), Palette::kPanel)->hitPadding = 14;
  ui.showHideBtn = Skin::MakeTappable(handle);
  ui.showHideBtn->pressedScale = 1;
  ui.showHideBtnArrowRT = Skin::Icon(handle, "right", 46, Palette::kPurple)->node;
  ui.showHideBtnArrowRT->position.x = -21;
}

void BuildEventInfo(GameScreenUI& ui, Node* sheet) {
  ui.eventTitle = Skin::Label(sheet, "", 42);
  ui.eventTitle->ShrinkToFit(28)->node->StretchTop(16, kTitleHeight - 20, 26);

  // Dark, so that the attributes' light colours read well.
  Node* info = sheet->AddChild("sidePanelAttribInfoGO")->StretchTop(kTitleHeight, kInfoHeight - 12, kMargin);
  ui.sidePanelAttribInfoGO = info;
  Skin::Ground(info, "ui/round", Color::Hex(0x341542));
  // The offsets are -136.9, 0 and 136.9, so the middle tag is centred and the three touch without
  // overlapping.
  for (int i = 0; i < 3; ++i) {
    // A third of the row each: a word in capitals that would not fit is written as it is instead.
    Node* tag = info->AddChild("tag")->Place(Anchor::Top, {(i - 1) * 136.9f, -10}, {136.9f, 94});
    ui.attrib_ImgTag[i] = Skin::EmptyPicture(tag, "attrib_ImgTag");
    ui.attrib_ImgTag[i]->node->Place(Anchor::Top, {}, {58, 58});
    ui.attrib_Text[i] = Skin::Label(tag, "", 27);
    // Without wrapping, a long word gets smaller instead of breaking into a second line.
    ui.attrib_Text[i]->ShrinkToFit(Skin::kSmallestTextUnits)->style.wrap = false;
    ui.attrib_Text[i]->node->StretchBottom(0, 36);
  }
  // Of the 202 units of height the tags end 104 from the top and this strip starts at 108, so a
  // taller tag would run into it.
  Node* bonus = info->AddChild("bonus")->StretchBottom(8, 86, 8);
  Skin::Ground(bonus, "ui/round", Palette::kPurple)->borderScale = 0.75f;
  Node* box = Skin::Picture(bonus, "ui/check_box")->node->Place(Anchor::Right, {-14, 0}, {56, 56});
  ui.checkBonusIcon = Skin::Icon(box, "check", 48, Palette::kGreen);
  Skin::Picture(bonus, "ui/star")->node->Place(Anchor::Left, {12, 0}, {52, 52});
  ui.eventBonusTxt = Skin::Label(bonus, "", 30);
  ui.eventBonusTxt->color = kWhite;
  // Up to three lines: the colour, the garment and the rarity; as wide as the star and the box beside it allow, for the
  // longest garment names.
  ui.eventBonusTxt->style.lineSpacing = 0.8f;
  // The insets match what stands at the sides: 12 + 52 = 64 for the star and 14 + 56 = 70 for the
  // box.
  ui.eventBonusTxt->ShrinkToFit(Skin::kSmallestTextUnits)->node->Stretch(64, 2, 70, 2);
}

// The underline comes back through the reference to a pointer, so the caller's field is filled
// while the tab itself is the return value.
StateButton* BuildTab(Node* wardrobe, Tab which, const char* name, const char* icon, const char* term, Node*& line) {
  Node* node = wardrobe->AddChild(name);
  // The tab with the value 1 is centred, and its neighbours are 139 away, which leaves 6 units
  // between tabs 133 wide.
  node->Place(Anchor::Top, {(static_cast<int>(which) - 1) * 139, 0}, {133, kTabHeight});
  node->Add<Image>(ContentStore::Get("ui/tab_off"));
  Skin::MakeTappable(node);
  Image* glyph = Skin::Icon(node, icon, 56);
  glyph->node->position.y = 21;
  Text* label = Skin::Term(node, term, 30);
  label->style.wrap = false;
  label->node->StretchBottom(13, 40, 8);
  line = Skin::Picture(node, "ui/pill", Palette::kPink)->node->Place(Anchor::Bottom, {0, -11}, {80, 8});
  line->Get<Image>()->borderScale = 0.125f;

  auto* tab = node->Add<StateButton>();
  tab->invokeAlways = true;
  tab->activeBg = ContentStore::Get("ui/tab_on");
  tab->inactiveBg = ContentStore::Get("ui/tab_off");
  // The icon and the label are children of the tab's own node, so the plain pointers held here
  // belong to the same tree as the tab.
  tab->onLookChanged.Add(*tab, [glyph, label](bool active) {
    glyph->color = active ? kWhite : Palette::kPurple;
    label->color = active ? kWhite : Palette::kInk;
  });
  return tab;
}

Node* BuildEmptyHint(Node* viewport) {
  Node* hint = viewport->AddChild("emptyHint")->Place(Anchor::Center, {}, {350, 400});
  Skin::Picture(hint, "ui/gift")->node->Place(Anchor::Top, {}, {180, 180});
  Text* text = Skin::Term(hint, "CategoryEmpty", 34);
  text->color = Palette::kSoftInk;
  text->node->StretchBottom(0, 210);
  return hint;
}

// Fills one accordion column and, for each position in it, the matching entries of the UI's
// arrays. Rows, views and headers start with a height of 0 and get none here; the accordion
// receives their nodes to work with.
Node* BuildColumn(GameScreenUI& ui, Tab tab, const char* name) {
  Node* parent = ui.accordion->node->AddChild(name)->Stretch();
  // The reference is used only within this call, since adding another column may move the earlier
  // ones.
  Accordion::Column& column = ui.accordion->columns.emplace_back();
  for (const int position : Category::Column(tab)) {
    const CategoryLook look = LookOf(position);
    Node* row = parent->AddChild("row")->Place(Anchor::Top, {}, {kListWidth, 0});
    Node* view = row->AddChild("scrollRect")->Place(Anchor::Top, {}, {kListWidth, 0});
    ui.scrollRects[position] = ScrollView::Build(view);
    GameInventoryBtn* header = GameInventoryBtn::Build(row, "inventory_Btns[" + std::to_string(position) + "]", {},
                                                       std::string("ui/icon_") + look.icon, look.term);
    header->node->Place(Anchor::Top, {}, {kListWidth, 0});
    header->icon->node->size = {84, 84};
    header->label->node->Stretch(116, 4, 64, 4);
    if (Category::IsRecommended(position)) {
      header->iconBG->color = Color::Hex(0xffe3a1);
      header->button->disabledColor = kWhite.WithAlpha(0.35f);
    } else {
      // The recommended row gets no such hint, so code that goes through the hints has to expect
      // that entry to be unset.
      ui.emptyCategoryHints[position] = BuildEmptyHint(ui.scrollRects[position]->viewport);
    }
    ui.inventory_Btns[position] = header;
    // The position goes along with the nodes, because the place of a row in its column is not its
    // category position.
    column.push_back({position, row, header->node, view});
  }
  return parent;
}

void BuildWardrobe(GameScreenUI& ui, Node* sheet) {
  ui.wardrobe = sheet->AddChild("wardrobe");
  // Needs both the info block from BuildEventInfo and the wardrobe node from the line above, as it
  // switches the one and stretches the other.
  ui.ShowEventInfo(true);
  // The table holds pointers to members, so each tab's button and underline land in the field of
  // the UI that its entry names.
  for (const WardrobeTab& tab : kWardrobeTabs)
    ui.*tab.button = BuildTab(ui.wardrobe, tab.tab, tab.buttonName, tab.icon, tab.term, ui.*tab.line);

  // Starts 116 + 22 = 138 below the top of the wardrobe, which leaves a gap under the tabs.
  Node* area = ui.wardrobe->AddChild("accordion")->Stretch(0, kTabHeight + 22, 0, 0);
  // Cuts off rows that reach beyond the area, so they do not cover the tabs or the footer.
  area->Add<Mask>();
  ui.accordion = area->Add<Accordion>();
  // A second loop, because the columns can be built only once the accordion exists. They are added
  // in the order of the tab table.
  for (const WardrobeTab& tab : kWardrobeTabs) ui.*tab.column = BuildColumn(ui, tab.tab, tab.columnName);
}

void BuildFooter(GameScreenUI& ui, Node* panel) {
  const auto add = [panel](const char* name, Skin::Hue hue, const char* term) {
    Button* button = Skin::TextButton(panel, name, hue, term, 50).button;
    // Both buttons get the same place, so only one of them should be shown at a time. Centred at
    // 84 and 124 high, they reach from 22 to 146 and fit into the footer of 158.
    button->node->PlaceCenter(Anchor::Bottom, {0, 84}, {400, 124});
    // Keeps the button's full colour while it is disabled.
    button->disabledColor = kWhite;
    return button;
  };
  ui.btn_SaveOutfit = add("btn_SaveOutfit", Skin::Hue::Pink, "SaveOutfit");
  Button* submit = add("btn_Review", Skin::Hue::Green, "Submit");
  ui.btn_Review = submit->node->Add<StateButton>();
  ui.btn_Review->enabledSpriteChange = false;
  ui.btn_Review_Shine = ShineBtnAnim::Build(submit->image);
  ui.btn_Review_Shine->playOnce = false;
}

}  // namespace

void GameScreenUI::ShowEventInfo(bool shown) const {
  sidePanelAttribInfoGO->SetActive(shown);
  // The tabs and the accordion take over the space of the info block: their top inset is 104 + 214
  // = 318 with it and 104 without.
  wardrobe->Stretch(kMargin, kTitleHeight + (shown ? kInfoHeight : 0), kMargin, 18);
}

void DressingLayout::BuildSidePanel(GameScreenUI& ui, Node* screen, TweenAnimator* historyButtons) {
  Node* panel = screen->AddChild("inventory");
  // The anchors span the right edge of the screen, so the height follows the screen. On one 1920
  // high, the panel starts 164 below the top and is 1920 - 164 = 1756 high, which brings it
  // exactly to the bottom.
  panel->anchorMin = Anchor::BottomRight;
  panel->anchorMax = panel->pivot = Anchor::TopRight;
  panel->position = {0, -kTop};
  panel->size = {kPanelWidth, -kTop};
  // Has to come before the animator is added below, which takes the arrow that is made here.
  BuildHandle(ui, panel);

  Node* sheet = panel->AddChild("sheet")->Stretch(0, 0, 0, kFooter);
  Image* ground = Skin::Ground(sheet, "ui/panel_plain");
  // Taps between the controls stop at the sheet instead of reaching what lies behind it.
  ground->raycastTarget = true;
  ground->node->Stretch(-6, -4, -60, -6);  // its right edge lies beyond the screen's
  BuildEventInfo(ui, sheet);
  BuildWardrobe(ui, sheet);
  BuildFooter(ui, panel);

  // The 100 units beyond the panel's width also take the handle off the screen, as it sticks out
  // by 62.
  ui.inventory =
      SlideAway(panel->Add<SidePanelAnimator>(historyButtons, ui.showHideBtnArrowRT), {kPanelWidth + 100, 0});
  // Half-way out, 4 units of the panel stay on the screen together with the handle, so the player
  // can pull it back in.
  ui.inventory->middlePosition = ui.inventory->visiblePosition + Vec2{kPanelWidth - 4, 0};
}

// Adds a hidden green outline and tick to an ordinary item button. SetWorn looks the mark up by
// its name and uses the result unchecked, so it may be called only for tiles made here.
InventoryItemButton* DressingLayout::MakeTile(Node* content, std::string name) {
  InventoryItemButton* tile = InventoryItemButton::Create(content, std::move(name));
  tile->node->SetScale(kTileScale);
  Node* mark = tile->front->AddChild(kWornMark)->Stretch();
  Skin::Ground(mark, "ui/round_outline", Palette::kGreen)->node->Stretch(-4, -4, -4, -4);
  Node* badge = Skin::Picture(mark, "ui/circle")->node->PlaceCenter(Anchor::TopRight, {-28, -28}, {76, 76});
  Skin::Picture(badge, "ui/circle", Palette::kGreen)->node->size = {66, 66};
  Skin::Icon(badge, "check", 44);
  mark->SetActive(false);
  return tile;
}

void DressingLayout::PlaceTile(InventoryItemButton* tile, int column, int row, float contentHeight) {
  // Positions count from the middle of the content, upwards. In a content three rows high, rows 0,
  // 1 and 2 are centred one row height above the middle, on it and one below. Any column other
  // than 0 goes to the right.
  tile->node->position = {column == 0 ? -kColumnX : kColumnX, contentHeight / 2 - kRowHeight * (row + 0.5f)};
}

void DressingLayout::SetWorn(InventoryItemButton* tile, bool worn) { tile->front->Find(kWornMark)->SetActive(worn); }
