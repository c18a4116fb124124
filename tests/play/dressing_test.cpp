// The dressing screen under real taps.
#include <fstream>
#include <random>

#include "avatar/character_body.h"
#include "data/color_utils.h"
#include "dressing/accordion.h"
#include "dressing/game_screen.h"
#include "engine/core/files.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/game_controller.h"
#include "game/tutorial/tutorial.h"
#include "play/moves.h"
#include "player/player_manager.h"
#include "rules/autodress.h"
#include "rules/gem_prices.h"
#include "rules/tutorial_progress.h"
#include "screens/currency/shop_popup.h"
#include "ui/game_inventory_btn.h"
#include "ui/inventory_item_button.h"
#include "ui/item_detail_popup.h"
#include "ui/item_icon.h"
#include "ui/popup.h"
#include "ui/state_button.h"

using Moves::DoubleTap;
using testing::AllOf;
using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

namespace {

using DressingTest = PlayTest;

GameScreen& Dressing() { return *Harness::Controller().gameScreen; }
const ItemList& Worn() { return Dressing().characterBody->itemsOnBody; }
const EventItem& CurrentEvent() { return Harness::Controller().choice.GetCurrentEvent(); }
int Gems() { return PlayerManager::Data.currentDiamonds; }
bool Owns(const WearableItem* item) {
  return DataManager::HasAnyHeadBodyAestheticsItemWithID(PlayerManager::Inventory(), item->ID);
}
std::string Header(int position) { return "inventory_Btns[" + std::to_string(position) + "]"; }
// Throws for a category without a cached list, so the tests open its header first.
const ItemList& Listed(int position) { return Dressing().scrollRecyclersCache.at(position)->dataList; }
// A tile goes by its item's ID, so the tile must be on screen to be pressed.
void Pick(Harness& game, const WearableItem* item) { game.Press(std::to_string(item->ID)); }

// The first city's last show, whose tips a new player does not own.
void EnterShow(Harness& game) {
  // Goes straight to the show without the menus. The campaign and event have to be chosen before
  // the screen is shown, and waiting for a button makes sure that it can be used.
  GameController& controller = Harness::Controller();
  controller.HideAllMenuPopupScreens();
  controller.choice.currentCampaign = DataManager::loadedCampaignItems.front();
  controller.choice.selectedEventID = controller.choice.currentCampaign->events.back().ID;
  controller.ShowGameScreen();
  game.WaitFor("btn_Head");
}

// Both bounds are included, and the first match in the loaded order is returned.
const WearableItem* UnownedDress(int leastPrice, int mostPrice) {
  for (const WearableItem* item : DataManager::GetAllLoadedHeadBodyAestheticsItems()) {
    if (item->Is(WearableBodyType::DRESS) && !Owns(item) && item->price >= leastPrice && item->price <= mostPrice)
      return item;
  }
  throw std::runtime_error("No such dress");
}

TEST(FashionTipsPrice, IsOneGemForEveryFiftyCoinsBegun) {
  // Prices round up to the next gem, so 50 coins cost 1 and 51 cost 2; 0 coins still cost 1.
  for (const auto& [coins, gems] : {std::pair{0, 1}, {50, 1}, {51, 2}, {450, 9}, {500, 10}, {501, 11}})
    EXPECT_EQ(GemPrices::FashionTipsPriceCalculator(coins), gems) << coins;
}

TEST_F(DressingTest, TilesDressHerAndHistoryStepsBackAndForth) {
  Play([](Harness& game) {
    game.GiveAll();
    EnterShow(game);
    const GameScreenUI& ui = Dressing().ui;
    // An outfit can be sent to review only once something has been picked.
    EXPECT_FALSE(ui.btn_Review->btnRef->Interactable());
    game.Press(Header(Category::kDress));
    // Copied, so that the dresses keep their places in the comparisons whatever the list does
    // later.
    const ItemList dresses = Listed(Category::kDress);
    EXPECT_TRUE(std::ranges::is_sorted(dresses, std::greater{}, &WearableItem::rarity));

    Pick(game, dresses[0]);
    EXPECT_TRUE(ui.btn_Review->btnRef->Interactable());
    // The first pick is where the history starts, so there is nothing to go back to before the
    // second.
    EXPECT_FALSE(ui.btn_Undo->Interactable());
    Pick(game, dresses[1]);
    game.Press("btn_Undo");
    // The second dress had replaced the first, so undoing must bring the first back as well as
    // take the second off.
    EXPECT_THAT(Worn(), AllOf(Contains(dresses[0]), Not(Contains(dresses[1]))));
    const auto& tiles = Dressing().scrollRecyclersCache.at(Category::kDress)->scrollBtns;
    // The marks on the tiles have to follow the undo, although no tile was tapped.
    EXPECT_TRUE(tiles[0]->node->Find("wornMark")->Active());
    EXPECT_FALSE(tiles[1]->node->Find("wornMark")->Active());
    game.Press("btn_Redo");
    EXPECT_THAT(Worn(), Contains(dresses[1]));
    EXPECT_FALSE(ui.btn_Redo->Interactable());
    EXPECT_THAT(game.Look().problems, IsEmpty());

    // The next show starts afresh.
    game.Press("share_ReturnToMenuButton");
    game.Step(2);
    EnterShow(game);
    EXPECT_THAT(Worn(), Not(Contains(dresses[1])));
    EXPECT_FALSE(ui.btn_Review->btnRef->Interactable());
    EXPECT_FALSE(ui.btn_Undo->Interactable());
    // No category may be left open from the show before.
    EXPECT_EQ(Dressing().lastSlidePosition, Category::kNone);
  });
}

TEST_F(DressingTest, RandomTapsLeaveTheAccordionInOrder) {
  Play([](Harness& game) {
    EnterShow(game);
    const GameScreenUI& ui = Dressing().ui;
    // Measures where the headers stand, once before the taps and once after them.
    const auto places = [&ui] {
      std::vector<Rect> rects;
      for (GameInventoryBtn* header : ui.inventory_Btns) rects.push_back(header->node->WorldRect());
      return rects;
    };
    const std::vector<Rect> start = places();
    // A fixed seed gives the same taps in each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 25; ++round) {
      // Bursts of taps on the same spots, whatever has moved there meanwhile.
      std::vector<Target> targets = game.Look().targets;
      // Keeps what moves the accordion: the category headers, the three tab buttons and the tips.
      // Other buttons could leave the screen.
      std::erase_if(targets, [](const Target& target) {
        return !target.name.starts_with("inventory_Btns") && target.name != "btn_Body" && target.name != "btn_Head" &&
               target.name != "btn_Aesthetics" && target.name != "fashionTips_Button";
      });
      for (int tap = 0; tap < 3; ++tap) {
        game.Tap(targets.at(random() % targets.size()).position);
        // Waits of 0, 0.07, 0.14 or 0.21 seconds, so that many taps fall into a slide that is
        // still under way.
        game.Step(0.07f * (random() % 4));
      }
      // Lets the slides come to rest, since the rules below do not hold while parts are moving.
      game.Step(0.4f);

      const View view = game.Look();
      ASSERT_FALSE(view.blocked);
      const int open = Dressing().lastSlidePosition;
      if (open != Category::kNone) {
        // The header of the open category must stay in reach, or it could not be closed again.
        ASSERT_TRUE(view.Find(Header(open))) << round;
      }
      std::vector<Rect> shown;
      for (int position = 0; position < Category::kCount; ++position) {
        // A list is active exactly when its category is the open one, so two can never be open
        // together.
        ASSERT_EQ(ui.scrollRects[position]->node->ActiveInHierarchy(), position == open) << round;
        for (Node* part : {ui.inventory_Btns[position]->node, ui.scrollRects[position]->node}) {
          if (!part->ActiveInHierarchy()) continue;
          // Compares each visible header and list with those placed before it, which covers every
          // pair once.
          for (const Rect& other : shown) ASSERT_FALSE(other.Overlaps(part->WorldRect())) << round;
          shown.push_back(part->WorldRect());
        }
      }
    }
    // Going back to the body tab must put the headers where they were at first. Small errors that
    // add up over 25 rounds would show here.
    game.Press("btn_Body");
    game.Step(0.4f);
    const std::vector<Rect> end = places();
    for (int position = 0; position < Category::kCount; ++position)
      EXPECT_LT((end[position].Center() - start[position].Center()).Length(), 0.001f) << position;
  });
}

