// The dressing screen alone: its tips follow the chosen event, and gems buy a tip or the premium autodress.
#include "avatar/character_body.h"
#include "dressing/game_screen.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "rules/autodress.h"
#include "rules/gem_prices.h"
#include "screen_stage.h"
#include "ui/inventory_item_button.h"

namespace {

class Dressing : public ScreenStage {
 protected:
  // The city is chosen before the items are laid out, so the screen never builds its list without
  // a campaign. Tests then choose an event within that city.
  Dressing() {
    choice.currentCampaign = &City();
    screen->CreateScrollWithItems();
  }

  static const CampaignItem& City() { return *DataManager::loadedCampaignItems.front(); }

  // The first event of the city whose first tip she does not own, and one with other tips.
  static std::pair<const EventItem*, const EventItem*> TwoEventsWithTips() {
    // Both pointers lead into the loaded catalogue, so they stay good after the function returns.
    const EventItem* first = nullptr;
    for (const EventItem& event : City().events) {
      if (event.fashionTips_WearableItems.empty()) continue;
      if (!first) {
        // The first event with tips is kept, and the search goes on for one that differs in both
        // its tips and its description. If only one of them differed, the test could not see both
        // the tiles and the text change.
        first = &event;
      } else if (event.fashionTips_WearableItems != first->fashionTips_WearableItems &&
                 event.eventDescription != first->eventDescription) {
        return {first, &event};
      }
    }
    throw std::runtime_error("the city has no two events with tips of their own");
  }

  InventoryItemButton& TipTile(int slot) const { return *screen->ui.fashionTips_InventoryItems.at(slot); }

  static bool Owned(const WearableItem& item) { return PlayerManager::Inventory().wearablesCombined.contains(item.ID); }

