/*
 * Checks the item tiles, alone, in the detail popup and in a recycled scrolling grid, along with
 * the sprite loads behind them. Tiles builds the grid and can tell whether a tile shows the
 * finished picture of an item. Loads are asynchronous and counted in spriteLoader, so the tests
 * change, rebind or destroy targets while loads are pending, then finish the loads and look at the
 * result. Touches and frames are simulated, so gestures and animations take a known time.
 */
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "ui/button_click_blocker.h"
#include "ui/closet_attribute_bar.h"
#include "ui/inventory_item_button.h"
#include "ui/item_detail_popup.h"
#include "ui/item_icon.h"
#include "ui/scroll_recycler.h"
#include "ui/sprite_loader.h"
#include "ui/tween_animator.h"
#include "wardrobe.h"

namespace {

using Body = WearableBodyType;
using DataManager::spriteLoader;

class Tiles : public Wardrobe {
 protected:
  // Asks the store for each layer at the tile's own level of detail and compares the sprite
  // pointers, so it relies on the store giving out one shared sprite for the same picture. The
  // tile must also be fitted, have a slot for each layer and have put its loading icon away.
  static bool ShowsPictureOf(const InventoryItemButton* tile, const WearableItem* item) {
    const std::vector<Image*> slots = tile->itemIcon->Slots();
    for (size_t i = 0; i < slots.size(); ++i) {
      SpritePtr wanted;
      ContentStore::Load(item->sprites.at(i).spritePath, tile->itemIcon->detail,
                         [&](SpritePtr sprite) { wanted = sprite; });
      // Lets the store deliver without any time passing for animations. A picture that is not
      // there after this counts as not shown.
      Frame::Step(0);
      if (!wanted || slots[i]->sprite != wanted) return false;
    }
    return tile->itemIcon->Fitted() && slots.size() == item->sprites.size() && !tile->loadingIconRT->Active();
  }

  // The caller owns the grid, but the view's handler keeps a plain pointer to it, so the view must
  // not scroll once the grid is gone.
  std::unique_ptr<ScrollRecycler> MakeGrid(int columns) {
    view = ScrollView::Build(canvas->AddChild("list")->Place(Anchor::Center, {}, {1000, 1500}));
    auto grid = std::make_unique<ScrollRecycler>(ItemList{}, view, view->content);
    grid->columns = columns;
    grid->singleRowHeight = kRow;
    grid->bottomPadding = 250;
    grid->inventoryButtonPositioning = [this](int column, InventoryItemButton* tile, const WearableItem* item, int row,
                                              Vec2 size, int) {
      // Four columns stand at x = -375, -125, 125 and 375. Rows count down from the top edge of
      // the content, with the first centred half a row below it.
      tile->node->SetScale(0.8f)->position = {column * 250 - 375, size.y / 2 - kRow / 2 - kRow * row};
      tile->SetItemAuto(item);
      tile->OnClick = [this] { ++taps; };
    };
    view->onValueChanged.Set([grid = grid.get()](Vec2 position) { grid->OnScrollChanged(position); });
    return grid;
  }

