// Saved outfits and screenshots.
#include "avatar/character_body.h"
#include "data/color_utils.h"
#include "dressing/new_result.h"
#include "dressing/reward_popup.h"
#include "dressing/saved_outfits.h"
#include "dressing/screenshot_share.h"
#include "play/moves.h"
#include "ui/item_icon.h"

using namespace Moves;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using OutfitsTest = PlayTest;

GameScreen& Dressing() { return *Harness::Controller().gameScreen; }
CharacterBody& Heroine() { return *Dressing().characterBody; }
// A reference to the live list, so a test can plant outfits as well as count them.
std::vector<OutfitSave>& Saved() { return PlayerManager::Inventory().outfitSaves; }

void OpenDressingRoom(Harness& game) {
  CloseMenuPopups(game);
  game.Press("arena_FreeStylingBtn");
  game.WaitFor("takeScreen_Button");
}

// The outfit is saved in the free dressing room and loaded in an event, so it has to work in both
// places.
TEST_F(OutfitsTest, AnOutfitIsSavedOnceAndWornAgainAfterARestart) {
  constexpr int kPinkHair = 3;
  Play([this](Harness& game) {
    OpenDressingRoom(game);
    game.Press("loadOutfitButton_Button");
    game.WaitFor("loadOutfit_Popup_Close_Button");
    Snap(game, "outfits_none");
    EXPECT_TRUE(game.Look().Shows("No saved outfits"));
    game.Back();
    PickFirst(game, Category::kDress);
    PickFirst(game, Category::kShoes);
    PlayerManager::Inventory().hairColor = ColorUtils::hair_Colors[kPinkHair];
    // The second tap lands while the first is still being dealt with, and must not store the same
    // outfit twice.
    DoubleTap(game, "btn_SaveOutfit");
    EXPECT_EQ(Saved().size(), 1u);
    kept["worn"] = Heroine().GetOutfitObject().combinedItems;
    // The current hair is changed and saved after the outfit was, so the pink hair in the next run
    // can only come from the outfit itself.
    PlayerManager::Inventory().hairColor = ColorUtils::hair_Colors[0];
    PlayerManager::Save();
    game.Step(1);
  });
  Play([this](Harness& game) {
    const Color pink = ColorUtils::hair_Colors[kPinkHair].ToColor();
    OpenEvent(game, 0);
    game.Press("loadOutfitButton_Button");
    game.WaitFor("loadOutfit_Load[0]");
    Snap(game, "outfits_one");
    const ItemIcon& preview = *Dressing().savedOutfits->node->GetAllWithin<ItemIcon>().at(0);
    EXPECT_TRUE(preview.Fitted());
    // One of the preview's layers has to carry the saved hair colour, not the one she wears now.
    EXPECT_TRUE(
        std::ranges::any_of(preview.Slots(), [&](Image* layer) { return Vector4Save(layer->color).Equals(pink); }));
    EXPECT_THAT(game.Look().problems, IsEmpty());

    game.Press("loadOutfit_Load[0]");
    EXPECT_EQ(Json(Heroine().GetOutfitObject().combinedItems), kept["worn"]);
    EXPECT_TRUE(Vector4Save(Heroine().baseHair->color).Equals(pink));
    EXPECT_THAT(Heroine().history, IsEmpty());
    Submit(game);
  });
}