TEST_F(DressingTest, HairColourTintsHerAndIsSavedWithTheNextPick) {
  constexpr Color kPicked = ColorUtils::hair_Colors[4].ToColor();
  Play([&](Harness& game) {
    game.GiveAll();
    EnterShow(game);
    game.Press("btn_Head");
    // The colours belong to the hair category and stay away until it is open.
    EXPECT_FALSE(game.Look().Find("inventory_ColorBtns[4]"));
    game.Press(Header(Category::kHair));
    game.Press("inventory_ColorBtns[4]");
    // Her own hair takes the colour at once, before an item is picked.
    EXPECT_EQ(Dressing().characterBody->baseHair->color, kPicked);
    Pick(game, Listed(Category::kHair).front());
    // The item put on last is at the back, so this is the hair just picked, and its first layer
    // must have the new colour.
    EXPECT_EQ(Dressing().characterBody->itemsOnBodyGO.back().front()->color, kPicked);
    game.Press(Header(Category::kHair + 1));
    game.Step(0.5f);
    EXPECT_FALSE(game.Look().Find("inventory_ColorBtns[4]"));
  });
  Play([&](Harness& game) {
    EnterShow(game);
    EXPECT_TRUE(PlayerManager::Inventory().hairColor.Equals(kPicked));
    // The marker beside the colours must stand level with the saved one when the screen is built
    // anew.
    EXPECT_EQ(Dressing().ui.inventory_ColorBtnHighlighter->position.y,
              Dressing().ui.inventory_ColorBtns[4]->node->position.y);
  });
}