  static constexpr float kRow = 294.59f;
  ScrollView* view = nullptr;
  int taps = 0;
};

// Three loads go wrong in different ways: a path that does not exist, a target destroyed while
// waiting, and one no longer wanted when it arrives. All must be counted off, or the count would
// not come back to 0. A multiset would also show a callback that ran twice.
TEST_F(Tiles, EveryLoadIsCountedOnceWhateverBecomesOfItsTarget) {
  Image *kept = canvas->AddChild("kept")->Add<Image>(), *gone = canvas->AddChild("gone")->Add<Image>();
  std::multiset<std::string> done;
  DataManager::GetSpriteFromBundleAsync(kept, "no/such", [&] { done.insert("failed"); });
  DataManager::GetSpriteFromBundleAsync(gone, "ui/coin", [&] { done.insert("gone"); });
  DataManager::GetSpriteFromBundleAsync(
      kept, "ui/coin", [] { return false; }, [&] { done.insert("unwanted"); });
  gone->node->Destroy();
  EXPECT_EQ(spriteLoader, 3);
  FinishLoading();
  EXPECT_EQ(spriteLoader, 0);
  EXPECT_FALSE(kept->sprite);

  // A reserved name gives its sprite at once and is not counted as a load, yet its callback runs
  // as well.
  DataManager::GetSpriteFromBundleAsync(
      kept, "DEF_HAIR", [] { return true; }, [&] { done.insert("reserved"); });
  EXPECT_TRUE(kept->sprite && spriteLoader == 0);
  FinishLoading();
  // The unwanted load is the one whose callback stays silent.
  EXPECT_EQ(done, (std::multiset<std::string>{"failed", "gone", "reserved"}));
}

TEST_F(Tiles, ARebindShowsOnlyTheNewItemFittedToTheBox) {
  InventoryItemButton* tile = InventoryItemButton::Create(canvas);
  tile->SetItemAuto(Item(WearableHeadType::HAIR));
  // Bound again before the hair has arrived, so the hair's late pictures must not end up on the
  // dress.
  tile->SetItemAuto(Item(Body::DRESS));
  InventoryItemButton* doomed = InventoryItemButton::Create(canvas);
  doomed->SetItemAuto(Item(Body::TOP));
  // Its loads are still pending and will arrive for a tile that no longer exists.
  doomed->node->Destroy();
  EXPECT_FALSE(tile->itemIcon->Fitted());
  FinishLoading();
  ASSERT_TRUE(ShowsPictureOf(tile, Item(Body::DRESS)));

  Rect bounds = tile->itemIcon->Slots()[0]->node->WorldRect();
  for (Image* slot : tile->itemIcon->Slots()) bounds = bounds.Union(slot->node->WorldRect());
  // Back in the icon's own space, where the scale of its parents no longer counts, so the size can
  // be compared with iconMaxSize.
  bounds = tile->itemIcon->node->ToWorld().Inverse().Bounds(bounds);
  const Vec2 share = bounds.Size() / tile->itemIcon->iconMaxSize;
  // The longer side fills the box and the other may fall short: shares of 0.5 and 1 pass, 0.5 and
  // 0.9 do not.
  EXPECT_NEAR(std::max(share.x, share.y), 1, 0.001);
  EXPECT_NEAR(bounds.Center().Length(), 0, 0.1);

  // The label shows one more than the number given: 2 extra read as 3. Above 9 it stays at "9+",
  // and with no extra the counter is hidden.
  for (const auto& [extra, text] : {std::pair{0, ""}, {2, "3"}, {8, "9"}, {9, "9+"}}) {
    tile->SetInventoryCount(extra);
    EXPECT_EQ(tile->inventoryCounter->Live() ? tile->inventoryCounterTxt->GetText() : "", text);
  }
}

TEST_F(Tiles, ATapOrALongPressClearsTheNewMarkAndThePopNeverGrowsTheTile) {
  const WearableItem* item = Item(Body::DRESS, 20);
  PlayerManager::Inventory().AddItem(*item);
  ASSERT_TRUE(PlayerManager::Inventory().IsNew(*item));
  InventoryItemButton* tile = InventoryItemButton::Create(canvas);
  tile->node->SetScale(0.75f);
  tile->SetItemAuto(item);
  tile->SetIsNew(true);
  std::string heard;
  tile->OnClick = [&] { heard += "tap "; };
  tile->OnHold = [&] { heard += "hold "; };

  // The finger rests on one point for 32 frames, which makes it a long press. Lifting it must not
  // count as a tap as well, as the text heard at the end shows.
  Touch(std::vector<Vec2>(32, Vec2{}));
  EXPECT_FALSE(tile->IsNew() || PlayerManager::Inventory().IsNew(*item));
  for (int i = 0; i < 2; ++i) {
    // A move this small is still a tap.
    Touch({{0, 0}, {2, 1}});
    Frame::StepFor(0.1f);
    EXPECT_GT(tile->node->scale.x, 0.75f);
    // Binds the tile again while it is enlarged by the pop. If the tile took that for its resting
    // scale, it would end above 0.75.
    tile->SetItemAuto(item);
  }
  Frame::StepFor(0.5f);
  EXPECT_EQ(heard, "hold tap tap ");
  EXPECT_FLOAT_EQ(tile->node->scale.x, 0.75f);
}

TEST_F(Tiles, TheDetailPopupRanksTheAttributesAndClosesOnATap) {
  ItemDetailPopup* popup = ItemDetailPopup::Build(canvas);
  popup->Show(*Item(Body::DRESS));
  Frame::StepFor(0.5f);
  EXPECT_TRUE(ShowsPictureOf(popup->inventoryDetail_itemBtn, Item(Body::DRESS)));
  // The mask's width is the length of the bar that can be seen.
  const auto width = [&](int bar) { return popup->inventoryDetail_topAttribs[bar]->maskRt->size.x; };
  EXPECT_TRUE(width(0) > width(1) && width(1) > width(2) && width(2) > 0);
  Touch({{0, 800}});
  Frame::StepFor(0.5f);
  EXPECT_FALSE(popup->inventoryDetail_popup->visible);
}

TEST_F(Tiles, ADragFromATileOrABlockerScrollsAndTapsNothing) {
  const auto grid = MakeGrid(4);
  grid->AddItemsToScrollView(All());
  // x = 125 is the middle of the third column, so the drag begins on a tile.
  Touch({{125, 0}, {125, 40}, {125, 80}, {125, 120}});
  const float scrolled = view->content->position.y;
  EXPECT_GT(scrolled, 0);
  // Otherwise the list could glide on by itself, and the second drag would seem to work without
  // doing anything.
  view->StopMovement();

  Node* cover = canvas->AddChild("cover")->Stretch();
  cover->Add<Image>()->raycastTarget = true;
  cover->Add<ButtonClickBlocker>(view);
  // A plain tap on the cover, which must not reach the tile beneath it.
  Touch({{125, 0}});
  Touch({{125, 0}, {125, 40}, {125, 80}, {125, 120}});
  EXPECT_GT(view->content->position.y, scrolled);
  EXPECT_EQ(taps, 0);
}

TEST_F(Tiles, AFlungGridAlwaysHoldsTheRowsAtItsPosition) {
  // Full rows (600 in 4), a single tile in the last row (601 in 2, 598 in 3), a list of just 8
  // rows (30 in 4) and an empty one.
  for (const auto& [count, columns] : {std::pair{600, 4}, {601, 2}, {598, 3}, {30, 4}, {0, 4}}) {
    SCOPED_TRACE(count);
    ItemList items;
    for (int i = 0; i < count; ++i) items.push_back(All()[i % All().size()]);
    const auto grid = MakeGrid(columns);
    grid->AddItemsToScrollView(items);

    const auto check = [&] {
      Frame::Step();
      // The grid holds 8 rows from the one at the top edge, and near the end the last 8. With 601
      // items in 2 columns there are 301 rows, so the top stops at 293 and 601 - 586 = 15 tiles
      // remain.
      const int top = std::clamp<int>(view->content->position.y / kRow, 0, std::max(0, grid->rows - 8));
      ASSERT_EQ(std::ssize(grid->scrollBtns), std::min(count - top * columns, 8 * columns));
      // However far the list has moved, tiles are reused and not added: at most 32 for four
      // columns, 20 for two.
      ASSERT_LE(view->content->ChildCount(), std::max(20, 8 * columns));
      int index = top * columns;
      for (const InventoryItemButton* tile : grid->scrollBtns) {
        ASSERT_EQ(tile->wiRef, items[index]);
        ASSERT_EQ(tile->node->position.x, index % columns * 250 - 375);
        // The whole-number division gives the row, and the half puts the point in its middle, as
        // in MakeGrid.
        ASSERT_NEAR(tile->node->position.y, grid->scrollSize.y / 2 - kRow * (index / columns + 0.5f), 0.1);
        ++index;
      }
      // Tiles kept for reuse are parked far to the side of a list that is 1000 wide.
      for (const InventoryItemButton* tile : grid->cachedInventoryBtns) ASSERT_GT(tile->node->position.x, 2000);
    };
    // The first event is already far from the top; then jumps of every size, to the end and back.
    for (const float sign : {-1.0f, 1.0f}) {
      // The first pass runs from 0.97 down to 0 and the second from 0.03 up to 1. The strides grow
      // by a quarter each time, and since the sum goes past 1, the clamp makes both passes stop
      // exactly at an end.
      for (float gone = 0.03f, stride = 0.001f; gone < 1.2f; gone += stride, stride *= 1.25f) {
        view->SetNormalizedPosition(Clamp01((sign < 0 ? 1 : 0) + sign * gone));
        // A failed assertion in the lambda leaves only the lambda, so the test has to be stopped
        // here.
        ASSERT_NO_FATAL_FAILURE(check());
      }
    }
    FinishLoading();
    for (const InventoryItemButton* tile : grid->scrollBtns) EXPECT_TRUE(ShowsPictureOf(tile, tile->wiRef));
    EXPECT_EQ(grid->GetFirstItem() == nullptr, count == 0);
    // Removed while the grid that its handler points to still exists, before the next round builds
    // another.
    view->node->Destroy();
  }
}

// A list clips at the edges of its outer tiles, so a tile's marks must not reach past it.
TEST_F(Tiles, ItsMarksStayWithinIt) {
  InventoryItemButton* tile = InventoryItemButton::Create(canvas, "tile");
  const Rect bounds = tile->node->WorldRect();
  for (const Node* mark : {tile->newBadge, tile->ownedGraphics, tile->inventoryCounter->node}) {
    // The part they share equals the mark itself only if the mark lies wholly inside.
    EXPECT_EQ(mark->WorldRect().Intersection(bounds), mark->WorldRect()) << mark->name;
  }
}

// The cards of the saved outfits name their three styles in pills, whose words are longer in some languages.
TEST_F(Tiles, StyleWordsFitTheirPillsInEveryLanguage) {
  InventoryItemButton* tile = InventoryItemButton::Create(canvas, "tile");
  tile->SetItemAuto(Item(Body::DRESS));
  using enum EventItemAttribute;
  const std::pair<EventItemAttribute, int> words[] = {{FORMAL, 3}, {SIMPLE, 2}, {FANCY, 1},  {CASUAL, 1},
                                                      {CUTE, 1},   {COOL, 1},   {SPECIAL, 1}};
  const Rect bounds = tile->node->WorldRect();
  for (const std::string& language : Localization::Languages()) {
    ASSERT_TRUE(Localization::SetLanguage(language));
    // Seven words in threes make groups of 3, 3 and 1, and the last group leaves two pills unused.
    for (std::size_t first = 0; first < std::size(words); first += 3) {
      tile->ShowAttribStatsWText(std::span(words).subspan(first, std::min<std::size_t>(3, std::size(words) - first)));
      for (const Image* pill : tile->attribBars) {
        if (!pill->node->ActiveInHierarchy()) continue;
        const Text* word = pill->node->Find("label")->Get<Text>();
        EXPECT_FALSE(word->Overflows()) << language << ": " << word->GetText();
        EXPECT_EQ(pill->node->WorldRect().Intersection(bounds), pill->node->WorldRect()) << language;
      }
    }
  }
  // The language is shared by the whole program, so later tests would otherwise run in the last
  // one tried.
  Localization::SetLanguage(Localization::kDefaultLanguage);
}

}  // namespace
