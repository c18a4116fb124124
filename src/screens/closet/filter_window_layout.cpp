// The look of the closet's filter window.
#include "engine/ui/localize.h"
#include "screens/closet/menu_inventory_ui.h"
#include "screens/closet/price_handle.h"
#include "screens/shared/top_tab.h"
#include "ui/skin.h"
#include "ui/state_button.h"
#include "ui/text_utils.h"

namespace {

// Three cells fill the width exactly: two column steps of 285 plus one cell of 270 make 840.
constexpr float kWidth = 840, kHeadingHeight = 64, kCellWidth = 270, kColumnStep = 285;
constexpr Color kInactiveSortInk = Color32{186, 112, 124}.ToColor();
// A heading between two rules. Returns the room below it.
Node* Section(Node* content, const char* term, float fromTop, float height) {
  // The room begins 68 units below fromTop, 64 for the heading and 4 of space. The offsets are
  // absolute, so a section that grows has to push down those below it by hand: sorting at 104 with
  // a height of 110 ends at 282, just before the price heading at 300.
  Node* heading = content->AddChild("heading")->Place(Anchor::Top, {0, -fromTop}, {kWidth, kHeadingHeight});
  Skin::Term(heading, term, 38)->node->Stretch(230, 0, 230, 0);
  for (const Vec2 side : {Anchor::Left, Anchor::Right})
    heading->AddChild("rule")->Place(side, {}, {220, 3})->Add<Image>(nullptr, Color::Hex(0xeed0b0));
  return content->AddChild(term)->Place(Anchor::Top, {0, -fromTop - kHeadingHeight - 4}, {kWidth, height});
}

// Three to a row; a short last row is centred.
Node* PlaceCell(Node* cell, int index, int count, float height) {
  // With five cells, index 3 falls in row 1, where two cells remain. Its offset is (0 - 0.5) * 285
  // = -142.5, and index 4 gets 142.5, so the pair is centred.
  const int row = index / 3, inRow = std::min(3, count - row * 3);
  // Rows are 14 units apart. Two rows of 160 need 334 and two rows of 110 need 234, which are the
  // heights given to the type and rarity sections; a third row would run out of its section.
  return cell->Place(Anchor::Top, {(index % 3 - (inRow - 1) / 2.0f) * kColumnStep, -row * (height + 14)},
                     {kCellWidth, height});
}

// The button has no place of its own yet; the caller passes its node to PlaceCell.
Button* CellButton(Node* area, std::string name, const std::string& picture) {
  Node* node = Skin::Picture(area, picture)->node;
  node->name = std::move(name);
  return Skin::MakeTappable(node);
}

PriceHandle* Knob(Node* track, std::string name) {
  Image* knob = Skin::Picture(track, "ui/circle", Palette::kPurple);
  knob->raycastTarget = true;
  knob->hitPadding = 26;
  knob->node->name = std::move(name);
  // Centred on its own x and measured from the track's left end, so a handle position from
  // ClosetFilter can be written to it unchanged.
  knob->node->PlaceCenter(Anchor::Left, {}, {68, 68});
  Skin::Ground(knob->node, "ui/circle")->node->Stretch(7, 7, 7, 7);
  Skin::Ground(knob->node, "ui/circle", Palette::kPink)->node->Stretch(22, 22, 22, 22);
  return knob->node->Add<PriceHandle>();
}

}  // namespace

// Creates the widgets without any handlers or current values. BindFilterWindow attaches the
// handlers, and FilterReloadUI brings the widgets in line with the filter before the window is
// shown.
void MenuInventoryUI::BuildFilterWindow() {
  filterWindow = Popup::Build(node, "filterWindow", Sort::kTabPopup, {980, 1500}, kLightMotion);
  Node* content = filterWindow->content;
  content->position.y = -50;
  Skin::TitledPanel(content, "Filter_Title");

  // The sort buttons have terms of their own: some languages word a sort order apart from a section heading.
  constexpr std::array kSortTerms{"Filter_Newest", "Filter_PriceSort", "Filter_RaritySort"};
  Node* sorting = Section(content, "Filter_SortBy", 104, 110);
  // The index doubles as the ClosetSort value when a button is tapped, so the terms have to follow
  // the order of that enum.
  for (int i = 0; i < 3; ++i) {
    sort_Buttons[i] = MakeTopTab(sorting, fmt::format("sort_Buttons[{}]", i), {}, {}, kSortTerms[i], kInactiveSortInk);
    PlaceCell(sort_Buttons[i]->node, i, 3, 110);
  }
  // Its first parent is only a starting point. OnSortByClicked moves it under the chosen button,
  // where the same anchor puts it at that button's top right corner.
  filter_sortCheckmarkRT =
      Skin::Picture(sorting, "ui/circle")->node->PlaceCenter(Anchor::TopRight, {-14, -10}, {52, 52});
  Skin::Ground(filter_sortCheckmarkRT, "ui/circle", Palette::kGreen)->node->Stretch(4, 4, 4, 4);
  Skin::Icon(filter_sortCheckmarkRT, "check", 32);

  BuildPriceTrack(Section(content, "Filter_Price", 300, 140));
  BuildSubTypeButtons(Section(content, "Filter_Type", 518, 334));
  BuildRarityButtons(Section(content, "Filter_Rarity", 940, 234));

  filter_ApplyButton = Skin::TextButton(content, "filter_ApplyButton", Skin::Hue::Green, "Filter_Apply", 50).button;
  filter_ApplyButton->node->Place(Anchor::Bottom, {0, 78}, {520, 132});
  filter_CloseButton = Skin::CloseButton(content, "filter_CloseButton");
}

