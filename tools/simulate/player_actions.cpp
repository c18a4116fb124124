/*
 * Carries out the simulated player's actions on the game's own shared records. Rewards go through
 * Receive, which hands boxes to Open, and Open hands the drawn item back to Receive. Actions
 * report to the daily tasks and pay for their time through Spend, which also moves the wall clock,
 * so the game's timers run down as the player acts. The constructor resets the shared records, so
 * one player must be done before the next is built.
 */
#include "engine/core/files.h"
#include "platform/wall_clock.h"
#include "rules/after_data_loaded.h"
#include "rules/box_draw.h"
#include "rules/event_rewards.h"
#include "rules/rating_system.h"
#include "rules/tasks.h"
#include "simulate/simulated_player.h"
#include "simulate/stylist.h"
#include "util/json_fields.h"

using namespace PlayerManager;
using enum DailyRewardType;

namespace {

constexpr int kNewShowSeconds = 75, kReplaySeconds = 45, kBoxSeconds = 15, kVideoSeconds = 30, kClaimSeconds = 5;
// What the tutorial takes beyond its two shows and two boxes.
constexpr int kTutorialSeconds = 90;
// The fixed pay for a show played before the tutorial is marked as finished.
constexpr int kTutorialCoins = 100, kTutorialGems = 10;
constexpr std::int64_t kTutorialGiftIDs[] = {63729041015088, 63724371946341};
constexpr std::size_t kStarterSlot = 6;

}  // namespace

SimulatedPlayer::SimulatedPlayer(const Habits& habits) : habits_(habits) {
  // The records are emptied before the starting closet goes in, and only then prepared, so nothing
  // of an earlier career is left.
  Data = {};
  gameProgress = {};
  Inventory() = {};
  for (const WearableItem* item : StartingCloset()) Inventory().AddItem(*item);
  PrepareLoadedRecords();
  GenerateNewDailyRewards_ResetStore();
  // Shows keep the addresses of events and of their save entries, so both must stay in place as
  // long as the player lives.
  for (const CampaignItem* city : DataManager::loadedCampaignItems)
    for (const EventItem& event : city->events) shows_.push_back({city, &event, &GetEventSaveItem(city->ID, event.ID)});
}

void SimulatedPlayer::Spend(int seconds) {
  // There is no floor at zero: an action begun in time is finished even if it overruns the
  // sitting.
  secondsLeft_ -= seconds;
  WallClock::Skip(seconds * 1000);
}

void SimulatedPlayer::WatchVideo() {
  // The count is not checked here; callers must know that a video is left.
  --videosLeft_;
  Spend(kVideoSeconds);
  ProcessDailyTask_Add(WATCH_X_REWARDED_ADS, 1);
}

void SimulatedPlayer::Receive(const EventRewards& rewards, bool countsForTasks) {
  Data.currentMoney += rewards.money;
  Data.currentDiamonds += rewards.diamonds;
  // Counts gems received and is not lowered by spending, unlike the balance above it.
  gemsEarned_ += rewards.diamonds;
  if (countsForTasks) {
    ProcessDailyTask_Add(COLLECT_X_COINS, rewards.money);
    ProcessDailyTask_Add(COLLECT_X_GEMS, rewards.diamonds);
  }
  for (const WearableItem* item : rewards.wearableItems) Receive(*item);
  for (const WearableItemCase* box : rewards.lootboxItems) Open(*box);
}

// A second copy is sold at once.
void SimulatedPlayer::Receive(const WearableItem& item) {
  // A duplicate pays its price straight into the balance, outside the coin tasks, and one that is
  // not for sale pays nothing. It costs claiming time but leaves closetChanged_ alone, since the
  // choice of clothes is the same.
  if (Inventory().wearablesCombined.contains(item.ID)) {
    if (!item.notForSale) Data.currentMoney += item.price;
    return Spend(kClaimSeconds);
  }
  Inventory().AddItem(item);
  closetChanged_ = true;
}

void SimulatedPlayer::Open(const WearableItemCase& box) {
  const WearableItem& drawn = *BoxDraw::Draw(box).reward;
  ProcessBoxOpened(box, drawn);
  Receive(drawn);
  Spend(kBoxSeconds);
}

