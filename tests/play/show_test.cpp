// A fashion show from the home menu to its rewards and back.
#include "avatar/character_body.h"
#include "dressing/new_result.h"
#include "dressing/reward_popup.h"
#include "engine/ui/text.h"
#include "play/moves.h"
#include "rules/rating_system.h"
#include "services/ads_controller.h"
#include "ui/star_fx_custom.h"
#include "ui/text_utils.h"
#include "ui/top_panel.h"

using namespace Moves;
using testing::IsEmpty;

namespace {

using ShowTest = PlayTest;
using Balances = std::pair<int, int>;

GameScreen& Dressing() { return *Harness::Controller().gameScreen; }
const CampaignItem& City() { return *DataManager::loadedCampaignItems.front(); }
// The tests also write through this reference to set an event's stars before a show.
EventSaveItem& Record(int event) { return PlayerManager::GetEventSaveItem(City().ID, City().events.at(event).ID); }
// Money comes first and diamonds second, the order that `Plus` relies on.
Balances Purse() { return {PlayerManager::Data.currentMoney, PlayerManager::Data.currentDiamonds}; }
bool Owns(const WearableItem* item) {
  return DataManager::HasAnyHeadBodyAestheticsItemWithID(PlayerManager::Inventory(), item->ID);
}

// The index is the number of stars, from 0 to 3. The pointers lead into `event`, which must
// outlive the array.
std::array<const EventRewards*, 4> Levels(const EventItem& event) {
  return {&event.star0rewards, &event.star1rewards, &event.star2rewards, &event.star3rewards};
}

// Adds the rewards of each level from `fromStars` to `toStars`, both included. From 0 to 2 adds
// three levels, because a show without stars has a reward too; from 3 to 3 adds the last level
// alone, and a start above the end adds nothing.
Balances Plus(Balances purse, const EventItem& event, int fromStars, int toStars) {
  for (int stars = fromStars; stars <= toStars; ++stars) {
    purse.first += Levels(event)[stars]->money;
    purse.second += Levels(event)[stars]->diamonds;
  }
  return purse;
}

// Gives every other event of the city its three stars, which unlocks this one.
int UnlockFirstEvent(const std::function<bool(const EventRewards&)>& pays) {
  // The city must hold an event with a level that satisfies `pays`; without one, the index
  // returned would lie just past the last event.
  const auto found = std::ranges::find_if(City().events, [&](const EventItem& event) {
    return std::ranges::any_of(Levels(event), [&](const EventRewards* level) { return pays(*level); });
  });
  const int index = static_cast<int>(found - City().events.begin());
  // The chosen event goes back to no stars, so its rewards are still to be won.
  for (int i = 0; i < std::ssize(City().events); ++i) Record(i).highestStarsCount = i == index ? 0 : 3;
  return index;
}

// The rewards stand between the top bar and the judges' score cards, and leave both whole.
void ExpectRewardsBetweenTheBarAndTheScores() {
  // Heights grow upwards here: the panel's lower edge must be above the upper edge of each score
  // card.
  const RewardPopup& rewards = *Dressing().rewardsPopup;
  const Rect panel = rewards.popup->content->WorldRect();
  for (const Text* score : Dressing().newResult->scoreText) {
    const Rect card = score->node->Parent()->WorldRect();
    EXPECT_GT(panel.min.y, card.max.y) << "the popup covers the score card of " << score->GetText();
  }
  // The lower edge of the bar, which the top of each star has to stay under.
  const float bar = Harness::Controller().topPanel->ui.rt->WorldRect().min.y;
  for (const StarFXCustom* star : rewards.node->GetAllWithin<StarFXCustom>())
    EXPECT_LT(star->node->WorldRect().max.y, bar) << "a star reaches into the top bar";
}

// An unlit star is still in the popup, with its lit image scaled to zero, so the scale is what
// tells the two apart.
auto LitStars() {
  return std::ranges::count_if(Dressing().rewardsPopup->node->GetAllWithin<StarFXCustom>(),
                               [](const StarFXCustom* star) { return star->starOnRt->scale.x > 0; });
}

TEST_F(ShowTest, EachStarPaysOnceAndAReplayPaysATenth) {
  Play([this](Harness& game) {
    const EventItem& event = OpenEvent(game, 0);
    const Balances before = Purse();
    // Dresses her in three categories only, to win one or two stars. The second session needs at
    // least one level still unpaid.
    PickFirst(game, 0);
    PickFirst(game, 1);
    PickFirst(game, Category::kShoes);
    // The second tap must not enter the show twice; the purse below would reveal a double payment.
    DoubleTap(game, "btn_Review");
    game.Step(3.6f);
    Snap(game, "show_reveal");
    EXPECT_THAT(game.Look().problems, IsEmpty());
    game.WaitFor("rewardsPopup_Continue");
    Snap(game, "show_rewards");

    const EventRating rating = *RatingSystem::currentRating;
    ASSERT_THAT(rating.totalStars, testing::AnyOf(1, 2)) << "the first clothes should win, but not everything";
    EXPECT_EQ(Dressing().newResult->scoreText[1]->GetText(), fmt::format("{:.1f}", rating.key2scoreNormalized10()));
    EXPECT_EQ(LitStars(), rating.totalStars);
    // Reaching a level pays the levels beneath it as well, starting with the one for no stars.
    EXPECT_EQ(Purse(), Plus(before, event, 0, rating.totalStars));
    EXPECT_EQ(Dressing().rewardsPopup->coinsTxtVal->GetText(), std::to_string(Purse().first - before.first));
    EXPECT_EQ(Harness::Controller().topPanel->ui.coinsText->GetText(), std::to_string(Purse().first));
    EXPECT_THAT(game.Look().problems, IsEmpty());
    Continue(game);
    EXPECT_TRUE(Harness::Controller().topPanel->ui.settingsBtn->Interactable());
    kept = {{"purse", Purse()}, {"stars", rating.totalStars}};
  });
  Play([this](Harness& game) {
    const int firstStars = kept["stars"];
    ASSERT_EQ(Purse(), kept["purse"].get<Balances>());
    ASSERT_EQ(Record(0).highestStarsCount, firstStars);
    // Only levels not reached before are still owed. After a first show with two stars, for
    // example, this adds the third level alone.
    Balances expected = Plus(Purse(), City().events[0], firstStars + 1, 3);
    PlayShow(game, 0);
    EXPECT_EQ(Purse(), expected);
    const int bestScore = Record(0).score;

    const EventItem& event = OpenEvent(game, 0);
    // Shoes alone keep the replay below three stars, so it can neither pay a new level nor beat
    // the best score.
    PickFirst(game, Category::kShoes);
    Submit(game);
    Snap(game, "show_replay");
    ASSERT_LT(RatingSystem::GetTotalStars(), 3);
    EXPECT_EQ(LitStars(), RatingSystem::GetTotalStars());
    // A replay pays a tenth of the money of the level it reached, not of the levels beneath it,
    // and no diamonds.
    expected.first += Levels(event)[RatingSystem::GetTotalStars()]->money / 10;
    EXPECT_EQ(Purse(), expected);
    EXPECT_EQ(Record(0).score, bestScore);
    kept["purse"] = expected;
  });
  Play([this](Harness&) {
    EXPECT_EQ(Purse(), kept["purse"].get<Balances>());
    EXPECT_EQ(PlayerManager::GetTotalStars(), 3);
  });
}

// Shows with prizes and without put Continue in one place: a player who has learnt it must not find the video offer
// there. Once it can be tapped, it stays still. Neither popup hides the judges' scores.
TEST_F(ShowTest, ContinueStaysWhereThePlayerLearntIt) {
  Play([](Harness& game) {
    OpenEvent(game, 0);
    DressToWin(game);
    Submit(game);
    ASSERT_THAT(Dressing().rewardsList, IsEmpty());
    ExpectRewardsBetweenTheBarAndTheScores();
    // The position is copied out at once, because the view that holds the target ends with this
    // statement.
    const Vec2 learnt = game.Look().Find("rewardsPopup_Continue")->position;
    Continue(game);

    OpenEvent(game, UnlockFirstEvent([](const EventRewards& r) { return !r.wearableItems.empty(); }));
    DressToWin(game);
    Submit(game);
    ASSERT_THAT(Dressing().rewardsList, testing::Not(IsEmpty()));
    ExpectRewardsBetweenTheBarAndTheScores();
    // Watches 30 frames, since a button that slides or grows into place could pass a single look.
    // One pixel of drift is allowed.
    for (int frame = 0; frame < 30; ++frame) {
      // The view is kept: what it finds lives in it.
      const View view = game.Look();
      const Target* shown = view.Find("rewardsPopup_Continue");
      ASSERT_TRUE(shown);
      ASSERT_NEAR(shown->position.x, learnt.x, 1);
      ASSERT_NEAR(shown->position.y, learnt.y, 1);
      game.StepFrame();
    }
    // Taps the place and not the name, as a player would by habit, so whatever lies there gets the
    // tap. A video offer there would show itself in the next check.
    game.Tap(learnt);
    EXPECT_FALSE(AdsController::isRewardedVisible);
    EXPECT_TRUE(game.StepUntil([] { return Harness::Controller().menuScreen->ui.menuCanvas->Enabled(); }));
  });
}

TEST_F(ShowTest, ClosingTheGameDuringTheRevealLosesNothing) {
  Play([this](Harness& game) {
    const int index = kept["event"] = UnlockFirstEvent([](const EventRewards& r) { return !r.wearableItems.empty(); });
    const EventItem& event = OpenEvent(game, index);
    DressToWin(game);
    // Worked out before the show is entered, while the purse holds none of its rewards.
    kept["purse"] = Plus(Purse(), event, 0, 3);
    game.Press("btn_Review");
    // The session ends while the reveal is running and before Continue is pressed. The stars,
    // money and clothes must therefore be stored by then, not when the popup shows them.
    game.Step(1);
  });
  Play([this](Harness&) {
    EXPECT_EQ(Record(kept["event"]).highestStarsCount, 3);
    EXPECT_EQ(Purse(), kept["purse"].get<Balances>());
    for (const EventRewards* level : Levels(City().events[kept["event"]]))
      EXPECT_TRUE(std::ranges::all_of(level->wearableItems, Owns));
  });
}

TEST_F(ShowTest, AVideoDoublesOneRewardOnce) {
  Play([this](Harness& game) {
    std::set<bool> offers;
    // Which offer appears can differ from show to show, so shows are repeated until both kinds
    // were seen, twelve at most. Clearing the stars each time makes the event pay in full again.
    for (int show = 0; show < 12 && offers.size() < 2; ++show) {
      Record(0).highestStarsCount = 0;
      OpenEvent(game, 0);
      DressToWin(game);
      Submit(game);
      const bool gems = game.Look().Find("rewardsPopup_DoubleGems");
      const std::string offer = gems ? "rewardsPopup_DoubleGems" : "rewardsPopup_DoubleCoins";
      offers.insert(gems);
      // Read after the show has paid its normal rewards, so what follows measures the video's
      // share alone.
      Balances expected = Purse();
      DoubleTap(game, offer);
      EXPECT_EQ(Purse(), expected);
      // The extra is paid only now, after the video. Coins grow by `moneyToAdd`; gems grow by at
      // least 3, so a reward of 1 diamond still adds 3.
      WatchAd(game);
      (gems ? expected.second += std::max(Dressing().diamondsToAdd, 3) : expected.first += Dressing().moneyToAdd);
      game.Step(7);
      EXPECT_EQ(Purse(), expected);
      EXPECT_FALSE(game.Look().Find(offer));
      Continue(game);
      // An advert may follow on the way to the menu and would cover the next show, so it is
      // watched if it turns up within the wait.
      if (game.StepUntil([] { return AdsController::interstitialVisible; }, 2)) WatchAd(game);
    }
    EXPECT_EQ(offers.size(), 2u);
    kept["purse"] = Purse();
  });
  Play([this](Harness&) { EXPECT_EQ(Purse(), kept["purse"].get<Balances>()); });
}

TEST_F(ShowTest, ContinueOpensAWonBoxOnce) {
  Play([this](Harness& game) {
    OpenEvent(game, UnlockFirstEvent([](const EventRewards& r) { return !r.lootboxItems.empty(); }));
    DressToWin(game);
    game.Press("btn_Review");
    // The back key cannot cut the show short at any moment.
    while (!Dressing().rewardsPopup->rewardsPopup_Continue->node->ActiveInHierarchy() || GameController::BlockUI()) {
      // An enabled fade would mean that Back had begun to leave the screen. The loop has no step
      // of its own and relies on `Back` to move the game on.
      ASSERT_FALSE(Harness::Controller().fade->c->Enabled());
      game.Back();
    }
    game.Step(0.5f);
    Snap(game, "show_box");
    ASSERT_EQ(PlayerManager::Inventory().wearableCases().size(), 1u);
    // Counts additions to the inventory, so a rise of exactly one shows that the box gave a single
    // item.
    const std::uint32_t additions = PlayerManager::Inventory().insertionOrder;
    Continue(game);
    EXPECT_EQ(PlayerManager::Inventory().insertionOrder, additions + 1);
    kept["closet"] = PlayerManager::Inventory().WearableCount();
  });
  Play([this](Harness&) {
    EXPECT_THAT(PlayerManager::Inventory().wearableCases(), IsEmpty());
    EXPECT_EQ(PlayerManager::Inventory().WearableCount(), kept["closet"]);
  });
}

TEST_F(ShowTest, StarsThatUnlockABoxAnnounceItAtTheMenu) {
  Play([](Harness& game) {
    const CaseShopSetting& shop = *DataManager::loadedCaseShopSetting;
    // Finds the lowest star count that unlocks a box. Entries of zero or less are read as 9999 so
    // that they cannot win: of 0, 12 and 6, the 6 is chosen.
    const auto slot =
        std::ranges::min_element(shop.levelUnlock, {}, [](int stars) { return stars > 0 ? stars : 9999; });
    const MenuScreenUI& menu = Harness::Controller().menuScreen->ui;
    OpenEvent(game, 0);
    // Puts the total three stars short, and the show won below supplies them. With a threshold of
    // 6, event 1 gets 3 and event 0 adds the other 3.
    Record(1).highestStarsCount = *slot - 3;
    DressToWin(game);
    Submit(game);
    // The news has to wait for the menu and must not open over the rewards.
    EXPECT_FALSE(menu.commonPopup->Visible());
    game.Back();
    game.WaitFor("newCasePopupContinue");
    // `levelUnlock` and `idBox` run in parallel, so the position of the threshold also gives the
    // box.
    const WearableItemCase* box = DataManager::GetCaseItemByID(shop.idBox[slot - shop.levelUnlock.begin()]);
    EXPECT_THAT(menu.newCasePopupCaseName->GetText(), testing::StrCaseEq(TextUtils::GetWearableTranslation(*box)));
  });
}

}  // namespace