TEST_F(DressingTest, TipsAreBoughtOnceForGemsOrAVideo) {
  Play([this](Harness& game) {
    // The price rule makes 450 coins 9 gems and 451 coins 10. The dear dress is thus sold for
    // gems, the cheap one for a video.
    const WearableItem *dear = UnownedDress(451, 100000), *cheap = UnownedDress(0, 450);
    const int price = GemPrices::FashionTipsPriceCalculator(dear->price);
    // One gem short, so that the buy button must be off at first.
    PlayerManager::Data.currentDiamonds = price - 1;
    Dressing().SetFashionTipsItem(dear, 0);
    Dressing().SetFashionTipsItem(cheap, 1);
    EnterShow(game);
    game.Press(Header(Category::kDress));
    game.Press("fashionTips_Button");
    EXPECT_FALSE(Dressing().ui.fashionTips_BuyButton[0]->Interactable());

    // Makes twice the price in all: price - 1 plus price + 1. One charge leaves the price, while a
    // second from the double tap would leave 0.
    game.GiveGems(price + 1);
    // The tips are open already, so this press folds them and the next opens them again with the
    // new sum of gems.
    game.Press("fashionTips_Button");
    game.Press("fashionTips_Button");
    DoubleTap(game, "fashionTips_BuyButton[0]");
    EXPECT_EQ(Gems(), price);
    game.Press("fashionTips_BuyButtonAd[1]");
    // Starting the video is not enough; the dress is hers after it has been watched.
    EXPECT_FALSE(Owns(cheap));
    WatchAd(game);
    Pick(game, cheap);
    EXPECT_THAT(Worn(), Contains(cheap));
    // Leaves the category and opens it again, so that its list is built with the two new dresses.
    game.Press("btn_Body");
    game.Press(Header(Category::kDress));
    EXPECT_THAT(Listed(Category::kDress), IsSupersetOf({dear, cheap}));
    kept = {{"gems", price}, {"items", {dear->ID, cheap->ID}}};
  });
  Play([this](Harness&) {
    EXPECT_EQ(Gems(), kept["gems"].get<int>());
    for (const std::int64_t id : kept["items"])
      EXPECT_TRUE(DataManager::HasAnyBodyItemWithID(PlayerManager::Inventory(), id));
  });
}

