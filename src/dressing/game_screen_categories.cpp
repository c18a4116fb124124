// The tabs and the accordion.
#include "avatar/character_body.h"
#include "dressing/accordion.h"
#include "dressing/game_screen.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "ui/game_inventory_btn.h"
#include "ui/state_button.h"
#include "ui/tween_animator.h"
#include "util/delay.h"

using Category::Tab;

namespace {

// The block outlasts the accordion's slide of 0.15 seconds, so a tap cannot land on headers that
// are still moving. Raise it if the slide gets longer.
constexpr float kBlockSeconds = 0.165f, kFramingSeconds = 0.5f;

}  // namespace

void GameScreen::BindCategories() {
  for (const WardrobeTab& row : kWardrobeTabs) (ui.*row.button)->OnClick([this, tab = row.tab] { OnTabTap(tab); });
  for (int position = 0; position < Category::kCount; ++position)
    ui.inventory_Btns[position]->button->onClick.Set([this, position] { SlideCategory(position); });
  for (int i = 0; i < GameScreenUI::kHairColors; ++i)
    ui.inventory_ColorBtns[i]->onClick.Set([this, i] { PickHairColor(i); });
}

// An open category is closed first, by sliding it a second time, and the tab changes only when
// that slide has ended.
void GameScreen::OnTabTap(Tab tab) {
  if (lastSlidePosition == Category::kNone) return ShowTab(tab);
  SlideCategory(lastSlidePosition, [this, tab] { ShowTab(tab); });
}

void GameScreen::ShowTab(Tab tab) {
  tab_ = tab;
  for (const WardrobeTab& row : kWardrobeTabs) {
    const bool active = row.tab == tab;
    (ui.*row.button)->SetActive(active);
    (ui.*row.column)->SetActive(active);
    (ui.*row.line)->SetActive(active);
  }
  characterBody->AnimatePosition(tab == Tab::Head ? Framing::kHeadCloseUp : Framing::kHome, kFramingSeconds);

  // The three tabs share one tip panel, so it moves into the recommended category of the tab on
  // show, scrolled back to the top.
  Node* tipsContent = ui.scrollRects[Category::RecommendedOf(tab)]->content;
  tipsContent->position.y = 0;
  ui.fashionTipsContentGO->SetParent(tipsContent);
}

// With dontDisableUiBlock the input stays blocked after the slide, and the caller has to release
// it.
void GameScreen::SlideCategory(int position, Action a, bool dontDisableUiBlock) {
  Log::Debug("SlideCategory: {}", position);
  roles_.navigation.BlockInput(true);
  // An earlier slide's pending release would otherwise lift the block in the middle of this one.
  unblock_.Stop();
  if (!dontDisableUiBlock)
    unblock_ = Delay::Execute(
        *this, [this] { roles_.navigation.BlockInput(false); }, kBlockSeconds);

  // Updates lastSlidePosition, which the lines below rely on: from here it is either `position` or
  // kNone. With 3 open, sliding 3 closes it, while sliding 7 switches to 7.
  SetOpenCategory(position == lastSlidePosition ? Category::kNone : position);
  ui.accordion->Slide(lastSlidePosition, std::move(a));
  if (Category::IsRecommended(lastSlidePosition)) {
    RescanFashionTipsItemsBuyBtns();
    const std::vector<int> column = Category::Column(Category::TabOf(position));
    Log::Debug("RECOMMENDED SCROLL FOLD OUT {} {} Bottom pos: {}", column[1], column.back(),
               ui.accordion->FoldOutDistance(static_cast<int>(column.size())));
  } else if (lastSlidePosition != Category::kNone && !gridFilled_[position]) {
    // A grid is filled when its category first opens and not on reload. Recommended positions took
    // the branch above, so `position` stays within gridFilled_.
    AddItemsToScrollView(position);
  }
}

void GameScreen::SetOpenCategory(int position) {
  // The old header's arrow must be turned before lastSlidePosition is overwritten, as nothing else
  // here remembers which one was open.
  if (lastSlidePosition != Category::kNone) ui.inventory_Btns[lastSlidePosition]->SetArrowDown();
  lastSlidePosition = position;
  if (position != Category::kNone) ui.inventory_Btns[position]->SetArrowUp();
  position == Category::kHair ? ui.inventory_ColorBtnsParent->Show() : ui.inventory_ColorBtnsParent->Hide();
}
