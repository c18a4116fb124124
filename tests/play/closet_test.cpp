/*
 * Drives the closet screen with taps and drags and compares what it lists with the player's
 * inventory. A test hands its steps to Play, which runs them against a started game; a second Play
 * in the same test checks what was saved, with the expected values carried over in kept. The small
 * helpers read the live objects of the running game, so their answers change as the screen
 * reloads. One plain test checks the price filter's arithmetic without a game.
 */
#include "engine/ui/text.h"
#include "play/moves.h"
#include "screens/closet/menu_inventory_ui.h"
#include "ui/inventory_item_button.h"
#include "ui/item_icon.h"

namespace {

using testing::Contains;
using testing::Each;
using testing::Not;
using testing::Truly;

MenuInventoryUI& Closet() { return *Harness::Controller().menuScreen->ui.menuInventoryUI; }
const ItemList& Listed() { return Closet().sRec->dataList; }
InventoryItemButton& FirstTile() { return *Closet().sRec->GetFirstItem(); }
int Coins() { return PlayerManager::Data.currentMoney; }

// Gives one that she did not own, so it is the first tile of its tab.
const WearableItem& Give(Harness& game, WearableSubType subType, int copies = 1) {
  for (const WearableItem* item : DataManager::GetAllLoadedHeadBodyAestheticsItems()) {
    // Owned items are passed over, as further copies of one would not make it new. Items not for
    // sale are too, since the selling tests need a price.
    if (!item->Is(subType) || item->notForSale || Copies(item->ID) > 0) continue;
    for (int i = 0; i < copies; ++i) game.GiveItem(item->ID);
    return *item;
  }
  // Throwing ends the test with a clear reason, where a null would have to be checked by each
  // caller.
  throw std::runtime_error("no such item is left to give");
}

void OpenCloset(Harness& game) {
  CloseMenuPopups(game);
  game.Press("closetButton");
  game.WaitFor("filterBtn");
}

void Slide(Harness& game, const std::string& handle, float pixels) {
  const Vec2 from = game.WaitFor(handle).position;
  game.Drag(from, from + Vec2{pixels, 0});
}

// Sorted by greater means that no value is followed by a larger one, so equal neighbours pass: 5,
// 5, 3 is in order. An empty list passes too.
bool Descends(auto key) { return std::ranges::is_sorted(Listed(), std::greater(), key); }

using ClosetPlay = PlayTest;

TEST_F(ClosetPlay, FiltersAndSorts) {
  Play([](Harness& game) {
    game.GiveAll();
    OpenCloset(game);
    // Copied, because Listed() refers to the list on screen, which the filter is about to replace.
    const ItemList all = Listed();
    ASSERT_EQ(all.size(), PlayerManager::Inventory().wearableBody().size());

    game.Press("filterBtn");
    game.Press("sort_Buttons[2]");
    EXPECT_TRUE(Descends([](auto* item) { return item->rarity; }));
    game.Press("sort_Buttons[1]");
    // Items not for sale count as price 0, so they have to come after those with a price.
    EXPECT_TRUE(Descends([](auto* item) { return item->notForSale ? 0 : item->price; }));

    game.Press("filter_ClothesTypeBtns[2]");
    game.Press("filter_RarityBtns[2]");
    // Both knobs move inwards, 20 pixels up from the cheap end and 60 down from the dear one,
    // which is why the comparisons below are strict: the two end prices must be gone.
    Slide(game, "BottomPrice", 20);
    Slide(game, "TopPrice", -60);
    Snap(game, "closet_filter");
    game.Press("filter_ApplyButton");
    const auto [cheapest, dearest] = DataManager::GetMinMaxPrices(all);
    // Each holds for an empty list, so without this a filter that let nothing through would pass.
    ASSERT_FALSE(Listed().empty());
    EXPECT_THAT(Listed(), Each(Truly([=](auto* item) {
                  return !item->Is(WearableBodyType::DRESS) && item->rarity != RarityItem::RARE &&
                         item->price > cheapest && item->price < dearest;
                })));
    EXPECT_TRUE(game.Look().Shows(fmt::format("{}/{}", Listed().size(), all.size())));

    game.Press("clearFilterBtn");
    // The comparison covers the order as well, so clearing must also undo the sorting by price.
    EXPECT_EQ(Listed(), all);

    // Edits that were abandoned do not come into force with a later reload.
    game.Press("filterBtn");
    game.Press("filter_RarityBtns[0]");
    game.Back();
    game.Press("controlButtons[1]");
    EXPECT_EQ(Listed(), all);

    game.Press("filterBtn");
    // A press leaves a rarity out, so pressing the six of them leaves nothing to list.
    for (int i = 0; i < 6; ++i) game.Press(fmt::format("filter_RarityBtns[{}]", i));
    game.Press("filter_ApplyButton");
    game.WaitFor("filterBtn");
    Snap(game, "closet_empty");
    EXPECT_TRUE(game.Look().Shows("Nothing here"));
    EXPECT_THAT(game.Look().problems, testing::IsEmpty());

    // The filter that emptied the clothes tab must not thin out this one.
    game.Press("headTabBtn");
    EXPECT_EQ(Listed().size(), PlayerManager::Inventory().wearableHead().size());
  });
}

// On a mirrored screen the cheap end of the price track is on the right, and a knob follows the finger.
TEST_F(ClosetPlay, ThePriceKnobsFollowTheFingerOnAMirroredScreen) {
  options.language = "Arabic";
  Play([](Harness& game) {
    game.GiveAll();
    OpenCloset(game);
    const auto [cheapest, dearest] = DataManager::GetMinMaxPrices(Listed());
    game.Press("filterBtn");
    // The signs are the reverse of those on an unmirrored screen: left raises the lowest price and
    // right lowers the highest.
    Slide(game, "BottomPrice", -20);
    Slide(game, "TopPrice", 60);
    game.Press("filter_ApplyButton");
    ASSERT_FALSE(Listed().empty());
    EXPECT_THAT(Listed(), Each(Truly([=](auto* item) { return item->price > cheapest && item->price < dearest; })));
  });
}

// The first accessory she does not own that is drawn well to one side of the body's middle, as a bag in her hand is.
const WearableItem& HeldAside() {
  for (const WearableItem* item : DataManager::GetAllLoadedHeadBodyAestheticsItems()) {
    if (!item->Is(WearableBodyType::ACCESSORY) || item->notForSale || Copies(item->ID) > 0) continue;
    // The first sprite alone decides whether the item counts as held aside.
    if (!item->sprites.empty() && std::abs(item->sprites.front().parentOffset.x) > 1) return *item;
  }
  throw std::runtime_error("no accessory is held aside");
}

// Such an item's picture is shifted to the middle of its tile; on a mirrored screen that shift must not be mirrored
// too, or the picture lands beside its tile, and a bag's tile shows empty.
TEST_F(ClosetPlay, AnItemHeldAsideIsPicturedInTheMiddleOfItsTileInEitherReadingDirection) {
  for (const char* language : {"English", "Arabic"}) {
    options.language = language;
    Play([language](Harness& game) {
      SCOPED_TRACE(language);
      const WearableItem& held = HeldAside();
      game.GiveItem(held.ID);
      OpenCloset(game);
      // The checks below look at the first tile, so it must be the one that holds this item.
      ASSERT_EQ(Listed().front(), &held);
      const ItemIcon& icon = *FirstTile().itemIcon;
      // The icon is fitted some frames after the tile appears; measured earlier, its layers would
      // not be in place.
      ASSERT_TRUE(game.StepUntil([&] { return icon.Fitted(); }));
      ASSERT_FALSE(icon.Slots().empty());
      // Starts empty rather than as a zero rectangle, which would stretch the union to the origin.
      std::optional<Rect> picture;
      for (const Image* layer : icon.Slots()) {
        const Rect rect = layer->node->WorldRect();
        picture = picture ? picture->Union(rect) : rect;
      }
      const Rect window = icon.node->WorldRect();
      // The middle of the joined layers may be off by 2 percent of the tile's icon window, in
      // width here and in height below.
      EXPECT_NEAR(picture->Center().x, window.Center().x, window.Width() * 0.02f) << held.name;
      EXPECT_NEAR(picture->Center().y, window.Center().y, window.Height() * 0.02f) << held.name;
    });
  }
}

TEST(ClosetFilterTest, HandlesKeepApartAndReachBothEndPrices) {
  ClosetFilter filter;
  // Five short of the right end still counts as the end, and -100 is held at the left one, so the
  // full range from 30 to 1500 comes out.
  filter.MoveTopHandle(ClosetFilter::kTrackRight - 5);
  filter.MoveBottomHandle(-100);
  EXPECT_EQ(filter.Prices({30, 1500}).lowest, 30);
  EXPECT_EQ(filter.Prices({30, 1500}).highest, 1500);

  // This place gives 765, halfway between 30 and 1500.
  filter.MoveTopHandle(343.6f);
  // The bottom handle cannot pass the top one. Sent to 9000 it stops 49 before it, at 343.6 - 49 =
  // 294.6, and the top handle stays put.
  filter.MoveBottomHandle(9000);
  EXPECT_EQ(filter.Prices({30, 1500}).highest, 765);
  EXPECT_FLOAT_EQ(filter.topHandleX - filter.bottomHandleX, 49);
}

TEST_F(ClosetPlay, FlingsThroughAFullClosetOnAFixedPoolOfTiles) {
  Play([](Harness& game) {
    game.GiveAll();
    OpenCloset(game);
    // Counted before the flings: scrolling must reuse these tiles for other items, not add new
    // ones.
    const int pool = Closet().sRec->scrollContent->ChildCount();
    for (int i = 0; i < 40; ++i) game.Drag({270, 800}, {270, 300}, 0.1f);
    // The last item's tile shows that the flings did reach the end of the list.
    game.WaitFor(std::to_string(Listed().back()->ID));
    EXPECT_EQ(Closet().sRec->scrollContent->ChildCount(), pool);
  });
}

TEST_F(ClosetPlay, SellsOneCopyForEachDoubleTapAndRemembersIt) {
  Play([this](Harness& game) {
    const WearableItem& dress = Give(game, WearableBodyType::DRESS, 3);
    OpenCloset(game);
    const int before = Coins();
    game.Press(std::to_string(dress.ID));
    // The second tap must not sell again, so three copies become two, not one.
    Moves::DoubleTap(game, "itemDetail_SellItem");
    EXPECT_EQ(Copies(dress.ID), 2);
    EXPECT_EQ(FirstTile().inventoryCounterTxt->GetText(), "2");

    game.Press("controlButtons[2]");
    game.Step(0.5f);
    Snap(game, "closet_prices");
    // A tile has its sell button exactly when its item is for sale, hence the comparison for
    // inequality.
    for (const InventoryItemButton* tile : Closet().sRec->scrollBtns)
      EXPECT_NE(tile->sellBtn->node->Active(), tile->wiRef->notForSale) << tile->wiRef->name;
    // Again two taps for one sale, this time on the tile itself: two copies become one. With the
    // sale from the dialog that makes two sales, each at the item's full price.
    for (int tap = 0; tap < 2; ++tap) game.Tap(PixelOf(FirstTile().sellBtn->node));
    EXPECT_EQ(Copies(dress.ID), 1);
    EXPECT_EQ(Coins(), before + 2 * dress.price);

    // Relies on the closet holding at least one item that is not for sale; the result is used
    // without a check for the end.
    const WearableItem* basic = *std::ranges::find_if(Listed(), &WearableItem::notForSale);
    game.Press(std::to_string(basic->ID));
    game.WaitFor("infoWindow_Close");
    Snap(game, "closet_not_for_sale");
    EXPECT_EQ(game.Look().Find("itemDetail_SellItem"), nullptr);
    kept = {{"dress", dress.ID}, {"coins", Coins()}};
  });
  Play([this](Harness&) {
    EXPECT_EQ(Copies(kept["dress"]), 1);
    EXPECT_EQ(Coins(), kept["coins"]);
  });
}

TEST_F(ClosetPlay, AsksBeforeSellingADefaultPart) {
  Play([this](Harness& game) {
    const WearableItem& hair = Give(game, WearableHeadType::HAIR);
    // Making it her default hair is what brings up the question before the sale.
    PlayerManager::Data.defaultHairID = hair.ID;
    OpenCloset(game);
    const int before = Coins();
    game.Press("headTabBtn");
    game.Press(std::to_string(hair.ID));
    game.Press("itemDetail_SellItem");
    game.WaitFor("sellConfirm_SellBtn");
    Snap(game, "closet_confirm");

    // The back key withdraws the question and leaves the dialog.
    game.Back();
    // Pressing sell once more asks again instead of selling, so the copy is still there.
    game.Press("itemDetail_SellItem");
    EXPECT_EQ(Copies(hair.ID), 1);

    Moves::DoubleTap(game, "sellConfirm_SellBtn");
    game.WaitFor("filterBtn");
    EXPECT_EQ(Coins(), before + hair.price);
    // The default must not go on naming hair that she no longer owns, so it is cleared.
    EXPECT_EQ(PlayerManager::Data.defaultHairID, 0);
    EXPECT_THAT(Listed(), Not(Contains(&hair)));
    kept = {{"hair", hair.ID}};
  });
  Play([this](Harness&) {
    EXPECT_EQ(Copies(kept["hair"]), 0);
    // Unlike the check before the restart, this does not ask for 0: it rules out the sold hair and
    // nothing else.
    EXPECT_NE(PlayerManager::Data.defaultHairID, kept["hair"]);
  });
}

TEST_F(ClosetPlay, ANewMarkLastsUntilItsTabWasShownAndLeft) {
  Play([](Harness& game) {
    OpenCloset(game);
    // The closet opens on the clothes tab, so passing through the tabs and going home shows and
    // leaves all three. Older marks are used up that way, and the badge can then speak for the new
    // dress alone.
    game.Press("aestheticsTabBtn");
    game.Press("headTabBtn");
    const WearableItem& dress = Give(game, WearableBodyType::DRESS);
    game.Press("homeButton");
    const Node* badge = Harness::Controller().menuScreen->ui.closetNotif;
    EXPECT_TRUE(badge->Active());

    OpenCloset(game);
    game.Press("clothesTabBtn");
    EXPECT_EQ(FirstTile().wiRef, &dress);
    // The mark still shows while the tab is open; it is leaving for the home screen that clears
    // it, and the badge with it.
    EXPECT_TRUE(FirstTile().IsNew());
    game.Press("homeButton");
    EXPECT_FALSE(PlayerManager::Inventory().IsNew(dress));
    EXPECT_FALSE(badge->Active());
  });
}

}  // namespace
