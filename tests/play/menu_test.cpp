// The home menu with real taps: cities, events, collections, the shared popup, the rate prompt and quitting.
#include "data/data_manager.h"
#include "engine/render/content_store.h"
#include "engine/ui/button.h"
#include "engine/window/window.h"
#include "game/game_controller.h"
#include "play/moves.h"
#include "player/player_manager.h"
#include "rules/rating_system.h"
#include "screens/currency/shop_popup.h"
#include "screens/menu/collections_popup.h"
#include "screens/menu/menu_event_list_entry.h"
#include "screens/menu/menu_screen.h"
#include "screens/settings/store_rate_popup.h"
#include "ui/inventory_item_button.h"
#include "ui/top_panel.h"

namespace {

using MenuTest = PlayTest;
using Moves::DoubleTap;

// The tests tap through the home menu and check both the player's data and the screen's own
// objects. A second Play in a test stands for a restart, so what it finds must have been saved by
// the first; numbers to compare across the two go through kept. The helpers reach cities by index,
// write stars straight into the save and open a city by its play button. Double taps stand where
// an action must count only once.
MenuScreen& Menu() { return *Harness::Controller().menuScreen; }
const CampaignItem& City(int index) { return *DataManager::loadedCampaignItems.at(index); }

// Only the save changes here, so the tests open the event list afterwards to see the effect.
void SetBestStars(const CampaignItem& city, int event, int stars) {
  PlayerManager::GetEventSaveItem(city.ID, city.events.at(event).ID).highestStarsCount = stars;
}

// Those of that name, from the top down.
std::vector<Target> TargetsNamed(const Harness& game, const std::string& name) {
  std::vector<Target> targets = game.Look().targets;
  std::erase_if(targets, [&](const Target& target) { return target.name != name; });
  std::ranges::sort(targets, {}, [](const Target& target) { return target.position.y; });
  return targets;
}

void OpenCity(Harness& game, int index) {
  game.WaitFor("playBtn");
  // The index counts play buttons in view, not cities. The two agree only while every city above
  // shows a play button as well.
  game.Tap(TargetsNamed(game, "playBtn").at(index).position);
  game.WaitFor("backToMapBtn");
}

// The result is a copy, so a list taken before an item is added still holds that item.
ItemList UnfoundItems(const CampaignItem& city) {
  ItemList items = city.collectionItems;
  const IdList& found = DataManager::Current(PlayerManager::collectionsSave, city).IDs;
  std::erase_if(items, [&](const WearableItem* item) { return ContainsId(found, item->ID); });
  return items;
}

auto CardsFaceUp() {
  return std::ranges::count_if(Menu().ui.collectionsPopup->collectionItems,
                               [](const InventoryItemButton* card) { return card->node->turn == 0; });
}

TEST_F(MenuTest, ACityIsBoughtOnceAndStaysOpenAfterARestart) {
  Play([](Harness& game) {
    // This tops the purse up to one gem below the price: with a price of 100 and 30 gems held, it
    // gives 69.
    game.GiveGems(City(1).unlockBuyCost - 1 - PlayerManager::Data.currentDiamonds);
    game.Press("buyUnlockBtn");
    game.Step(1);
    EXPECT_TRUE(Harness::Controller().shopPopup->Visible());
    EXPECT_FALSE(DataManager::IsCampaingUnlocked(City(1)));
    game.Back();

    // The purse now holds exactly twice the price, so a second purchase by the double tap would
    // leave nothing instead of one price.
    game.GiveGems(1 + City(1).unlockBuyCost);
    DoubleTap(game, "buyUnlockBtn");
    EXPECT_EQ(PlayerManager::Data.currentDiamonds.Value(), City(1).unlockBuyCost);
  });
  Play([](Harness& game) {
    EXPECT_EQ(PlayerManager::Data.currentDiamonds.Value(), City(1).unlockBuyCost);
    OpenCity(game, 1);
    EXPECT_EQ(Harness::Controller().choice.currentCampaign, &City(1));
  });
}

TEST_F(MenuTest, StarsOpenEventsAndCitiesAndTheListScrollsToTheWeakestEvent) {
  Play([](Harness& game) {
    // Rows are matched to events by their index, and a row's play button is active exactly when
    // the stars reach the event's threshold.
    const auto expectLocksAt = [](int stars) {
      for (int i = 0; i < std::ssize(City(0).events); ++i) {
        const auto* row = Menu().ui.eventScrollContent->Child(i)->Get<MenuEventListEntry>();
        EXPECT_EQ(row->playEventBtn->node->Active(), stars >= City(0).events[i].unlockedAtStars) << i;
      }
    };
    OpenCity(game, 0);
    expectLocksAt(0);
    EXPECT_TRUE(game.Look().Shows("stars needed"));
    EXPECT_THAT(game.Look().problems, testing::IsEmpty());

    game.Back();
    for (int event = 0; event < 3; ++event) SetBestStars(City(0), event, 2);
    OpenCity(game, 0);
    // Three events with two stars each make six.
    expectLocksAt(6);
    // An offset of two row heights brings the third row to the top of the list.
    EXPECT_NEAR(Menu().ui.eventScrollContent->position.y, 2 * MenuScreenUI::kEventRowHeight, 1);
    Snap(game, "menu_events");

    for (int event = 0; event < std::ssize(City(0).events); ++event) SetBestStars(City(0), event, 3);
    game.Press("backToMapBtn");
    game.WaitFor("playBtn");
    Snap(game, "menu_cities");
    OpenCity(game, 1);
    const EventItem& first = City(1).events.front();
    const int playsBefore = PlayerManager::GetEventSaveItem(City(1).ID, first.ID).playCount;
    DoubleTap(game, "playEventBtn");
    EXPECT_EQ(Harness::Controller().choice.selectedEventID, first.ID);
    // The double tap must start the event once, so the count rises by one and not two.
    EXPECT_EQ(PlayerManager::GetEventSaveItem(City(1).ID, first.ID).playCount, playsBefore + 1);
  });
}

TEST_F(MenuTest, AnEventListShorterThanItsViewportRestsAtTheTop) {
  options.size = {540, 1280};
  Play([](Harness&) {
    for (int event = 0; event < 4; ++event) SetBestStars(City(0), event, 3);
    Harness::Controller().choice.currentCampaign = &City(0);
    Menu().ShowHomeEventList();
    // The check below means something only if the content really is shorter than its viewport.
    ASSERT_LT(Menu().ui.eventScrollContent->size.y, Menu().ui.eventScrollContent->Parent()->LocalRect().Height());
    EXPECT_EQ(Menu().ui.eventScrollContent->position.y, 0);
  });
}

TEST_F(MenuTest, ACollectionIsFoundRevealedAndRewardedOnce) {
  Play([this](Harness& game) {
    const ItemList missing = UnfoundItems(City(0));
    // With two or more missing, finding one leaves the collection incomplete, so no reward may be
    // offered yet.
    ASSERT_GE(missing.size(), 2u);
    PlayerManager::Inventory().AddItem(*missing.front());
    game.WaitFor("newCollectionPopupContinue");
    Snap(game, "menu_new_collection_item");
    game.Press("newCollectionPopupContinue");

    OpenCity(game, 0);
    EXPECT_TRUE(Menu().ui.collectionBtnNotificationIcon->Active());
    game.Press("collectionBtn");
    // Even the cards already found start face down and turn over during the next two seconds.
    EXPECT_EQ(CardsFaceUp(), 0);
    game.Step(2);
    // The cards found before, plus the one just added: of 9 items with 7 missing, 3 are face up.
    EXPECT_EQ(CardsFaceUp(), City(0).collectionItems.size() - missing.size() + 1);
    EXPECT_FALSE(Menu().ui.collectionBtnNotificationIcon->Active());
    EXPECT_FALSE(game.Look().Find("getReward"));
    Snap(game, "menu_collection");
    game.Press("closePopup");

    for (const WearableItem* item : UnfoundItems(City(0))) game.GiveItem(item->ID);
    game.Press("collectionBtn");
    game.Step(2);
    Snap(game, "menu_collection_full");
    // The expected sums are taken before the tap and compared after the restart, so a reward paid
    // twice or not saved would show.
    kept["coins"] = PlayerManager::Data.currentMoney + City(0).collectionRewards.money;
    kept["gems"] = PlayerManager::Data.currentDiamonds + City(0).collectionRewards.diamonds;
    DoubleTap(game, "getReward");

    // Leaving at once must not let the reward's timer take the top bar off the city list.
    game.Step(0.3f);
    game.Back();
    game.Step(0.4f);
    game.Back();
    game.Step(2);
    EXPECT_TRUE(game.Look().Find("playBtn"));
    EXPECT_EQ(Harness::Controller().topPanel->ui.rt->position.y, 0);
  });
  Play([this](Harness& game) {
    EXPECT_EQ(kept["coins"], PlayerManager::Data.currentMoney.Value());
    EXPECT_EQ(kept["gems"], PlayerManager::Data.currentDiamonds.Value());
    OpenCity(game, 0);
    game.Press("collectionBtn");
    // No time passes before this count: cards revealed in the earlier run lie face up at once.
    EXPECT_EQ(CardsFaceUp(), std::ssize(City(0).collectionItems));
    game.WaitFor("closePopup");
    EXPECT_FALSE(game.Look().Find("getReward"));
    EXPECT_THAT(game.Look().problems, testing::IsEmpty());
  });
}

TEST_F(MenuTest, PopupsTakeTurnsInTheSharedFrame) {
  Play([](Harness& game) {
    const auto box = [](int slot) {
      return DataManager::GetCaseItemByID(DataManager::GetAllUnlockedCaseItemsID().at(slot));
    };
    const ItemList items = UnfoundItems(City(1));

    // The second request replaces the first; the third waits its turn behind the collection items.
    Menu().ShowNewCaseDialog(box(0));
    Menu().ShowNewCaseDialog(box(1));
    game.WaitFor("newCasePopupContinue");
    Snap(game, "menu_new_box");
    // The sprite tells which of the two requests is on show.
    EXPECT_EQ(Menu().ui.newCasePopupImg->sprite, ContentStore::Get(box(1)->sprites.front().spritePath));
    Menu().ShowNewCaseDialog(box(0));
    PlayerManager::Inventory().AddItem(*items.at(0));
    PlayerManager::Inventory().AddItem(*items.at(1));
    game.Step(0.5f);
    // The second tap must not close the popup that comes next, whose item is checked below.
    DoubleTap(game, "newCasePopupContinue");

    game.WaitFor("newCollectionPopupContinue");
    EXPECT_EQ(Menu().ui.newCollectionPopupIib->wiRef, items[0]);
    game.Press("newCollectionPopupContinue");
    // As soon as input is free the second item must already be in the frame, or a tap could land
    // between the two popups.
    game.StepUntil([] { return !GameController::BlockUI(); });
    EXPECT_EQ(Menu().ui.newCollectionPopupIib->wiRef, items[1]) << "input came free between the two";
    game.Back();

    game.WaitFor("newCasePopupContinue");
    // This tap lands near the left edge instead of on the button, and it closes the popup too. The
    // ones before were closed by button and by the back key.
    game.Tap({10, 500});
    game.Step(1);
    EXPECT_TRUE(game.Look().Find("playBtn"));
  });
}

TEST_F(MenuTest, TheRatePromptComesOnceAfterAGoodShowOfAHighEnoughLevel) {
  Play([](Harness& game) {
    const auto prompts = [&](int stars, int level, const CampaignItem& openCity) {
      RatingSystem::currentRating = EventRating{.totalStars = stars};
      // The result of the search is used unchecked, so the first city must have an event of each
      // level asked for.
      Harness::Controller().choice.selectedEventID = std::ranges::find(City(0).events, level, &EventItem::level)->ID;
      Harness::Controller().choice.currentCampaign = &openCity;
      Harness::Controller().ShowMenuScreen(true, true);
      game.Step(1);
      return Harness::Controller().storeRatePopup->Visible();
    };
    const int stars = MenuScreen::popupRateDialog_MinStars, level = MenuScreen::popupRateDialog_MinLevel;
    // Each of these three calls misses just one condition: the stars, the level or the open city.
    // The fourth meets them all.
    EXPECT_FALSE(prompts(stars - 1, level, City(0)));
    EXPECT_FALSE(prompts(stars, level - 1, City(0)));
    EXPECT_FALSE(prompts(stars, level, City(1))) << "another city was opened since";
    EXPECT_TRUE(prompts(stars, level, City(0)));
    // The prompt must be closed here, or the last check would see the old one still open.
    game.Back();
    EXPECT_FALSE(prompts(stars, level, City(0)));
  });
}

TEST_F(MenuTest, QuittingAsksFirstAndSaves) {
  Play([](Harness& game) {
    game.WaitFor("playBtn");
    game.Back();
    game.WaitFor("quitNoBtn");
    Snap(game, "menu_quit");
    game.Press("quitNoBtn");
    game.WaitFor("playBtn");
    EXPECT_FALSE(Window::QuitRequested());

    // The amount is set directly, with no purchase or reward, so the restart finds it only if
    // quitting saves.
    PlayerManager::Data.currentMoney = 4321;
    game.Back();
    game.Press("quitYesBtn");
    EXPECT_TRUE(game.StepUntil(Window::QuitRequested, 1));
  });
  Play([](Harness&) { EXPECT_EQ(PlayerManager::Data.currentMoney.Value(), 4321); });
}

}  // namespace