void MenuInventoryUI::BuildPriceTrack(Node* area) {
  filter_bottomPriceText = Skin::Label(area, {}, 40)->SetAlign(Align::Left);
  filter_bottomPriceText->node->Place(Anchor::TopLeft, {70, 0}, {320, 56});
  filter_topPriceText = Skin::Label(area, {}, 40)->SetAlign(Align::Right);
  filter_topPriceText->node->Place(Anchor::TopRight, {-70, 0}, {320, 56});

  // The width is 28.9 + 658.1 = 687, which leaves 28.9 units beyond the last handle position, as
  // much as before the first.
  constexpr Vec2 kTrackSize{ClosetFilter::kTrackLeft + ClosetFilter::kTrackRight, 26};
  Image* track = Skin::Picture(area, "ui/pill", Color::Hex(0xecd3c2));
  track->borderScale = kTrackSize.y / 64;
  track->node->Place(Anchor::Bottom, {0, 28}, kTrackSize);
  // Hangs from the track's left end like the knobs, so ShowPriceHandles can give it the lower
  // handle's x and the distance between the handles as its width.
  filter_PurpleBar = track->node->AddChild("filter_PurpleBar")->Place(Anchor::Left, {}, kTrackSize);
  filter_PurpleBar->Add<Image>(nullptr, Color::Hex(0x9a62cf));
  filter_bottomSlider = Knob(track->node, "BottomPrice");
  filter_topSlider = Knob(track->node, "TopPrice");
}

void MenuInventoryUI::BuildSubTypeButtons(Node* area) {
  constexpr int kCount = ClosetFilter::kSubTypes.size();
  // Each kind's tab shows the buttons of its categories, in the closet's order.
  std::array<int, 3> placed{}, inKind{};
  // The totals have to be complete before a button is placed, because PlaceCell needs the count of
  // its kind to centre a short last row.
  for (const WearableSubType subType : ClosetFilter::kSubTypes)
    ++inKind[static_cast<int>(Wardrobe::kCategories[Wardrobe::PositionOf(subType)].tab)];
  // The three groups cover the same area, so one at a time may be active. FilterReloadUI picks the
  // group of the open tab.
  for (KindTab& tab : tabs_) tab.filterBtns = area->AddChild("filterBtns")->Stretch();
  for (int i = 0; i < kCount; ++i) {
    const Wardrobe::Category& category = Wardrobe::kCategories[Wardrobe::PositionOf(ClosetFilter::kSubTypes[i])];
    const int kind = static_cast<int>(category.tab);
    Button* button =
        CellButton(tabs_[kind].filterBtns, fmt::format("filter_ClothesTypeBtns[{}]", i), "ui/button_purple");
    // The position restarts at 0 for each kind, while i runs on through kSubTypes. That keeps
    // filter_ClothesTypeBtns[i] paired with kSubTypes[i], whichever group the button hangs in.
    Node* cell = PlaceCell(button->node, placed[kind]++, inKind[kind], 160);
    // FadeSubTypeButton looks up this group to dim the button together with its icon and label.
    cell->Add<CanvasGroup>();
    Skin::Icon(cell, category.icon, 78)->node->position.y = 27;
    Skin::Term(cell, category.term, 32, Skin::Ink::Light)->node->StretchBottom(20, 46, 14);
    filter_ClothesTypeBtns[i] = button;
  }
}

void MenuInventoryUI::BuildRarityButtons(Node* area) {
  constexpr int kCount = ClosetFilter::kRarities.size();
  for (int i = 0; i < kCount; ++i) {
    filter_RarityBtns[i] =
        CellButton(area, fmt::format("filter_RarityBtns[{}]", i), fmt::format("ui/rarity_panel_{}", i));
    Node* cell = PlaceCell(filter_RarityBtns[i]->node, i, kCount, 110);
    Node* box = Skin::Picture(cell, "ui/check_box")->node->Place(Anchor::Left, {18, 0}, {56, 56});
    // Only the check mark is kept for switching on and off; the box behind it stays visible.
    filter_RaritySelector[i] = Skin::Icon(box, "check", 46, Palette::kGreen)->node;
    Text* name = Skin::Term(cell, EnumName(ClosetFilter::kRarities[i]), 32);
    // A rarity is written as a word of a sentence ("Article peu commun"); standing alone as a label, it begins with a
    // capital.
    auto* term = name->node->Get<Localize>();
    term->onLocalize.Add(*term, [](std::string& shown) { shown = TextUtils::FirstLetterToUpperCase(shown); });
    // The handler was added after the term had been created, so a refresh is needed to pass the
    // current text through it.
    term->Refresh();
    name->style.wrap = false;
    name->node->Stretch(78, 0, 14, 0);
  }
}