  // Declared before screen, which is made from it.
  const ScreenRoles roles{navigation, popups, wallet, guide, progress, choice};
  GameScreen* screen = Make<GameScreen>(roles);
};

TEST_F(Dressing, TheTipsFollowTheChosenEvent) {
  const auto [first, second] = TwoEventsWithTips();
  std::string firstText;
  // Going back to the first event shows that its tips replace those of the second and that nothing
  // is left over from the round between.
  for (const EventItem* event : {first, second, first}) {
    SCOPED_TRACE(event->eventName);
    choice.SelectEvent(event->ID);
    const ItemList& tips = event->fashionTips_WearableItems;
    for (int slot = 0; slot < GameScreenUI::kTipSlots; ++slot) {
      // Slots beyond the event's tips must be empty and hidden. With two tips, slots 0 and 1 hold
      // them and every later slot expects a null item and an inactive tile.
      const WearableItem* tip = slot < std::ssize(tips) ? tips[slot] : nullptr;
      EXPECT_EQ(TipTile(slot).wiRef, tip) << slot;
      EXPECT_EQ(TipTile(slot).node->Active(), tip != nullptr) << slot;
    }
    const std::string text = screen->ui.fashionTips_Description->GetText();
    EXPECT_FALSE(text.empty());
    // Kept in the first round only. The second round must then show another text, and the third
    // must show this one again.
    if (event == first && firstText.empty()) firstText = text;
    EXPECT_EQ(text == firstText, event == first);
  }
}

TEST_F(Dressing, ATipOnSaleIsBoughtForItsGems) {
  // The first tip of the catalogue that she does not own and that costs 10 gems or more: a cheaper one is had for a
  // video.
  const auto [city, event, slot] = [] {
    for (const CampaignItem* city : DataManager::loadedCampaignItems) {
      for (const EventItem& event : city->events) {
        const ItemList& tips = event.fashionTips_WearableItems;
        // Tips beyond kTipSlots have no tile on the screen, so only those that can be seen are
        // candidates.
        for (int slot = 0; slot < std::min<int>(std::ssize(tips), GameScreenUI::kTipSlots); ++slot) {
          if (!Owned(*tips[slot]) && GemPrices::FashionTipsPriceCalculator(tips[slot]->price) >= 10)
            return std::tuple{city, &event, slot};
        }
      }
    }
    throw std::runtime_error("no tip is sold for gems");
  }();
  // The tip may belong to another city than the one the fixture chose, so both the city and the
  // event are set, the city first.
  choice.currentCampaign = city;
  choice.SelectEvent(event->ID);
  ASSERT_TRUE(screen->ui.fashionTips_BuyButton[slot]->node->Active());
  // Refers to the item and not to the tile, so it still names the same item after the purchase has
  // updated the tile.
  const WearableItem& tip = *TipTile(slot).wiRef;
  const int gems = GemPrices::FashionTipsPriceCalculator(tip.price);

  // Short first, because a bought tip could not be bought again. At a price of 10 gems she starts
  // with 9 and keeps them, then starts with 10 and ends with 0.
  for (const bool covered : {false, true}) {
    SCOPED_TRACE(covered ? "paid" : "short");
    log.asked.clear();
    PlayerManager::Data.currentDiamonds = gems - (covered ? 0 : 1);
    screen->ui.fashionTips_BuyButton[slot]->onClick.Invoke();
    EXPECT_EQ(Owned(tip), covered);
    EXPECT_EQ(PlayerManager::Data.currentDiamonds, covered ? 0 : gems - 1);
    EXPECT_EQ(log.Count("shortfall"), covered ? 0 : 1);
    EXPECT_EQ(log.Count("top bar counts"), covered ? 1 : 0);
  }
  // Hers, the tip is worn with a tap and sold no more.
  EXPECT_FALSE(screen->ui.fashionTips_BuyButton[slot]->node->Active());
  // Checks that the tile has a tap handler, without calling it.
  ASSERT_TRUE(TipTile(slot).OnClick);
}

TEST_F(Dressing, ThePremiumAutodressTakesItsGemsAndDressesHerOrOpensTheGemsShop) {
  const EventItem& event = City().events.front();
  choice.SelectEvent(event.ID);
  // Read once for both rounds. The short round buys nothing and leaves the counter alone, so the
  // price still holds in the paid one; the last check reads it anew, after one purchase.
  const int price = static_cast<int>(Autodress::GetCurrentAutodressPremiumPrice().price);
  const IdList outfit = Autodress::GetAutodressPremium(event);
  ASSERT_FALSE(outfit.empty());

  for (const bool covered : {false, true}) {
    SCOPED_TRACE(covered ? "paid" : "short");
    log.asked.clear();
    const int bought = PlayerManager::Data.autodressPremiumCounter;
    PlayerManager::Data.currentDiamonds = price - (covered ? 0 : 1);
    // The first button only brings up the popup, and the second one pays. The frames between them
    // give the popup time to open.
    screen->ui.autodress_Premium_Button->onClick.Invoke();
    Frame::StepFor(0.5f);
    screen->ui.autodress_PopupButton_Buy->onClick.Invoke();
    Frame::StepFor(0.5f);

    EXPECT_EQ(PlayerManager::Data.currentDiamonds, covered ? 0 : price - 1);
    // Unlike a tip she cannot afford, which the wallet reports as a shortfall, this one leads to
    // the gems shop.
    EXPECT_EQ(log.Count("gems shop"), covered ? 0 : 1);
    EXPECT_EQ(log.Count("top bar counts"), covered ? 1 : 0);
    EXPECT_EQ(PlayerManager::Data.autodressPremiumCounter, bought + (covered ? 1 : 0));
    // Counts the worn items that belong to the outfit. In the short round it must be 0, so she may
    // not wear any of them beforehand; in the paid round one is enough.
    std::size_t worn = 0;
    for (const WearableItem* item : screen->characterBody->itemsOnBody) worn += std::ranges::count(outfit, item->ID);
    EXPECT_EQ(worn > 0, covered) << "she wears the outfit once it is paid for";
  }
  EXPECT_GT(static_cast<int>(Autodress::GetCurrentAutodressPremiumPrice().price), price) << "the next one costs more";
}

}  // namespace
