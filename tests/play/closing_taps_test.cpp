// The taps that close a popup, the second tap of a double tap among them, never reach what lay under it.
#include "avatar/character_body.h"
#include "engine/input/input.h"
#include "play/moves.h"
#include "rules/tutorial_progress.h"
#include "screens/closet/menu_inventory_ui.h"
#include "ui/inventory_item_button.h"
#include "ui/item_detail_popup.h"
#include "ui/tween_animator.h"

namespace {

using ClosingTaps = PlayTest;

// A slow double tap: its second tap comes after the popup's own animation is over.
void DoubleTapAt(Harness& game, Vec2 at) {
  game.Tap(at);
  game.Step(0.4f);
  game.Tap(at);
}

// With the popups gone, a tap there reaches a tile.
bool TileLiesAt(Vec2 at) {
  const Node* target = Input::PressTarget(Input::HitTest(FlipY(at)));
  return target && target->Get<InventoryItemButton>();
}

TEST_F(ClosingTaps, TheClosetDialogClosesWithoutOpeningTheTileUnderItsCloseButton) {
  Play([](Harness& game) {
    const MenuInventoryUI& closet = *Harness::Controller().menuScreen->ui.menuInventoryUI;
    game.Press("closetButton");
    game.Press(std::to_string(closet.sRec->dataList.at(0)->ID));
    const Vec2 close = game.WaitFor("infoWindow_Close").position;
    DoubleTapAt(game, close);
    game.Step(1);
    EXPECT_FALSE(closet.InfoDialogVisible());
    EXPECT_TRUE(TileLiesAt(close));
  });
}

TEST_F(ClosingTaps, AnItemsDetailsCloseWithoutPuttingOnTheTileUnderThem) {
  Play([](Harness& game) {
    GameScreen& dressing = *Harness::Controller().gameScreen;
    Moves::OpenEvent(game, 0);
    game.Press("inventory_Btns[0]");
    const Vec2 tile =
        game.WaitFor(std::to_string(Category::Items(0, false, TutorialProgress::Shared()).at(0)->ID)).position;
    const ItemList worn = dressing.characterBody->itemsOnBody;
    game.Hold(tile);
    ASSERT_TRUE(game.StepUntil([&] { return dressing.itemDetailPopup->inventoryDetail_popup->visible; }, 2));
    game.Step(0.5f);
    DoubleTapAt(game, tile);
    game.Step(1);
    EXPECT_EQ(dressing.characterBody->itemsOnBody, worn);
    EXPECT_FALSE(dressing.itemDetailPopup->inventoryDetail_popup->visible);
    EXPECT_TRUE(TileLiesAt(tile));
  });
}

}  // namespace