void SimulatedPlayer::Play(Show& show, const ItemList& outfit) {
  const EventItem& event = *show.event;
  // StarsFor leaves its details in RatingSystem::currentRating, which is copied below, so no other
  // outfit may be rated in between. The old best is read before the next line raises it.
  const int stars = StarsFor(event, outfit), before = show.progress->highestStarsCount;
  show.progress->highestStarsCount = std::max(stars, before);

  const EventRating rating = *RatingSystem::currentRating;
  for (const WearableItem* item : outfit) {
    ProcessDailyTask(LIVE_SUBMIT_OUTFIT_WITH_X_TYPE, *item);
    ProcessDailyTask(LIVE_SUBMIT_X_TYPE_WITH_Y_COLOR, *item);
  }
  ProcessDailyTask(LIVE_GET_AT_LEAST_X_RATING_FROM_ATTRIB, event.keyAttribute1, rating.key1scoreNormalized10());
  ProcessDailyTask(LIVE_GET_AT_LEAST_X_RATING_FROM_ATTRIB, event.keyAttribute2, rating.key2scoreNormalized10());
  ProcessDailyTask(LIVE_GET_AT_LEAST_X_RATING_FROM_ATTRIB, event.keyAttribute3, rating.key3scoreNormalized10());
  ProcessDailyTask(LIVE_GET_X_STARS_FROM_Y_EVENT, fmt::format("{}!{}!{}", stars, show.city->ID, event.ID));
  // Only stars above the old best count: 3 after a best of 2 adds 1, and 2 after a best of 3 adds
  // 0.
  ProcessDailyTask_Add(COLLECT_X_STARS, std::max(stars - before, 0));

  // The flag is set in the tutorial too, so a show played there is no longer a first time
  // afterwards.
  const bool first = !std::exchange(show.progress->zeroStarsRewardReceived, true);
  Receive(Data.tutorialFinished ? RewardFor(event, stars, before, first) : EventRewards{kTutorialCoins, kTutorialGems});
  Spend(stars > before ? kNewShowSeconds : kReplaySeconds);
}

void SimulatedPlayer::Buy(const Purchase& purchase) {
  Data.currentDiamonds -= purchase.gems;
  for (int i = 0; i < purchase.videos; ++i) WatchVideo();
  for (const WearableItem* tip : purchase.tips) Receive(*tip);
}

void SimulatedPlayer::BuyBox(std::size_t slot) {
  // Gems pay for a slot priced in gems and coins for any other. The caller must have made sure
  // that the balance covers the price.
  const CaseShopSetting& shop = *DataManager::loadedCaseShopSetting;
  (shop.priceType[slot] == shop.kPaidInGems ? Data.currentDiamonds : Data.currentMoney) -= shop.price[slot];
  Open(*DataManager::GetCaseItemByID(shop.idBox[slot]));
}

bool SimulatedPlayer::TakeFreeCoins() {
  if (videosLeft_ == 0 || GetFreeCoinsRemainingMillis() > 0) return false;
  WatchVideo();
  // The wait starts after the video, whose 30 seconds have already moved the clock.
  Data.popupShopFreeCoinsStartTimer = TimeUtils::CurrentTimeMillis();
  Receive({.money = kFreeCoins}, false);
  ProcessDailyTask_Add(LIVE_CLAIM_FREE_COINS, 1);
  return true;
}

bool SimulatedPlayer::TakeFreeGems() {
  if (videosLeft_ == 0 || GetFreeGemsRemainingMillis() > 0) return false;
  WatchVideo();
  Data.popupShopFreeGemsStartTimer = TimeUtils::CurrentTimeMillis();
  Receive({.diamonds = kFreeGems}, false);
  ProcessDailyTask_Add(LIVE_CLAIM_FREE_GEMS, 1);
  return true;
}

// The later slots hold the better ones.
bool SimulatedPlayer::TakeBonusBox() {
  const CaseShopSetting& shop = *DataManager::loadedCaseShopSetting;
  const std::vector<std::int64_t> waits = GetFreeBoxRemainingMillis();
  // Testing before the decrement lets the unsigned index go from the last slot down to 0 without
  // wrapping. One call opens one box at most, so the waits read above stay valid.
  for (std::size_t slot = shop.idBox.size(); videosLeft_ > 0 && slot-- > 0;) {
    if (shop.priceType[slot] != shop.kPaidByAd || shop.levelUnlock[slot] > GetTotalStars() || waits[slot] > 0) continue;
    WatchVideo();
    shopFreeBoxStartTimerMultiple_Cache[slot] = TimeUtils::CurrentTimeMillis();
    Open(*DataManager::GetCaseItemByID(shop.idBox[slot]));
    ProcessDailyTask_Add(LIVE_OPEN_BONUS_BOX, 1);
    return true;
  }
  return false;
}

