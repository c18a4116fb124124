// The back key leaves every popup, one at a time and the topmost first.
#include "play/moves.h"
#include "services/anti_cheat_utils.h"

namespace {

using BackKeyTest = PlayTest;

// What is pressed, and a target of what then lies on top.
struct Layer {
  std::string opener, mark;
};

// Opens the layers over the screen that `ground` marks, and backs out of each.
void ExpectBackPeels(Harness& game, const std::string& ground, const std::vector<Layer>& layers) {
  for (const Layer& layer : layers) {
    game.Press(layer.opener);
    game.WaitFor(layer.mark);
  }
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    SCOPED_TRACE("leaving " + layer->mark);
    game.Back();
    game.Step(1);
    const View view = game.Look();
    EXPECT_FALSE(view.Find(layer->mark));
    ASSERT_TRUE(view.Find(layer + 1 == layers.rend() ? ground : (layer + 1)->mark));
  }
}

// The shop and the closet may greet the player with an offer.
void OpenTab(Harness& game, const std::string& button) {
  game.Press(button);
  game.Step(1);
  if (game.Look().Find("offerCloseBtn")) game.Back();
}

TEST_F(BackKeyTest, LeavesEveryPopupOfTheMenu) {
  Play([](Harness& game) {
    ExpectBackPeels(game, "playBtn", {{"playBtn", "backToMapBtn"}, {"collectionBtn", "closePopup"}});
    ExpectBackPeels(game, "playBtn", {{"outfitMainButton", "outfitOfTheDay_CloseBtn"}, {"coinsBtn", "shopCloseBtn"}});
    ExpectBackPeels(game, "playBtn", {{"settingsBtn", "backBtn"}, {"avatarButton", "avatarCloseBtn"}});
    game.Press("settingsBtn");
    game.Press("generalTabBtn");
    ExpectBackPeels(game, "backBtn", {{"rateGame", "rateCloseBtn"}});
    game.Back();

    OpenTab(game, "dailyTasksBtn");
    ExpectBackPeels(game, "rewardsStoreBtn", {{"rewardsStoreBtn", "popupCloseBtn"}});
    OpenTab(game, "shopBtn");
    ExpectBackPeels(game, "homeButton", {{"caseImgBtns[0]", "boxDetailCloseBtn"}});

    const WearableItem* dress =
        DataManager::GetWearablesByRarity(DataManager::GetAllLoadedHeadBodyAestheticsItems(), RarityItem::RARE).front();
    game.GiveItem(dress->ID);
    OpenTab(game, "closetButton");
    ExpectBackPeels(game, "filterBtn", {{"filterBtn", "filter_CloseButton"}});
    ExpectBackPeels(game, "filterBtn", {{std::to_string(dress->ID), "infoWindow_Close"}});
  });
}

TEST_F(BackKeyTest, LeavesThePopupsOverTheDressingRoomAndThenTheRoom) {
  Play([](Harness& game) {
    ExpectBackPeels(game, "playBtn",
                    {{"arena_FreeStylingBtn", "btn_Head"},
                     {"loadOutfitButton_Button", "loadOutfit_Popup_Close_Button"},
                     {"coinsBtn", "shopCloseBtn"}});
  });
}

TEST_F(BackKeyTest, AsksToQuitOnceNothingElseIsInSight) {
  Play([](Harness& game) {
    // The event list stays open behind the other tab.
    game.Press("playBtn");
    OpenTab(game, "dailyTasksBtn");
    game.Back();
    game.WaitFor("quitNoBtn");
    game.Back();
    game.WaitFor("rewardsStoreBtn");

    AntiCheatUtils::IS_ONLINE = false;
    EXPECT_TRUE(Harness::Controller().HandleBackKey()) << "offline, the key is swallowed";
  });
}

TEST_F(BackKeyTest, TheCalendarStaysUntilTodaysRewardIsClaimed) {
  withCalendar = true;
  Play([](Harness& game) {
    game.Step(1);
    game.SkipClock(25 * 3600);
    game.WaitFor("claimBtn");
    game.Back();
    game.Step(1);
    game.Press("claimBtn");
    game.WaitFor("dailyRewardsPopup_CloseBtn");
    game.Back();
    game.WaitFor("playBtn");
  });
}

}  // namespace
