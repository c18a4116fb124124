/*
 * Plays one simulated day as a loop of claims and choices: whatever has been earned is claimed,
 * then the first choice that can act does so, until the day's seconds are spent. Most choices
 * start from OpenShows, which refreshes the best outfit, stars and ratio stored for each unlocked
 * show. Tip buying builds a trial purchase and pays only once it is known to win a star. Ratings
 * pass through RatingSystem's shared state, so a result has to be read before the next outfit is
 * rated.
 */
#include "rules/autodress.h"
#include "rules/box_draw.h"
#include "rules/event_rewards.h"
#include "rules/rating_system.h"
#include "simulate/simulated_player.h"
#include "simulate/stylist.h"

using namespace PlayerManager;
using enum DailyRewardType;

namespace {

// She weighs up buying tips for this many shows: those nearest to their next star.
constexpr std::size_t kShowsInMind = 10;
// Beyond this she would rather own the clothes, unless a whole day has passed without a star.
constexpr int kMostGemsForAutodress = 20;
// How much more she values a tip of a show that still has stars to give.
constexpr float kWishWeight = 30;

bool Owns(const WearableItem& item) { return Inventory().wearablesCombined.contains(item.ID); }

// The price of what the box would add to the closet, for each coin that it costs.
float Appeal(const WearableItemCase& box, int price, const std::set<const WearableItem*>& wished) {
  // Percent stays undivided, which scales every box alike and leaves their order intact. An
  // unowned item of 200 coins at 5 percent in a box costing 500 gives 200 * 5 / 500 = 2, or 60 if
  // it is wished for.
  float worth = 0;
  for (const auto& [item, percent] : BoxDraw::Contents(box))
    if (!Owns(*item)) worth += static_cast<float>(item->price) * percent * (wished.contains(item) ? kWishWeight : 1);
  return worth / static_cast<float>(price);
}

// The slot is a position shared by the shop's idBox, price, priceType and levelUnlock lists; a box
// unlocks by total stars.
bool SellsForCoins(std::size_t slot) {
  const CaseShopSetting& shop = *DataManager::loadedCaseShopSetting;
  return shop.priceType[slot] == shop.kPaidInCoins && shop.levelUnlock[slot] <= GetTotalStars();
}

bool CanAffordBox(std::size_t slot) {
  return SellsForCoins(slot) && DataManager::loadedCaseShopSetting->price[slot] <= Data.currentMoney;
}

int ReplayCoins(const EventItem& event, int stars) { return RewardFor(event, stars, 3, false).money; }

}  // namespace

Day SimulatedPlayer::PlayDay(int day) {
  secondsLeft_ = habits_.minutesPerDay * 60;
  videosLeft_ = habits_.videosPerDay;
  // The right side is built before the assignment, so yesterday's dawn total moves to index 0 and
  // today's takes index 1. BuyAutodress compares against index 0.
  starsAtDawn_ = {starsAtDawn_[1], GetTotalStars()};
  RenewTasks();
  day == 0 ? PlayTutorial() : ClaimCalendar(day);
  do {
    // Claiming comes before the time check, so rewards of the action that used up the day are
    // still collected. The || chain stops at the first success, which makes its order the priority
    // and lets new coins, gems or stars reopen an earlier choice in the next round.
    ClaimEverythingEarned();
  } while (secondsLeft_ > 0 && (WinAStar() || BuyACity() || WorkOnATask() || BuyTips() || BuyAutodress() || BuyABox() ||
                                TakeFreeGems() || BuyForACollection() || TakeBonusBox() || Replay()));

  const auto open = [](const CampaignItem* city) { return DataManager::IsCampaingUnlocked(*city); };
  return {.stars = GetTotalStars(),
          .citiesOpen = static_cast<int>(std::ranges::count_if(DataManager::loadedCampaignItems, open)),
          .wearables = static_cast<int>(Inventory().WearableCount()),
          .collectionsDone = static_cast<int>(std::ranges::count(collectionsSave, true, &CollectionSaveEntry::claimed)),
          .rewardPoints = Data.rewardPoints,
          .gemsEarned = gemsEarned_,
          .videosWatched = habits_.videosPerDay - videosLeft_};
}

