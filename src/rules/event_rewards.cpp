/*
 * Adds up the reward bundles of the star levels that a show newly reached, or pays a small
 * consolation in coins. The bundles are merged by Add.
 */
#include "rules/event_rewards.h"

#include "engine/core/log.h"
#include "engine/core/saturate.h"

namespace {

// Coins and gems stop at the limit instead of overflowing; items are appended, duplicates
// included.
void Add(EventRewards& sum, const EventRewards& bundle) {
  sum.money = SaturatingAdd(sum.money, bundle.money);
  sum.diamonds = SaturatingAdd(sum.diamonds, bundle.diamonds);
  std::ranges::copy(bundle.lootboxItems, std::back_inserter(sum.lootboxItems));
  std::ranges::copy(bundle.wearableItems, std::back_inserter(sum.wearableItems));
}

}  // namespace

EventRewards RewardFor(const EventItem& event, int newStarCount, int previousStarCount, bool addZeroStarsReward) {
  constexpr int kMaxStars = 3;
  const std::array byStars{&event.star0rewards, &event.star1rewards, &event.star2rewards, &event.star3rewards};
  Log::Debug("GetCurrentEventReward :: New stars:{} Old Stars: {}", newStarCount, previousStarCount);
  EventRewards reward;
  if (addZeroStarsReward) Add(reward, event.star0rewards);
  if (newStarCount <= previousStarCount) {
    // This sets the coins rather than adding to them, so the other contents of a zero-star bundle
    // stay while its coins are replaced. The division drops the remainder: 255 coins pay 25. A
    // count outside 0 to 3 pays no coins here.
    if (newStarCount >= 0 && newStarCount <= kMaxStars) reward.money = byStars[newStarCount]->money / 10;
    return reward;
  }
  // Going from 1 star to 3 pays levels 3 and 2. The lower bound of 0 keeps the zero-star bundle
  // out of the loop, so it is paid through the flag alone, even if the previous count is negative.
  for (int stars = std::min(newStarCount, kMaxStars); stars > std::max(previousStarCount, 0); --stars) {
    Log::Debug("GetCurrentEventReward :: Rewards for stars: {}", stars);
    Add(reward, *byStars[stars]);
    Log::Debug("GetCurrentEventReward :: retVal.wearableItems{}", reward.wearableItems.size());
    Log::Debug("GetCurrentEventReward :: retVal.lootboxItems{}", reward.lootboxItems.size());
  }
  return reward;
}
