// The closet tab alone: selling from the item's dialog, and its badge on the tab bar.
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screen_stage.h"
#include "screens/closet/menu_inventory_ui.h"
#include "ui/inventory_item_button.h"

namespace {

class Closet : public ScreenStage {
 protected:
  Closet() {
    closet->Init();
    Frame::Step();
  }

  // The first dress of the catalogue that she does not own, given to her, so that it is the newest tile.
  const WearableItem& GiveDress() {
    for (const WearableItem* item : DataManager::GetAllLoadedHeadBodyAestheticsItems()) {
      if (!item->Is(WearableBodyType::DRESS) || item->notForSale || Owned(*item)) continue;
      PlayerManager::Inventory().AddItem(*item);
      return *item;
    }
    throw std::runtime_error("every dress is owned");
  }

  static bool Owned(const WearableItem& item) { return PlayerManager::Inventory().wearablesCombined.contains(item.ID); }

  // Taps the tile of that item and then the dialog's sell button, a while apart, as a finger would.
  void TapSell(const WearableItem& item) {
    closet->ReloadFromInventory();
    Frame::Step();
    InventoryItemButton* tile = closet->sRec->GetFirstItem();
    ASSERT_EQ(tile->wiRef, &item);
    tile->OnClick();
    ASSERT_TRUE(closet->InfoDialogVisible());
    Frame::StepFor(0.5f);
    Press("itemDetail_SellItem");
  }

  void Press(std::string_view button) {
    closet->node->Find(button)->Get<Button>()->onClick.Invoke();
    Frame::StepFor(0.5f);
  }

  MenuInventoryUI* closet = Make<MenuInventoryUI>(tabs, wallet, guide);
};

TEST_F(Closet, SellsForThePriceButAsksFirstForAPartOfHerDefaultLook) {
  for (const bool defaultPart : {false, true}) {
    SCOPED_TRACE(defaultPart ? "a default part" : "a dress");
    log.asked.clear();
    guide.stages.clear();
    const WearableItem& dress = GiveDress();
    if (defaultPart) PlayerManager::Data.defaultUnderwearID = dress.ID;
    const int coins = PlayerManager::Data.currentMoney;

    TapSell(dress);
    EXPECT_EQ(closet->ConfirmSellVisible(), defaultPart);
    if (defaultPart) {
      EXPECT_TRUE(Owned(dress)) << "nothing is sold before she confirms";
      EXPECT_EQ(PlayerManager::Data.currentMoney, coins);
      Press("sellConfirm_SellBtn");
    }

    EXPECT_FALSE(Owned(dress));
    EXPECT_EQ(PlayerManager::Data.currentMoney, coins + dress.price);
    EXPECT_FALSE(closet->InfoDialogVisible());
    EXPECT_FALSE(closet->ConfirmSellVisible());
    // The top bar counts once the coins have flown to it.
    EXPECT_EQ(log.Count("top bar counts"), 1);
    EXPECT_GT(wallet.lastCountDelay, 0);
    // Opening and closing the dialog each move a running tutorial on.
    EXPECT_EQ(guide.stages, (std::vector{TutorialStage::kNextStage, TutorialStage::kNextStage}));
  }
}

TEST_F(Closet, ADoubleTapOnATileDoesNotSellFromTheDialogItOpens) {
  const WearableItem& dress = GiveDress();
  PlayerManager::Inventory().AddItem(dress);
  const int coins = PlayerManager::Data.currentMoney;
  TapSell(dress);
  // The dialog is gone, and the tile of the second copy lies where the sell button was.
  closet->sRec->GetFirstItem()->OnClick();
  closet->node->Find("itemDetail_SellItem")->Get<Button>()->onClick.Invoke();
  EXPECT_TRUE(Owned(dress));
  EXPECT_EQ(PlayerManager::Data.currentMoney, coins + dress.price);
}

TEST_F(Closet, TheTabBadgeShowsWhileAnyItemIsNewAndLeavingTheTabClearsIt) {
  EXPECT_FALSE(tabs.badges[static_cast<int>(MenuScreenState::CLOSET)]);
  GiveDress();
  Frame::Step();
  EXPECT_TRUE(tabs.badges[static_cast<int>(MenuScreenState::CLOSET)]);

  closet->OnTabShown();
  closet->OnTabLeft();
  Frame::Step();
  EXPECT_FALSE(PlayerManager::Inventory().HasAnyNew());
  EXPECT_FALSE(tabs.badges[static_cast<int>(MenuScreenState::CLOSET)]);
}

}  // namespace

namespace {

// A rarity is a word of a sentence in the item's dialog ("Article peu commun") and a label of its own in the filter,
// where it begins with a capital, in the language shown and in one chosen later.
TEST_F(Closet, TheFiltersRarityLabelsBeginWithACapital) {
  struct Restore {
    ~Restore() { Localization::SetLanguage("English"); }
  } restore;
  const auto label = [this] { return canvas->Find("filter_RarityBtns[1]")->GetAllWithin<Text>().at(0)->GetText(); };
  Localization::SetLanguage("French");
  EXPECT_EQ(Localization::Translate("UNCOMMON"), "peu commun");
  EXPECT_EQ(label(), "Peu commun");
  Localization::SetLanguage("Italian");
  EXPECT_EQ(label(), "Non comune");
}

}  // namespace