std::vector<SimulatedPlayer::Show*> SimulatedPlayer::OpenShows() {
  // An empty outfit marks a show as stale. Shows whose outfit already earns three stars keep it,
  // since a larger closet can't raise their count.
  if (std::exchange(closetChanged_, false))
    for (Show& show : shows_)
      if (show.stars < 3) show.outfit.clear();

  const ItemList closet = DataManager::GetAllHeadBodyAestheticsItems_NonInstancing(Inventory());
  std::vector<Show*> open;
  for (Show& show : shows_) {
    if (!DataManager::IsCampaingUnlocked(*show.city) || !DataManager::IsEventUnlocked(*show.event, *show.city))
      continue;
    open.push_back(&show);
    if (!show.outfit.empty()) continue;
    show.shortlist = Shortlist(*show.event, closet);
    show.outfit = BestOutfit(*show.event, show.shortlist);
    show.stars = StarsFor(*show.event, show.outfit);
    // This reads the rating that StarsFor has just left in RatingSystem, so no other outfit may be
    // rated between the two lines.
    show.ratio = RatingSystem::GetTotalScoreRatio();
  }
  return open;
}

bool SimulatedPlayer::WinAStar() {
  for (Show* show : OpenShows()) {
    // The stored outfit is compared with the show's record, so an equal result isn't played here;
    // Replay is the fallback for that.
    if (show->stars <= show->progress->highestStarsCount) continue;
    Play(*show, show->outfit);
    return true;
  }
  return false;
}

bool SimulatedPlayer::WorkOnATask() {
  const std::vector<Show*> open = OpenShows();
  const IdList& boxes = DataManager::loadedCaseShopSetting->idBox;
  for (const DailyReward& task : dailyRewardsCache) {
    if (task.IsComplete()) continue;
    const DailyRewardType type = task.rewardType;
    if (type == LIVE_CLAIM_FREE_COINS && TakeFreeCoins()) return true;
    if (type == LIVE_CLAIM_FREE_GEMS && TakeFreeGems()) return true;
    if (type == LIVE_OPEN_BONUS_BOX && TakeBonusBox()) return true;

    if (type == LIVE_OPEN_X_NAME_BOX || type == LIVE_GET_X_RARITY_FROM_Y_BOX) {
      const std::size_t slot = std::ranges::find(boxes, task.SpecialNumber(0)) - boxes.begin();
      if (!CanAffordBox(slot)) continue;
      BuyBox(slot);
      return true;
    } else if (type == LIVE_SUBMIT_OUTFIT_WITH_X_TYPE || type == LIVE_SUBMIT_X_TYPE_WITH_Y_COLOR) {
      for (const WearableItem* item : DataManager::GetWearablesByType(Inventory(), task.SpecialSubType().value())) {
        if (type == LIVE_SUBMIT_X_TYPE_WITH_Y_COLOR && task.SpecialNumber(2) != item->colorID) continue;
        // The task asks only for the item to be submitted, so she wears nothing else and gives up
        // the rating. The last open show serves for it.
        Play(*open.back(), {item});
        return true;
      }
    } else if (type == LIVE_GET_AT_LEAST_X_RATING_FROM_ATTRIB || type == LIVE_GET_X_STARS_FROM_Y_EVENT) {
      for (Show* show : open) {
        if (show->stars < 3) continue;
        // OpenShows may have rated other shows since this outfit, so it is rated again before
        // currentRating is read below.
        RatingSystem::CalculateRating(*show->event, show->outfit);
        const bool fits = type == LIVE_GET_X_STARS_FROM_Y_EVENT
                              ? task.SpecialNumber(2) == show->event->ID
                              : task.SpecialNumber(1) == static_cast<int>(show->event->keyAttribute1) &&
                                    RatingSystem::currentRating->key1scoreNormalized10() >= *task.SpecialNumber(0);
        if (!fits) continue;
        Play(*show, show->outfit);
        return true;
      }
    }
  }
  return false;
}