// The second show is left to the ordinary choices, since it pays as any other.
void SimulatedPlayer::PlayTutorial() {
  // The tutorial flag is still 0 here, so this show pays the fixed coins and gems.
  Play(shows_[0], BestOutfit(*shows_[0].event, StartingCloset()));
  Data.currentMoney -= DataManager::loadedCaseShopSetting->price[kStarterSlot];
  // The two gifts are fixed, so no box is drawn; the time of both boxes is added by hand, 90 + 2 *
  // 15 = 120 seconds.
  for (const std::int64_t id : kTutorialGiftIDs) Receive(*DataManager::FindWearable(id));
  Spend(kTutorialSeconds + 2 * kBoxSeconds);
  // Set last, because Play chooses the pay by this flag.
  Data.tutorialFinished = 1;
}

// The first reward comes a day after the first start.
void SimulatedPlayer::ClaimCalendar(int day) {
  // Three weekly files repeat: day 10 reads entry 2 of week_2, and day 22 is back at entry 0 of
  // week_1. The day must be at least 1, or the index would be negative.
  const auto file = ContentFolder() / fmt::format("data/calendar/week_{}.json", (day - 1) / 7 % 3 + 1);
  EventRewardsID reward;
  ReadJson(Json::parse(ReadFile(file).value()).at((day - 1) % 7), reward);
  EventRewards rewards{reward.money, reward.diamonds};
  for (const std::int64_t id : reward.lootboxItemsID) rewards.lootboxItems.push_back(DataManager::GetCaseItemByID(id));
  for (const std::int64_t id : reward.wearableItemsID) rewards.wearableItems.push_back(DataManager::FindWearable(id));
  Receive(rewards, false);
  Spend(kClaimSeconds);
}

void SimulatedPlayer::RenewTasks() {
  if (GetStoreResetRemainingMillis() <= 0) GenerateNewDailyRewards_ResetStore();
  if (GetDailyTaskRemainingMillis() <= 0) GenerateNewDailyRewards();
  if (GetDailyTaskSingleRemainingMillis() <= 0) GenerateNewDailySingleReward();
}

void SimulatedPlayer::ClaimEverythingEarned() {
  const auto claim = [&](const EventRewards& rewards, bool countsForTasks) {
    Receive(rewards, countsForTasks);
    Spend(kClaimSeconds);
  };
  // The task at index 3 pays three points and the others one, told apart by address. Setting
  // `claimed` while testing it makes each task pay once, and an unfinished task is left untouched.
  for (DailyReward& task : dailyRewardsCache)
    if (task.IsComplete() && !std::exchange(task.claimed, 1))
      Data.rewardPoints += &task == &dailyRewardsCache[3] ? 3 : 1;
  // Coins and gems from a task do not advance the collecting tasks, while those from offers and
  // collections below do.
  for (DailyReward& task : basicRewardsCache)
    if (task.IsComplete() && !std::exchange(task.claimed, 1)) claim({task.coinsReward, task.gemsReward}, false);

  // Offers come after the daily tasks, so points just earned already count here.
  RewardShopInstance& offer = rewardShopInstanceTemp;
  for (std::size_t i = 0; i < offer.rewards.size(); ++i) {
    if (offer.purchasedState[i] || offer.rewardPrice[i] > Data.rewardPoints) continue;
    offer.purchasedState[i] = true;
    claim(offer.rewards[i], true);
  }
  for (const CampaignItem* city : DataManager::loadedCampaignItems) {
    CollectionSaveEntry& collection = DataManager::Current(collectionsSave, *city);
    // A full collection is not enough; its city must be unlocked as well.
    const bool complete =
        collection.IDs.size() == city->collectionItems.size() && DataManager::IsCampaingUnlocked(*city);
    if (complete && !std::exchange(collection.claimed, true)) claim(city->collectionRewards, true);
  }
}
