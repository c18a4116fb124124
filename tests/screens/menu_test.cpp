// The home menu alone, with stand-ins for the pages of its tabs: playing an event, switching tabs, buying a city.
#include "engine/ui/button.h"
#include "screen_stage.h"
#include "screens/menu/game_city_button.h"
#include "screens/menu/menu_event_list_entry.h"
#include "screens/menu/menu_screen.h"
#include "screens/menu/menu_tabs.h"
#include "screens/shared/menu_page.h"
#include "support/kept.h"
#include "ui/state_button.h"

namespace {

// Notes what the menu tells it, under its name.
class FakePage : public MenuPage {
 public:
  FakePage(AskedLog& log, std::string name) : log_(log), name_(std::move(name)) {}

  // A test sets this to pretend that something lies open on top of the page.
  bool hasTop = false;

  void OnTabLeft() override { log_.Note(name_ + " left"); }
  void OnTabShown() override { log_.Note(name_ + " shown"); }
  void OnTabsSwitch() override { log_.Note(name_ + " told of a switch"); }
  // The call is noted whether or not there was something to close. The exchange clears the flag as
  // it returns it, so a page with something on top answers true once and false after that.
  bool CloseOnTop() override {
    log_.Note(name_ + " closes its top");
    return std::exchange(hasTop, false);
  }

 private:
  // A reference to the stage's log, which the pages share, so one log holds the notes of all three
  // in the order they came.
  AskedLog& log_;
  std::string name_;
};

class Menu : public ScreenStage {
 protected:
  // The pages are handed over before Init, so the menu knows them from the start. The log is
  // cleared last, after the home tab has settled, so a test counts only what its own taps cause.
  Menu() {
    menu->SetTabPage(MenuScreenState::DAILY_TASKS, &tasksPage);
    menu->SetTabPage(MenuScreenState::SHOP, &shopPage);
    menu->SetTabPage(MenuScreenState::CLOSET, &closetPage);
    menu->Init();
    menu->SetMenuScreen(MenuScreenState::HOME);
    Frame::StepFor(0.5f);
    log.asked.clear();
  }

  GameCityButton& City(int index) { return *menu->ui.gameEventButtons.at(index); }

  // Finds the row by its place in the scroll list, so it works only once a city has been tapped
  // and its events are listed.
  MenuEventListEntry& EventRow(int index) {
    return *menu->ui.eventScrollContent->Child(index)->Get<MenuEventListEntry>();
  }

  // The first pair of parentheses gets the tab's handler and the second runs it. The frames that
  // follow let the switch finish, so the next tap does not meet a moving menu.
  static void Tap(StateButton* tab) {
    tab->OnClick()();
    Frame::StepFor(0.5f);
  }

