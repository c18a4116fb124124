// The records that the tutorial, the first tasks and the avatar editor name in code.
#include "content/content_check.h"
#include "engine/text/unicode.h"

namespace {

using Body = WearableBodyType;
using Head = WearableHeadType;

constexpr std::int64_t kFirstCityID = 63722650150700, kFirstTaskEventID = 63723419504045;
constexpr std::int64_t kStarterBoxID = 63746052212179, kFirstTaskWearableID = 63724371653872;
constexpr std::int64_t kFirstGiftID = 63729041015088, kSecondGiftID = 63724371946341;
// Counted from zero, so this is the seventh slot and the shop needs at least seven.
constexpr std::size_t kStarterSlot = 6;
constexpr int kFirstShowCoins = 100;

void CheckAvatarParts(Problems& problems) {
  using namespace DataManager;
  const std::pair<const std::vector<std::int64_t>&, WearableSubType> lists[] = {
      {avatarEyesIDs, WearableAestheticsType::EYES},
      {avatarSkinsIDs, WearableAestheticsType::SKIN},
      {avatarHairIDs, Head::HAIR},
      {avatarEarringsIDs, Head::EARRINGS},
      {avatarMakeupIDs, Head::MAKE_UP},
      {avatarGlassesIDs, Head::GLASSES}};
  for (const auto& [ids, type] : lists) {
    for (const std::int64_t id : ids) {
      const WearableItem* part = FindWearable(id);
      // IDs below 10 stand for wearing nothing and need no record. For other IDs the null test
      // must come before Is.
      problems.Require(id < 10 || (part && part->Is(type)), fmt::format("avatar part {}", id),
                       "is missing or of another category");
    }
  }
}

// Looks for each garment among what a new player owns: the default items and the two gifts. Both
// the category and a piece of the name must match, so "heart ch" accepts "Black Heart Choker" only
// if it is a necklace. The pieces must be written in lower case, because the item's name is
// lowered before the search.
void CheckTutorialGarments(Problems& problems) {
  const std::pair<std::string, WearableSubType> garments[] = {
      {"blue lolita", Body::DRESS},   {"blue open", Body::SHOES},   {"peach", Head::MAKE_UP},
      {"emerald flowy", Body::DRESS}, {"suede clear", Body::SHOES}, {"heart ch", Head::NECKLACES}};
  for (const auto& garment : garments) {
    const auto fits = [&](const WearableItem* item) {
      const bool owned = item->default_item || item->ID == kFirstGiftID || item->ID == kSecondGiftID;
      return owned && item->Is(garment.second) && Unicode::ToLower(item->name).find(garment.first) != std::string::npos;
    };
    problems.Require(std::ranges::any_of(DataManager::GetAllLoadedHeadBodyAestheticsItems(), fits), "tutorial",
                     fmt::format("a new player owns nothing named \"{}\"", garment.first));
  }
}

void CheckStarterBox(Problems& problems) {
  const WearableItemCase* box = DataManager::loadedWearableCases.Find(kStarterBoxID);
  problems.Require(box && DataManager::GetItemByID(PoolOf(*box), kFirstTaskWearableID), "first tasks",
                   "the starter box must hold their wearable");

  const CaseShopSetting& shop = *DataManager::loadedCaseShopSetting;
  // The size test comes first so that slot 6 is read only if it exists. Without a coin price in
  // that slot the sum below would mean nothing, hence the early return.
  if (!problems.Require(shop.idBox.size() > kStarterSlot && shop.idBox[kStarterSlot] == kStarterBoxID &&
                            shop.levelUnlock[kStarterSlot] == 0 && shop.priceType[kStarterSlot] == shop.kPaidInCoins,
                        "tutorial", "slot 6 must sell the starter box for coins from the start"))
    return;
  const RewardShopSetting& points = *DataManager::loadedRewardShopSetting;
  const auto paysForTheBox = [&](const EventRewards& offer) {
    // With a box price of 250, an offer of 150 coins passes beside the 100 from the first show,
    // and 149 fails. An offer without coins fails whatever the price.
    return offer.money > 0 && kFirstShowCoins + offer.money >= shop.price[kStarterSlot];
  };
  // Every reward of the first level must pay for the box, as the player may end up with any of
  // them. all_of also accepts an empty list; CheckShops is what demands at least one reward per
  // level.
  problems.Require(!points.pointsPerLevel.empty() && points.pointsPerLevel[0] == 0 &&
                       std::ranges::all_of(points.rewardPerLevel[0].rewards, paysForTheBox),
                   "tutorial", "the first reward-points offer must be free and give enough coins for the starter box");
}

}  // namespace

void CheckFirstRun(Problems& problems) {
  // The first record in load order counts as the first city, so at least one city must be loaded
  // and reordering them can fail this check.
  const CampaignItem& city = *DataManager::loadedCampaignItems.front();
  problems.Require(city.ID == kFirstCityID && city.FindEvent(kFirstTaskEventID), "first tasks",
                   "their event must be in the first city");
  problems.Require(city.events.size() >= 2 && city.events[1].unlockedAtStars == 0, "tutorial",
                   "the second event must be open whatever the first show earned");
  CheckAvatarParts(problems);
  CheckTutorialGarments(problems);
  CheckStarterBox(problems);
}