// On refusal the purchase is left unchanged, so a caller can go on to a cheaper tip with the same
// one. Nothing is paid here; the limits count what the purchase already holds.
bool SimulatedPlayer::AddIfAffordable(Purchase& purchase, const WearableItem& tip) const {
  // Rounds up: 451 coins give (451 + 49) / 50 = 10 gems, while 450 give 9, which is below
  // kLeastTipGems and so costs a video.
  const int gems = (tip.price + kTipCoinsPerGem - 1) / kTipCoinsPerGem;
  const bool forVideo = gems < kLeastTipGems;
  if (forVideo ? purchase.videos == videosLeft_ : purchase.gems + gems > Data.currentDiamonds) return false;
  forVideo ? ++purchase.videos : purchase.gems += gems;
  purchase.tips.push_back(&tip);
  return true;
}

// Takes the tip that helps most, then the next, for as long as she can pay.
std::optional<SimulatedPlayer::Purchase> SimulatedPlayer::TipsForNextStar(const Show& show) const {
  const EventItem& event = *show.event;
  const auto gain = [&](const WearableItem* tip) {
    // With nothing recommended in the outfit, a recommended tip is ranked by the event's full
    // score instead of by its own worth.
    if (event.Recommends(*tip) &&
        std::ranges::none_of(show.outfit, [&](auto* worn) { return event.Recommends(*worn); }))
      return event.maxScoreSum;
    // The shortlist runs from best to worst, so the first match is the strongest owned item of
    // that slot, even when a weaker recommended one follows it.
    const auto rival = std::ranges::find(show.shortlist, tip->SubType(), &WearableItem::SubType);
    const int more = WorthFor(event, *tip) - (rival == show.shortlist.end() ? 0 : WorthFor(event, **rival));
    // Items outside the primary category count half. Integer division turns a gain of 1 into 0,
    // and the filter below then drops that tip.
    return tip->ratingCategory == RatingCategory::PRIMARY ? more : more / 2;
  };
  ItemList tips = event.fashionTips_WearableItems;
  std::erase_if(tips, [&](const WearableItem* tip) { return Owns(*tip) || gain(tip) <= 0; });
  std::ranges::stable_sort(tips, std::greater(), gain);

  Purchase purchase;
  ItemList closet = show.shortlist;
  for (const WearableItem* tip : tips) {
    if (!AddIfAffordable(purchase, *tip)) continue;
    closet.push_back(tip);
    // The tips are only tried on at this point. The outfit must beat the recorded stars, not
    // merely the present outfit, or the purchase would bring no new star.
    if (StarsFor(event, BestOutfit(event, closet)) > show.progress->highestStarsCount) return purchase;
  }
  return std::nullopt;
}

bool SimulatedPlayer::BuyTips() {
  std::vector<Show*> shows = OpenShows();
  std::erase_if(shows, [](const Show* show) { return show->progress->highestStarsCount == 3; });
  // Takes the next star to lie at 0.3 times its number. A show with 1 star and ratio 0.5 lacks 0.6
  // - 0.5 = 0.1 and comes before one with 2 stars and 0.62, which lacks 0.28.
  const auto shortfall = [](const Show* show) { return 0.3f * static_cast<float>(show->stars + 1) - show->ratio; };
  std::ranges::stable_sort(shows, {}, shortfall);
  shows.resize(std::min(shows.size(), kShowsInMind));

  // A video weighs as much as the gems it could have brought: two videos cost 10 and beat a
  // purchase of 12 gems. On a tie the show nearer to its star wins.
  const auto cost = [](const Purchase& purchase) { return purchase.gems + purchase.videos * kFreeGems; };
  std::optional<Purchase> cheapest;
  for (const Show* show : shows)
    if (const auto purchase = TipsForNextStar(*show); purchase && (!cheapest || cost(*purchase) < cost(*cheapest)))
      cheapest = purchase;
  if (cheapest) Buy(*cheapest);
  return cheapest.has_value();
}

