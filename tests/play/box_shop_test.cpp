// The box shop, the contents popup and the opening of a box.
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/game_controller.h"
#include "game/tutorial/tutorial.h"
#include "play/shop_moves.h"
#include "player/shop_timers.h"
#include "rules/box_draw.h"
#include "screens/boxes/box_detail_popup.h"
#include "screens/boxes/case_opening_screen.h"
#include "screens/boxes/shop_menu.h"
#include "screens/menu/menu_screen.h"
#include "ui/inventory_item_button.h"
#include "ui/screen_scaling.h"

namespace {

using PlayerManager::Data;
constexpr int kStarter = Tutorial::starterBoxListIndex;

const CaseShopSetting& Setting() { return *DataManager::loadedCaseShopSetting; }
ShopMenu& Shop() { return *Harness::Controller().menuScreen->ui.shopMenu; }
CaseOpeningScreen& Overlay() { return *Harness::Controller().caseOpeningScreen; }
// Goes from a shelf slot to the box's ID and then to its data. The result is dereferenced at once,
// so the slot must hold a known box.
const WearableItemCase& BoxIn(int slot) { return *DataManager::GetCaseItemByID(Setting().idBox[slot]); }
std::string Named(const char* buttons, int slot) { return fmt::format("{}[{}]", buttons, slot); }
// The index found in priceType also serves for price, levelUnlock and idBox, which run in
// parallel, one entry a slot.
int FirstSlotPaid(int priceType) { return DataManager::GetIndexOfItem(Setting().priceType, priceType); }

int AllCopies() {
  int copies = 0;
  for (const OwnedItem& owned : DataManager::GetAllHeadBodyAestheticsCaseItems(PlayerManager::Inventory())) {
    // The counter holds the copies beyond the first, so an entry with 2 stands for 3. Unopened
    // boxes are counted along with wearables.
    copies += owned.counterOfSameItems + 1;
  }
  return copies;
}

void SetStars(int stars) {
  const CampaignItem& city = *DataManager::loadedCampaignItems[0];
  // Puts all the stars on the first event of the first city. The tests call this before they enter
  // the shop, so that the shelves are built with them.
  PlayerManager::GetEventSaveItem(city.ID, city.events[0].ID).highestStarsCount = stars;
}

// Closes whatever a new item announces, and comes to the shelves.
void GoToShop(Harness& game) {
  CloseMenuPopups(game);
  game.Press("shopBtn");
  game.Step(0.5f);
}

void PressOnShelf(Harness& game, const std::string& name) {
  // Drags the list on until the button is in sight, with a second for it to come to rest. After 12
  // swipes it gives up, and the press below then meets the missing button.
  for (int swipes = 0; swipes < 12 && !game.Look().Find(name); ++swipes) {
    game.Drag({270, 600}, {270, 350}, 1);
    game.Step(1);
  }
  game.Press(name);
}

// Taps the falling box, picks a card and returns what it showed.
std::int64_t SeeOpeningThrough(Harness& game, int card = 2) {
  game.Step(0.3f);
  EXPECT_TRUE(CaseOpeningScreen::visible);
  game.Tap({270, 480});
  game.Press(Named("wearableItem", card));
  game.Step(2);
  EXPECT_EQ(Overlay().countHit, 0);
  for (const InventoryItemButton* tile : Overlay().wearableItem) EXPECT_EQ(tile->node->turn, 0);
  EXPECT_THAT(game.Look().problems, testing::IsEmpty());
  // Read while the cards still lie open, since the overlay closes by itself in the wait that
  // follows.
  const std::int64_t reward = Overlay().wearableItem[card]->wiRef->ID;
  EXPECT_TRUE(game.StepUntil([] { return !CaseOpeningScreen::visible; }, 2));
  // The overlay must also give the input back, or the next press of the test would be blocked.
  EXPECT_FALSE(GameController::BlockUI());
  return reward;
}

using BoxShop = PlayTest;

TEST_F(BoxShop, BoxesBoughtForCoinsAndGemsAddUpAfterARestart) {
  // Runs at the end of the first run and again in the second, so the same totals must hold in
  // memory and after loading. What was noted in `kept` carries over between the two.
  const auto expectTotals = [&](Harness&) {
    EXPECT_EQ(Data.currentMoney, 7);
    EXPECT_EQ(Data.currentDiamonds, 3);
    EXPECT_EQ(AllCopies(), kept["copies"].get<int>() + 2);
    EXPECT_THAT(PlayerManager::Inventory().wearableCases(), testing::IsEmpty());
    for (const Json& reward : kept["rewards"]) EXPECT_GT(Copies(reward.get<std::int64_t>()), 0);
  };
  Play([&](Harness& game) {
    const int forGems = FirstSlotPaid(CaseShopSetting::kPaidInGems);
    SetStars(Setting().levelUnlock[forGems]);
    // The 7 coins and 3 gems on top of the prices are what must remain, so a wrong charge in
    // either currency shows.
    Data.currentMoney = Setting().price[kStarter] + 7;
    Data.currentDiamonds = Setting().price[forGems] + 3;
    kept["copies"] = AllCopies();

    GoToShop(game);
    // The position is taken once, so the second tap lands on the same spot whatever lies there by
    // then. The totals allow for a single purchase.
    const Vec2 buy = game.WaitFor(Named("boxesBuyBtns", kStarter)).position;
    game.Tap(buy);
    game.Tap(buy);
    kept["rewards"].push_back(SeeOpeningThrough(game, 0));

    GoToShop(game);
    PressOnShelf(game, Named("boxesBuyBtns", forGems));
    // The run ends while this box is still falling.
    game.Step(0.3f);
    EXPECT_EQ(Overlay().wearableItem[0]->wiRef->rarity, BoxIn(forGems).rarity);
    // No card has been picked yet, but the draw can already be read from the first one. The totals
    // below demand that it is owned by now, so the reward may not wait for the end of the opening.
    kept["rewards"].push_back(Overlay().wearableItem[0]->wiRef->ID);
    expectTotals(game);
  });
  Play(expectTotals);
}

TEST_F(BoxShop, OneCoinOrOneStarShortBuysNothing) {
  Play([](Harness& game) {
    const int price = Setting().price[kStarter], before = AllCopies(), locked = kStarter + 1;
    SetStars(Setting().levelUnlock[locked] - 1);
    Data.currentMoney = price - 1;
    GoToShop(game);
    // Tapped by its place and not pressed by name, so the tap is made even if the button cannot be
    // used.
    game.Tap(PixelOf(Shop().boxesBuyBtns[kStarter]->node));
    game.Press(Named("caseImgBtns", kStarter));
    game.Step(1);
    game.Tap(PixelOf(Shop().node->Find("boxDetailPopup_Buy")));
    game.Back();
    game.Step(1);
    EXPECT_FALSE(Shop().boxDetailPopup->visible);
    EXPECT_EQ(Data.currentMoney, price - 1);
    EXPECT_EQ(AllCopies(), before);

    // With coins in plenty, the one missing star is all that keeps the next box locked: where 10
    // are needed she has 9. RescanShop brings the shelves up to date with the new balance.
    game.GiveCoins(100000);
    Shop().RescanShop();
    EXPECT_FALSE(game.Look().Find(Named("boxesBuyBtns", locked)));
    game.Press(Named("caseImgBtns", locked));
    game.Step(1);
    EXPECT_TRUE(game.Look().Shows(fmt::format("Unlocks at {} stars", Setting().levelUnlock[locked])));
    EXPECT_FALSE(game.Look().Find("boxDetailPopup_Buy"));
  });
}

TEST_F(BoxShop, WithoutInstantOpeningTheContentsComeFirst) {
  Play([](Harness& game) {
    const int price = Setting().price[kStarter];
    Data.instaBoxOpen = 0;
    Data.currentMoney = price;
    GoToShop(game);
    game.Press(Named("boxesBuyBtns", kStarter));
    game.WaitFor("boxDetailPopup_Buy");
    // The first press only shows the contents. The coins, which are exactly the price, go with the
    // press in the popup and leave 0.
    EXPECT_EQ(Data.currentMoney, price);
    game.Press("boxDetailPopup_Buy");
    EXPECT_GT(Copies(SeeOpeningThrough(game)), 0);
    EXPECT_EQ(Data.currentMoney, 0);
  });
}

TEST_F(BoxShop, OwnedBoxesAreCountedAndOpenedOneAtATime) {
  Play([](Harness& game) {
    const WearableItemCase& box = BoxIn(kStarter);
    for (int i = 0; i < 3; ++i) game.GiveItem(box.ID);
    const int coins = Data.currentMoney, before = AllCopies();
    GoToShop(game);
    const Node* open = Shop().boxesOpenBtns[kStarter]->node;
    EXPECT_EQ(open->Find("badge_dot")->Find("label")->Get<Text>()->GetText(), "3");
    EXPECT_TRUE(Harness::Controller().menuScreen->ui.shopNotif->Active());

    int completions = 0;
    Overlay().onComplete = [&] { ++completions; };
    game.Press(open->name);
    // An opening is already under way, so this second Show and the Back after it must change
    // nothing: one completion, and 2 of the 3 boxes left.
    Overlay().Show(&box, false);
    game.Back();
    SeeOpeningThrough(game);
    EXPECT_EQ(completions, 1);
    // The callback is dropped once it has run, so it cannot fire again for a later opening.
    EXPECT_FALSE(Overlay().onComplete);
    EXPECT_EQ(Copies(box.ID), 2);
    // One box went out and one wearable came in, so the total over both stays the same.
    EXPECT_EQ(AllCopies(), before);
    EXPECT_EQ(Data.currentMoney, coins);
  });
}

TEST_F(BoxShop, ABonusBoxTakesAWholeVideoAndCoolsDownAcrossARestart) {
  Play([&](Harness& game) {
    const int slot = FirstSlotPaid(CaseShopSetting::kPaidByAd);
    kept["copies"] = AllCopies();
    GoToShop(game);
    game.Press(Named("boxesOpenBtns", slot));
    // Closing the video early earns nothing. The same button must still be there for the full
    // viewing that follows.
    game.Press("adCloseBtn");
    game.Step(1);
    EXPECT_FALSE(CaseOpeningScreen::visible);

    game.Press(Named("boxesOpenBtns", slot));
    WatchAd(game);
    SeeOpeningThrough(game);
  });
  Play([&](Harness& game) {
    const int slot = FirstSlotPaid(CaseShopSetting::kPaidByAd);
    EXPECT_EQ(AllCopies(), kept["copies"].get<int>() + 1);
    GoToShop(game);
    EXPECT_TRUE(game.Look().Shows("03:"));
    EXPECT_FALSE(game.Look().Find(Named("boxesOpenBtns", slot)));
    game.Press(Named("caseImgBtns", slot));
    game.Step(1);
    EXPECT_FALSE(game.Look().Find("boxDetailPopup_Video"));
    // The countdown read 03 minutes and some seconds, so 240 seconds are enough to end it. The
    // popup stays open meanwhile and must offer the video by itself.
    game.SkipClock(240);
    game.Press("boxDetailPopup_Video");
    WatchAd(game);
    EXPECT_EQ(AllCopies(), kept["copies"].get<int>() + 2);
  });
}

TEST_F(BoxShop, AnUntouchedBoxStaysUprightAndOpensByItselfAtAnyFrameRate) {
  for (const float framesPerSecond : {8.0f, 30.0f, 144.0f}) {
    options.frameSeconds = 1 / framesPerSecond;
    Play([](Harness& game) {
      Overlay().Show(&BoxIn(kStarter), true);
      const Node* box = Overlay().closedCaseRT;
      float tilt = 0, drift = 0, top = -1000;
      // Called after each step until the box opens, it also records the extremes on the way. The
      // height counts only from the first hit on, as the box falls in from above and its start
      // would otherwise be the maximum.
      const auto opened = [&] {
        tilt = std::max(tilt, std::abs(box->rotation));
        drift = std::max(drift, std::abs(box->position.x));
        if (Overlay().countHit > 0) top = std::max(top, CanvasUtils::WorldToCanvas(box->WorldRect().max).y);
        return Overlay().openCase->Enabled();
      };
      ASSERT_TRUE(game.StepUntil(opened, 100));
      // The number of hits must be the same with steps of 1/8 and of 1/144 second, so the motion
      // may not depend on the frame rate.
      EXPECT_EQ(Overlay().countHit, 31);
      EXPECT_LT(tilt, 25);
      EXPECT_LT(drift, 5);
      EXPECT_LT(top, 600);
      EXPECT_NEAR(box->rotation, 0, 1);
      game.Hold(game.WaitFor("wearableItem[3]").position);
      EXPECT_TRUE(game.StepUntil([] { return !CaseOpeningScreen::visible; }, 5));
    });
  }
}

TEST_F(BoxShop, ThePopupShowsTheTrueChancesOfEveryBox) {
  Play([](Harness& game) {
    GoToShop(game);
    for (const WearableItemCase* box : DataManager::loadedWearableCases) {
      const ItemList pool = DataManager::GetBoxPool(*box);
      std::map<const WearableItem*, double> percents;
      // Goes through every possible roll instead of drawing at random. Each roll is worth one
      // percent, shared equally by the items of its rarity: 60 rolls for a rarity of 12 items give
      // each 60 / 12 = 5 percent. A box with a rarity of its own uses that for all rolls.
      for (int roll = 0; roll < BoxDraw::kRolls; ++roll) {
        const RarityItem rarity = box->rarity == RarityItem::NONE ? BoxDraw::RarityForRoll(*box, roll) : box->rarity;
        const ItemList drawable = DataManager::GetWearablesByRarity(pool, rarity);
        for (const WearableItem* item : drawable) percents[item] += 1.0 / drawable.size();
      }

      Shop().boxDetailPopup->Show(box);
      ScrollView* list = Shop().boxDetailPopup->boxDetailScrollRect;
      std::set<const WearableItem*> seen;
      // Only part of the list has tiles at a time, so it is scrolled through in steps and a frame
      // is run after each to fill them. `seen` then proves that no item of the pool was passed
      // over.
      for (float y = 0; y < list->content->size.y; y += 1000) {
        list->content->position.y = y;
        game.StepFrame();
        for (const InventoryItemButton* tile : list->content->GetAllWithin<InventoryItemButton>()) {
          // Tiles this far to the side are out of use and may still carry an old item.
          if (std::abs(tile->node->position.x) > 500) continue;
          seen.insert(tile->wiRef);
          // The text is rounded to two decimals, which can be off by 0.005; the limit lies just
          // above that.
          EXPECT_NEAR(std::stod(tile->itemNameTextBig->GetText()), percents[tile->wiRef], 0.0051) << box->name;
          EXPECT_EQ(tile->ownedGraphics->Active(), Copies(tile->wiRef->ID) > 0);
        }
      }
      EXPECT_EQ(seen.size(), pool.size()) << box->name;
    }
  });
}

TEST_F(BoxShop, TheTutorialFindsTheStarterBoxBelowItsDialogOnEveryScreen) {
  for (const Vec2 size : {Vec2{540, 960}, Vec2{1080, 2570}, Vec2{768, 1024}}) {
    options.size = size;
    Play([](Harness& game) {
      GoToShop(game);
      Shop().scrollRect->SetNormalizedPosition(0.96f);
      // Canvas heights are measured from the middle. On a canvas 1920 high the top is 960, so the
      // box must lie below 260, clear of the dialog, and its button above kTabBarHeight - 960,
      // clear of the tab bar.
      const float top = CanvasUtils::CanvasSize().y / 2;
      EXPECT_LT(CanvasUtils::WorldToCanvas(Shop().caseImgBtns[kStarter]->node->WorldRect().max).y, top - 700);
      EXPECT_GT(CanvasUtils::WorldToCanvas(Shop().boxesBuyBtns[kStarter]->node->WorldRect().min).y,
                MenuScreenUI::kTabBarHeight - top);
    });
  }
}

}  // namespace