TEST_F(DressingTest, AShowIsWonInItsOwnTipsBoughtOneByOne) {
  Play([this](Harness& game) {
    game.GiveGems(1000);
    const EventItem& event = Moves::OpenEvent(game, 0);
    const ItemList& tips = event.fashionTips_WearableItems;
    // If she owned all the tips already, nothing would be bought and the test would prove nothing.
    ASSERT_FALSE(std::ranges::all_of(tips, Owns));
    game.Press("fashionTips_Button");
    int gems = Gems();
    for (std::size_t slot = 0; slot < tips.size(); ++slot) {
      ScrollView* list = Dressing().ui.scrollRects[Category::kFirstRecommended];
      // The list is too long to show in full: the first four slots are reached from its top, the
      // later ones from its end.
      list->SetNormalizedPosition(slot < 4 ? 1 : 0);
      const int price = GemPrices::FashionTipsPriceCalculator(tips[slot]->price);
      if (!Owns(tips[slot])) {
        // Below 10 gems the tip has a video button instead of a gem button, and the expected sum
        // stays as it is.
        game.Press(fmt::format("fashionTips_BuyButton{}[{}]", price < 10 ? "Ad" : "", slot));
        price < 10 ? WatchAd(game) : void(gems -= price);
      }
      // A tip that is already on her is not tapped, since the tap is only needed to put it on.
      if (std::ranges::count(Worn(), tips[slot]) == 0) game.Press(fmt::format("fashionTips_InventoryItems[{}]", slot));
    }
    EXPECT_EQ(Gems(), gems);
    EXPECT_THAT(Worn(), IsSupersetOf(tips));
    Moves::Submit(game);
    // The gems won with the show are added, because the next run finds them in the saved sum.
    kept["gems"] = gems + Dressing().diamondsToAdd;
  });
  Play([this](Harness&) {
    EXPECT_EQ(Gems(), kept["gems"].get<int>());
    EXPECT_EQ(PlayerManager::GetTotalStars(), 3);
    EXPECT_TRUE(std::ranges::all_of(DataManager::loadedCampaignItems[0]->events[0].fashionTips_WearableItems, Owns));
  });
}

TEST_F(DressingTest, AHairTipIsShownAndWornInHerColour) {
  Play([](Harness& game) {
    game.GiveAll();
    const WearableItem* hair = Category::Items(Category::kHair, false, TutorialProgress::Shared()).front();
    const ItemIcon* icon = Dressing().ui.fashionTips_InventoryItems[0]->itemIcon;
    Dressing().SetFashionTipsItem(hair, 0);
    // The tip's icon must have her saved hair colour as soon as it is set, before the show is
    // entered.
    EXPECT_EQ(icon->Slots().front()->color, PlayerManager::Inventory().hairColor.ToColor());
    EnterShow(game);
    game.Press("btn_Head");
    game.Press(Header(Category::kHair));
    game.Press("inventory_ColorBtns[5]");
    game.Press("fashionTips_Button");
    game.Press("fashionTips_InventoryItems[0]");
    ASSERT_EQ(Worn().back(), hair);
    // A colour chosen after the tip was set must reach both the hair she wears and the icon in the
    // tips.
    EXPECT_EQ(Dressing().characterBody->itemsOnBodyGO.back().front()->color, ColorUtils::hair_Colors[5].ToColor());
    EXPECT_EQ(icon->Slots().front()->color, ColorUtils::hair_Colors[5].ToColor());
  });
}