TEST_F(OutfitsTest, ADoubleTapDeletesOneOutfitAndALostPieceIsLeftOut) {
  // RunScript turns every logged error into a failure unless it contains one of these texts. The
  // lost piece below logs this one.
  allowedErrors = {"Trying to add NULL WearableItem"};
  Play([this](Harness& game) {
    // One outfit for each event of the first city. The reference is used only within its turn of
    // the loop, as the next emplace_back may move the elements.
    for (const EventItem& event : DataManager::loadedCampaignItems.front()->events) {
      OutfitSave& outfit = Saved().emplace_back();
      outfit.combinedItems = Autodress::GetAutodressPremium(event);
      // An id that stands for a piece the game no longer knows.
      outfit.combinedItems.push_back(12345);
      // The size already counts the new outfit, so the first one takes colour 1, and the remainder
      // wraps round at the end of the colours.
      outfit.hairColor = ColorUtils::hair_Colors[Saved().size() % ColorUtils::hair_Colors.size()];
    }
    kept["left"] = Saved().size() - 1;
    // Outfit 1 becomes outfit 0 once the first is deleted, so it is measured beforehand. One is
    // taken off for the lost piece: six ids should put five items on her.
    const std::size_t pieces = Saved()[1].combinedItems.size() - 1;
    OpenDressingRoom(game);
    game.Press("loadOutfitButton_Button");
    // After the first tap the next outfit can move up under the same spot, and the second tap must
    // not delete that too.
    DoubleTap(game, "loadOutfit_Delete[0]");
    game.Step(1);
    Snap(game, "outfits_many");
    game.Press("loadOutfit_Load[0]");
    EXPECT_EQ(Heroine().itemsOnBody.size(), pieces);
    game.Step(1);
  });
  Play([this](Harness&) { EXPECT_EQ(Saved().size(), kept["left"]); });
}

TEST_F(OutfitsTest, AScreenshotShowsOnlyTheHeroineAndNeverReplacesAnEarlierOne) {
  // The saved picture's pixels are read below, so this run has a window even without
  // ZOVASTYLE_SHOTS.
  options.window = true;
  Play([this](Harness& game) {
    OpenDressingRoom(game);
    PickFirst(game, Category::kDress);
    // Both the screenshot and the save are double-tapped, yet each round may add just one file.
    // That is why the second round expects "Image 2.png" and no third picture may exist at the
    // end.
    for (const char* name : {"Image.png", "Image 2.png"}) {
      DoubleTap(game, "takeScreen_Button");
      game.WaitFor("share_ShareScreenshot");
      Snap(game, "share_room");
      EXPECT_THAT(game.Look().problems, IsEmpty());
      DoubleTap(game, "share_ShareScreenshot");
      game.WaitFor("btn_Head");
      // The player is told where the picture went.
      game.Step(0.5f);
      EXPECT_THAT(game.Look().texts, Contains(HasSubstr(std::string("pictures/") + name)));
      // A missing or unreadable picture has no value, and the exception fails the run.
      const Picture picture = Picture::Load(options.data / "pictures" / name).value();
      EXPECT_EQ(Vec2(picture.width, picture.height), options.size);
      // The dark of the audience, where the cream side panel was, and the lit runway.
      EXPECT_LT(picture.At(picture.width - 10, picture.height * 3 / 4).g, 100);
      EXPECT_GT(picture.At(picture.width / 2, picture.height - 10).r, 100);
    }
    EXPECT_FALSE(std::filesystem::exists(options.data / "pictures" / "Image 3.png"));
    EXPECT_EQ(Heroine().currentState, Framing::kHome);
  });
}

TEST_F(OutfitsTest, AScreenshotOverTheRewardsLeavesThemAsTheyWere) {
  Play([](Harness& game) {
    OpenEvent(game, 0);
    DressToWin(game);
    Submit(game);
    game.Press("rewardsPopup_ShareBtn");
    // Pressed at once, while the share screen is still on its way in. The share button has to turn
    // up all the same, and only the later Back closes it.
    game.Back();
    game.WaitFor("share_ShareScreenshot");
    Snap(game, "share_rewards");
    game.Back();
    game.WaitFor("rewardsPopup_Continue");
    EXPECT_FALSE(Dressing().screenshotShare->popup->Visible());
    // The heroine's framing, the opacity of the results and the coin counter all have to be as
    // before, and Continue then shows that the rewards still lead home.
    EXPECT_EQ(Heroine().currentState, Framing::kRating);
    EXPECT_EQ(Dressing().newResult->cg->alpha, 1);
    EXPECT_TRUE(game.Look().Find("coinsBtn"));
    Continue(game);
  });
}

}  // namespace
