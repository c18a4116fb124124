// The box shop tab alone: buying and opening a box, and the tutorial's starter box.
#include "engine/ui/button.h"
#include "screen_stage.h"
#include "screens/boxes/box_detail_popup.h"
#include "screens/boxes/shop_menu.h"

namespace {

class BoxShop : public ScreenStage {
 protected:
  BoxShop() {
    shop->Init();
    Frame::Step();
  }

  // The first slot that sells for coins without stars (none sells for gems so early).
  static int CoinSlot() {
    const CaseShopSetting& setting = Setting();
    for (int i = 0; i < std::ssize(setting.idBox); ++i) {
      // Slots with the ID 0 are passed over, as BoxIn dereferences what it finds for the slot's
      // ID. The arrays of the setting run in parallel, so one index gives the box, its currency
      // and its unlock level.
      if (setting.idBox[i] != 0 && setting.priceType[i] == CaseShopSetting::kPaidInCoins && setting.levelUnlock[i] == 0)
        return i;
    }
    // Shop data without such a slot ends the test with this message, where an invented index would
    // lead to a confusing failure later.
    throw std::runtime_error("no box sells for coins without stars");
  }

  // Returns the catalogue's own object and not a copy, so the tests can compare its address with
  // navigation.openedBox. The slot must hold an ID that the catalogue knows, since the result is
  // dereferenced unchecked.
  const WearableItemCase& BoxIn(int slot) const { return *DataManager::GetCaseItemByID(Setting().idBox[slot]); }
  static const CaseShopSetting& Setting() { return *DataManager::loadedCaseShopSetting; }
  static bool Owned(const WearableItemCase& box) {
    return PlayerManager::Inventory().wearablesCombined.contains(box.ID);
  }

  // A failed ASSERT leaves only this function, so the calling test goes on without the tap. The
  // half second of frames afterwards lets whatever the tap started play out before the next check.
  static void Press(Button* button) {
    ASSERT_TRUE(button->node->ActiveInHierarchy());
    button->onClick.Invoke();
    Frame::StepFor(0.5f);
  }

  ShopMenu* shop = Make<ShopMenu>(navigation, tabs, wallet, guide, progress);
};

TEST_F(BoxShop, ABoxIsPaidForFromItsContentsThenOpened) {
  PlayerManager::Data.instaBoxOpen = 0;
  // A reference to the player's own balance, so every later read sees what the shop took from it.
  MaskedInt& balance = PlayerManager::Data.currentMoney;
  const int slot = CoinSlot(), price = Setting().price[slot];
  const WearableItemCase& box = BoxIn(slot);
  // The short round has to come first, as it leaves her without the box. With a price of 300 she
  // starts it with 299 and keeps them; in the paid round she starts with 300 and ends with 0.
  for (const bool covered : {false, true}) {
    SCOPED_TRACE(testing::Message() << "slot " << slot << (covered ? ", paid" : ", short"));
    log.asked.clear();
    navigation.openedBox = nullptr;
    balance = covered ? price : price - 1;
    // The balance was changed behind the shop's back, so the shop has to look at it again before
    // the tap.
    shop->RescanShop();

    // The first tap shows what the box holds; the popup's button buys it.
    Press(shop->boxesBuyBtns[slot]);
    ASSERT_TRUE(shop->boxDetailPopup->visible);
    // The first tap must cost nothing, whether or not she can pay.
    EXPECT_EQ(balance, covered ? price : price - 1);
    Press(shop->node->Find("boxDetailPopup_Buy")->Get<Button>());

    EXPECT_EQ(balance, covered ? 0 : price - 1);
    EXPECT_EQ(log.Count("shortfall"), covered ? 0 : 1);
    EXPECT_EQ(log.Count("top bar counts"), covered ? 1 : 0);
    EXPECT_EQ(navigation.openedBox, covered ? &box : nullptr);
    // Opening takes the box out of the closet; until then she owns it.
    EXPECT_EQ(Owned(box), covered);
    EXPECT_FALSE(navigation.blocked);
    // The stage's navigation only notes which box it was asked to open, so the test takes the box
    // out of the inventory itself.
    if (covered) PlayerManager::Inventory().RemoveCaseItem(box);
    shop->boxDetailPopup->Hide();
    Frame::StepFor(0.5f);
  }
}

TEST_F(BoxShop, WithInstantBoxesOneTapBuysAndOpens) {
  // With this set, the tap on the slot pays and opens at once, and the detail popup that the test
  // before goes through must stay hidden.
  PlayerManager::Data.instaBoxOpen = 1;
  const int slot = CoinSlot();
  PlayerManager::Data.currentMoney = Setting().price[slot];
  shop->RescanShop();
  Press(shop->boxesBuyBtns[slot]);
  EXPECT_FALSE(shop->boxDetailPopup->visible);
  EXPECT_EQ(PlayerManager::Data.currentMoney, 0);
  EXPECT_EQ(navigation.openedBox, &BoxIn(slot));
}

TEST_F(BoxShop, AnOwnedBoxWaitsBehindTheTabBadgeAndOpensFromItsSlot) {
  const int slot = CoinSlot();
  EXPECT_FALSE(tabs.badges[static_cast<int>(MenuScreenState::SHOP)]);
  // The box is added straight to the inventory without a purchase, so the shop learns of it only
  // through the rescan that follows.
  PlayerManager::Inventory().AddItem(BoxIn(slot));
  shop->RescanShop();
  EXPECT_TRUE(tabs.badges[static_cast<int>(MenuScreenState::SHOP)]);
  EXPECT_FALSE(shop->boxesBuyBtns[slot]->node->Active()) << "an owned box is opened, not bought again";

  // Read before the tap, as opening a box she already owns must leave the balance alone.
  const int coins = PlayerManager::Data.currentMoney;
  Press(shop->boxesOpenBtns[slot]);
  EXPECT_EQ(navigation.openedBox, &BoxIn(slot));
  EXPECT_EQ(PlayerManager::Data.currentMoney, coins);
}

TEST_F(BoxShop, AtTheStarterBoxTheTutorialTakesTheTapAndPressesTheStarterSlot) {
  // Plenty of both currencies, so that when nothing is bought below, it is the tutorial's doing
  // and not a shortfall.
  PlayerManager::Data.currentMoney = PlayerManager::Data.currentDiamonds = 100000;
  shop->RescanShop();
  progress.IN_PROGRESS = true;
  progress.currentStage = TutorialStage::kStarterBox;
  // The tapped slot must differ from the starter slot, or the last check could not tell her own
  // tap from the tutorial's press.
  const int other = CoinSlot();
  ASSERT_NE(other, TutorialStage::kStarterBoxSlot);

  // Invoked directly and not through Press, whose half second of frames would run before the test
  // has checked the blocked screen and set the next stage.
  shop->boxesBuyBtns[other]->onClick.Invoke();
  EXPECT_TRUE(navigation.blocked) << "nothing else is tapped while the tutorial moves on";
  EXPECT_EQ(guide.stages, std::vector<int>{TutorialStage::kOpenStarterBox});
  EXPECT_EQ(PlayerManager::Data.currentMoney, 100000);
  EXPECT_EQ(navigation.openedBox, nullptr);

  // The tutorial enters its stage, and a moment later the starter slot's button is pressed for her.
  progress.currentStage = TutorialStage::kOpenStarterBox;
  Frame::StepFor(0.5f);
  EXPECT_EQ(navigation.openedBox, &BoxIn(TutorialStage::kStarterBoxSlot));
  EXPECT_FALSE(navigation.blocked);
}

}  // namespace