TEST_F(DressingTest, ALongPressShowsAnItemsDetailsAndTheBackKeyClosesOnlyThose) {
  Play([](Harness& game) {
    EnterShow(game);
    game.Press(Header(Category::kDress));
    const WearableItem* dress = Listed(Category::kDress).front();
    // A long press opens the details and must not count as a tap too, which would put the dress
    // on.
    game.Hold(game.WaitFor(std::to_string(dress->ID)).position);
    game.WaitFor("itemDetail_close");
    game.Step(0.5f);
    Snap(game, "item_detail");
    EXPECT_EQ(Dressing().itemDetailPopup->inventoryDetail_itemBtn->wiRef, dress);
    EXPECT_THAT(Worn(), Not(Contains(dress)));
    game.Back();
    game.Step(1);
    // The back key has closed the details alone: the dressing screen is still there.
    EXPECT_TRUE(game.Look().Find("btn_Head"));
  });
}

TEST_F(DressingTest, PremiumAutodressChargesOnceAndLendsTheTips) {
  Play([](Harness& game) {
    // Pays for two uses: 24 - 5 leaves 19, and 19 - 8 leaves 11. The price rises with each use,
    // and the remaining 11 are too few for the third.
    PlayerManager::Data.currentDiamonds = 5 + 8 + 11;
    EnterShow(game);
    const std::size_t owned = PlayerManager::Inventory().WearableCount();
    for (const int left : {19, 11}) {
      game.Press("autodress_ButtonPremium");
      // Bought with a double tap, so a second charge would show in the sum below.
      DoubleTap(game, "autodress_PopupButton_Buy");
      EXPECT_EQ(Gems(), left);
    }
    EXPECT_THAT(Worn(), IsSupersetOf(CurrentEvent().fashionTips_WearableItems));
    // She wears the tips, but they are lent for the show: the closet has not grown.
    EXPECT_EQ(PlayerManager::Inventory().WearableCount(), owned);
    EXPECT_TRUE(Dressing().ui.btn_Review->btnRef->Interactable());

    game.Press("autodress_ButtonPremium");
    game.Press("autodress_PopupButton_Buy");
    game.Step(1);
    // Without enough gems the purchase leads to the shop instead of dressing her.
    EXPECT_TRUE(Harness::Controller().shopPopup->Visible());
  });
  Play([](Harness&) {
    EXPECT_EQ(Gems(), 11);
    // The refused third try is not counted, so the price does not rise for it.
    EXPECT_EQ(PlayerManager::Data.autodressPremiumCounter, 2);
  });
}

TEST_F(DressingTest, NormalAutodressDressesHerFromTheClosetAfterAVideo) {
  Play([this](Harness& game) {
    Moves::OpenEvent(game, 0);
    const int gems = Gems();
    const ItemList before = Worn();
    game.Press("autodress_ButtonNormal");
    game.WaitFor("autodress_PopupButton_BuyAd");
    // The back key closes the popup without a video, and the button must open it again.
    game.Back();
    game.Press("autodress_ButtonNormal");
    game.Press("autodress_PopupButton_BuyAd");
    // Closes the video before its end, so her clothes must stay as they were.
    game.Press("adCloseBtn");
    game.Step(2);
    EXPECT_EQ(Worn(), before) << "a video that was closed early pays nothing";
    game.Press("autodress_ButtonNormal");
    game.Press("autodress_PopupButton_BuyAd");
    WatchAd(game);
    // The expected outfit comes from the same rule that the game uses. This checks that she is
    // dressed in its result, not that the choice is a good one.
    const IdList outfit = Autodress::GetAutodressNormal(PlayerManager::Inventory(), CurrentEvent());
    // Anything contains an empty outfit, so the comparison below would pass without a single item.
    ASSERT_THAT(outfit, Not(IsEmpty()));
    EXPECT_THAT(Dressing().characterBody->GetOutfitObject().combinedItems, IsSupersetOf(outfit));
    EXPECT_TRUE(Dressing().ui.btn_Review->btnRef->Interactable());
    EXPECT_FALSE(Dressing().ui.autodress_Popup->Visible());
    EXPECT_EQ(Gems(), gems);
    Moves::Submit(game);
    kept["coins"] = static_cast<int>(PlayerManager::Data.currentMoney);
  });
  Play([this](Harness&) {
    EXPECT_GE(PlayerManager::GetTotalStars(), 1);
    EXPECT_EQ(PlayerManager::Data.currentMoney, kept["coins"].get<int>());
    // This kind of autodress must not raise the price of the premium one.
    EXPECT_EQ(PlayerManager::Data.autodressPremiumCounter, 0);
  });
}