  // A city bought with gems is noted beside the player's record, which the next test's new player does not clear.
  Kept<IdList> keptCities{PlayerManager::forceUnlockedCities};
  FakePage tasksPage{log, "tasks"}, shopPage{log, "shop"}, closetPage{log, "closet"};
  const ScreenRoles roles{navigation, popups, wallet, guide, progress, choice};
  MenuScreen* menu = Make<MenuScreen>(roles);
};

TEST_F(Menu, PlayingAnEventSelectsItCountsAPlayAndAsksForTheDressingScreen) {
  // Both rounds play the same event, so everything that adds up is either cleared here or compared
  // with a value read in the same round.
  for (const bool tutorial : {false, true}) {
    SCOPED_TRACE(tutorial ? "in the tutorial" : "after it");
    progress.IN_PROGRESS = tutorial;
    guide.stages.clear();
    log.asked.clear();
    int selections = 0;
    // The handler writes to this round's selections through a reference. It is declared after the
    // counter, so it is destroyed before it.
    const auto counting = choice.eventSelected.Add([&] { ++selections; });

    City(0).playBtn->onClick.Invoke();
    Frame::StepFor(0.5f);
    const CampaignItem& city = *DataManager::loadedCampaignItems.front();
    ASSERT_EQ(choice.currentCampaign, &city);
    ASSERT_TRUE(menu->ui.eventScrollParentGO->Active());
    EXPECT_FALSE(navigation.blocked) << "the list is open once it has slid in";

    const EventItem& event = city.events.front();
    // Read just before the tap, since the first round already adds a play that the second must not
    // mistake for its own.
    const int plays = PlayerManager::GetEventSaveItem(city.ID, event.ID).playCount;
    EventRow(0).playEventBtn->onClick.Invoke();
    EXPECT_EQ(choice.selectedEventID, event.ID);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(PlayerManager::GetEventSaveItem(city.ID, event.ID).playCount, plays + 1);
    EXPECT_EQ(log.Count("dressing screen"), 1);
    // The city's and the event's taps each move a running tutorial on.
    EXPECT_EQ(guide.stages.size(), tutorial ? 2u : 0u);

    // Goes back from the event list to the cities, so that the next round can tap the city's card
    // again.
    menu->ShowHomeCityList(false);
    Frame::StepFor(0.5f);
  }
}

TEST_F(Menu, ATabSwitchTellsThePagesAndAShopTabOffersTheFreeReward) {
  Tap(menu->ui.closetButton);
  EXPECT_EQ(log.Count("closet shown"), 1);
  EXPECT_EQ(log.Count("shop shown"), 0);
  EXPECT_EQ(log.Count("popups hidden"), 1) << "what lay over the old tab closes";
  // Each page hears of the switch, even the two that neither showed before nor show now.
  for (const char* page : {"tasks", "shop", "closet"}) EXPECT_EQ(log.Count(page + std::string(" told of a switch")), 1);
  EXPECT_EQ(log.Count("free currency offered"), 1);
  EXPECT_TRUE(menu->ui.closetScr->Enabled());
  EXPECT_FALSE(menu->ui.homeScr->Enabled());

  log.asked.clear();
  progress.IN_PROGRESS = true;
  Tap(menu->ui.dailyTasksBtn);
  EXPECT_EQ(log.Count("closet left"), 1);
  EXPECT_EQ(log.Count("tasks shown"), 1);
  EXPECT_EQ(log.Count("free currency offered"), 0);
  // The expected stage comes from the tab's own table entry, so the test follows that entry if it
  // changes.
  EXPECT_EQ(guide.stages, std::vector{TabOf(MenuScreenState::DAILY_TASKS).tutorialStage});

  // The back key asks the page of the tab that shows, and no other.
  log.asked.clear();
  // The first call closes the pretended popup and returns true, the second finds nothing and
  // returns false. The page was asked both times, hence the count of 2 below.
  tasksPage.hasTop = true;
  EXPECT_TRUE(menu->CloseMenuPopup());
  EXPECT_FALSE(menu->CloseMenuPopup());
  EXPECT_EQ(log.Count("tasks closes its top"), 2);
  EXPECT_EQ(log.Count("closet closes its top") + log.Count("shop closes its top"), 0);
}

TEST_F(Menu, ALockedCityIsBoughtForItsGems) {
  // Looks each card's city up by its ID and stops at the first one still locked. The list holds
  // pointers, so the iterator is dereferenced twice below to reach the card.
  const auto locked = std::ranges::find_if(menu->ui.gameEventButtons, [](GameCityButton* button) {
    return !DataManager::IsCampaingUnlocked(*DataManager::GetCampaignByID(button->campaignID));
  });
  ASSERT_NE(locked, menu->ui.gameEventButtons.end());
  GameCityButton& button = **locked;
  const CampaignItem& city = *DataManager::GetCampaignByID(button.campaignID);

  // Short first, as the city stays unlocked once it is bought. At a cost of 20 gems she starts
  // with 19 and keeps them, then starts with 20 and ends with 0.
  for (const bool covered : {false, true}) {
    SCOPED_TRACE(covered ? "paid" : "short");
    log.asked.clear();
    PlayerManager::Data.currentDiamonds = city.unlockBuyCost - (covered ? 0 : 1);
    button.buyUnlockBtn->onClick.Invoke();
    // Asked of the game's data and not of the card, so it checks the purchase itself and not just
    // how the button looks.
    EXPECT_EQ(DataManager::IsCampaingUnlocked(city), covered);
    EXPECT_EQ(PlayerManager::Data.currentDiamonds, covered ? 0 : city.unlockBuyCost - 1);
    EXPECT_EQ(log.Count("shortfall"), covered ? 0 : 1);
    EXPECT_EQ(log.Count("top bar counts"), covered ? 1 : 0);
  }
  // Bought, the card plays the city.
  button.playBtn->onClick.Invoke();
  EXPECT_EQ(choice.currentCampaign, &city);
}

}  // namespace