bool SimulatedPlayer::BuyAutodress() {
  const int gems = static_cast<int>(Autodress::PremiumPrice(Data.autodressPremiumCounter).price);
  // Needs at least one open show, as the minimum of an empty range is undefined. If even this show
  // has three stars, there is nothing to gain.
  Show& worst = *std::ranges::min(OpenShows(), {}, [](Show* show) { return show->progress->highestStarsCount; });
  // Index 0 is yesterday's dawn, so this means no star was won all yesterday or so far today.
  const bool stuck = starsAtDawn_[0] == GetTotalStars();
  if ((gems > kMostGemsForAutodress && !stuck) || gems > Data.currentDiamonds || worst.progress->highestStarsCount == 3)
    return false;
  Data.currentDiamonds -= gems;
  ++Data.autodressPremiumCounter;
  Play(worst, worst.event->fashionTips_WearableItems);
  return true;
}

bool SimulatedPlayer::BuyACity() {
  for (const CampaignItem* city : DataManager::loadedCampaignItems) {
    if (DataManager::IsCampaingUnlocked(*city)) continue;
    // Only the first locked city in the list is considered; a cheaper one further on doesn't tempt
    // her.
    if (city->unlockBuyCost > Data.currentDiamonds) return false;
    Data.currentDiamonds -= city->unlockBuyCost;
    forceUnlockedCities.push_back(city->ID);
    return true;
  }
  return false;
}

// She saves up for the most appealing box.
bool SimulatedPlayer::BuyABox() {
  const CaseShopSetting& shop = *DataManager::loadedCaseShopSetting;
  // The choice is kept across calls and days until that box is bought, even if her closet or
  // wishes change meanwhile.
  if (!wantedSlot_) {
    std::set<const WearableItem*> wished;
    for (const Show* show : OpenShows()) {
      const EventItem& event = *show->event;
      if (show->progress->highestStarsCount == 3) continue;
      wished.insert(event.fashionTips_WearableItems.begin(), event.fashionTips_WearableItems.end());
    }
    // Starting below zero lets a box with nothing new still be chosen, so a closet that has
    // everything doesn't leave the slot unset.
    float best = -1;
    for (std::size_t slot = 0; slot < shop.idBox.size(); ++slot) {
      if (!SellsForCoins(slot)) continue;
      const float appeal = Appeal(*DataManager::GetCaseItemByID(shop.idBox[slot]), shop.price[slot], wished);
      if (appeal <= best) continue;
      best = appeal;
      wantedSlot_ = slot;
    }
  }
  if (!CanAffordBox(*wantedSlot_)) return false;
  // The wish is cleared as the slot is handed over, so the next call chooses afresh.
  BuyBox(*std::exchange(wantedSlot_, std::nullopt));
  return true;
}

// Gems go on the collections only when no star is left to win.
bool SimulatedPlayer::BuyForACollection() {
  // Counts locked shows too: with 40 shows, gems are held back until she has all 120 stars.
  const bool starsLeft = GetTotalStars() < 3 * std::ssize(shows_);
  for (const Show* show : OpenShows()) {
    for (const WearableItem* tip : show->event->fashionTips_WearableItems) {
      Purchase purchase;
      if (std::ranges::count(show->city->collectionItems, tip) == 0 || Owns(*tip)) continue;
      // Tips that cost a video pass even while stars are left. Each tip gets a fresh purchase, so
      // one rejected here leaves no gems behind in the next.
      if (!AddIfAffordable(purchase, *tip) || (purchase.gems > 0 && starsLeft)) continue;
      Buy(purchase);
      return true;
    }
  }
  return false;
}

// Always succeeds, which makes it the last resort in PlayDay's chain: she repeats the open show
// that pays most for the stars her outfit earns.
bool SimulatedPlayer::Replay() {
  Show& best = *std::ranges::max(OpenShows(), {}, [](Show* show) { return ReplayCoins(*show->event, show->stars); });
  Play(best, best.outfit);
  return true;
}