TEST_F(DressingTest, TextsFollowAChangeOfLanguage) {
  const TempFolder other;
  Play([&other](Harness& game) {
    EnterShow(game);
    game.Press(Header(Category::kDress));
    const WearableItem& dress = *Listed(Category::kDress).front();
    const EventItem& event = CurrentEvent();
    // Made-up words under the keys that the screen looks up: the show's title, an attribute, the
    // tip's text and the dress.
    const Json terms{
        {fmt::format("Campaign_{}/{}", Harness::Controller().choice.currentCampaign->ID, event.ID), "Titel"},
        {"Attrib_" + EnumName(event.keyAttribute1), "Stil"},
        {event.eventDescription, "Ein Rat"},
        {fmt::format("Wearables/{}_{}", dress.name, dress.ID), "Ballkleid"}};
    std::filesystem::create_directories(other.Path() / "languages");
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // language is loaded.
    std::ofstream(other.Path() / "languages/German.json") << terms.dump();
    const std::filesystem::path shipped = ContentFolder();
    // The made-up folder holds languages and nothing else, so it stands in just for the change of
    // language and the shipped one is put back before the next frame.
    SetContentFolder(other.Path());
    ASSERT_TRUE(Localization::SetLanguage("German"));
    SetContentFolder(shipped);
    game.Step(0.5f);

    const View view = game.Look();
    // The attribute is shown in capitals, so Stil has to appear as STIL.
    for (const char* text : {"Titel", "STIL", "Ballkleid"}) EXPECT_TRUE(view.Shows(text)) << text;
    EXPECT_EQ(Dressing().ui.fashionTips_Description->PlainText(), "Ein Rat");
  });
}

TEST_F(DressingTest, EachTutorialShowOffersOnlyItsThreeCategories) {
  Play([](Harness& game) {
    game.GiveAll();
    const auto offered = [](bool tutorialItems) {
      std::vector<int> positions;
      // Stops before the recommended items, which are not a category of the closet.
      for (int position = 0; position < Category::kFirstRecommended; ++position) {
        if (!Category::Items(position, tutorialItems, TutorialProgress::Shared()).empty())
          positions.push_back(position);
      }
      return positions;
    };
    // She owns everything here, so it is the tutorial that limits the list and not what she has.
    EXPECT_EQ(offered(true), (std::vector{Category::kDress, Category::kShoes, Category::kMakeUp}));
    // In the later stage the limit comes from the tutorial's progress and holds even without the
    // tutorial flag; necklaces take the place of make-up.
    TutorialProgress::Shared().IN_PROGRESS = true;
    TutorialProgress::Shared().currentStage = TutorialStage::kEventAttributes;
    EXPECT_EQ(offered(false), (std::vector{Category::kDress, Category::kShoes, Category::kNecklaces}));
  });
}

TEST_F(DressingTest, StatsAreRememberedAndTheFoldedPanelComesBack) {
  Play([](Harness& game) {
    EnterShow(game);
    game.Press("showStats_Button");
    game.Press("btn_Head");
    // Folds the panel away with the head tab open. Unfolded, it must return to that tab, with the
    // view still close on her head.
    game.Press("showHideBtn");
    game.Step(1);
    EXPECT_FALSE(game.Look().Find("btn_Head"));
    game.Press("showHideBtn");
    game.WaitFor("btn_Head");
    EXPECT_EQ(Dressing().characterBody->currentState, Framing::kHeadCloseUp);
  });
  Play([](Harness& game) {
    EnterShow(game);
    game.Press(Header(Category::kDress));
    // The stats were switched on in the run before, so the bars on the first tile show that the
    // choice was saved.
    EXPECT_TRUE(Dressing().scrollRecyclersCache.at(Category::kDress)->GetFirstItem()->attribBarsGO->Active());
  });
}

}  // namespace
