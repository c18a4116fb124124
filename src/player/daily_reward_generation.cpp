/*
 * Makes new daily tasks, either fixed ones for a new player or random ones. GenerateRandom picks a
 * maker by slot and hands it one roll, which chooses the kind of task; further draws inside the
 * maker fill specialData. The upper bound of Random::Range is exclusive. The makers draw on the
 * catalogue and on what the player has unlocked, so both must be loaded first.
 */
#include <ranges>

#include "data/color_utils.h"
#include "data/data_manager.h"
#include "engine/core/log.h"
#include "player/daily_reward.h"
#include "player/unlocks.h"

namespace {

using enum DailyRewardType;
using NumbersUtils::GetRandomItemFromList;

// A slot's roll takes 99 values, so that its three kinds of task are equally likely.
constexpr int kRolls = 99;
// Rolls 0 to 32, 33 to 65 and 66 to 98 divide to 0, 1 and 2. A roll of 99 would give 3, past the
// end of the array in FreebieTask.
constexpr int kThird = kRolls / 3;

// The start time comes from the member's default, which is the moment of creation.
DailyReward Live(DailyRewardType type, std::string specialData = "", int limit = 1) {
  return {.rewardType = type, .taskCompletionLimit = limit, .specialData = std::move(specialData)};
}

// The kind is the position in the variant, which must stay head, body, aesthetics for
// SpecialSubType to read it back.
std::string SubTypeText(WearableSubType subType) {
  return fmt::format("{}!{}", subType.index(), std::visit([](auto value) { return static_cast<int>(value); }, subType));
}

template <class Enum>
WearableSubType AnySubType() {
  return static_cast<Enum>(Random::Range(0, static_cast<int>(EnumeratorNames(Enum{}).size())));
}

WearableSubType AnyWearableSubType() {
  // Here 100 values are drawn, so 99 gives kind 3, which falls to aesthetics as well: 34 chances
  // in 100 against 33 for the others. A rejected sub-type is drawn again within the same kind,
  // which keeps these shares.
  const int kind = Random::Range(0, 100) / kThird;
  for (;;) {
    const WearableSubType subType = kind == 0   ? AnySubType<WearableHeadType>()
                                    : kind == 1 ? AnySubType<WearableBodyType>()
                                                : AnySubType<WearableAestheticsType>();
    // No category of the dressing screen offers the first two, and a skin is a tint, never among the worn items.
    if (subType != WearableSubType(WearableHeadType::EYES) && subType != WearableSubType(WearableBodyType::SKIN) &&
        subType != WearableSubType(WearableAestheticsType::SKIN)) {
      return subType;
    }
  }
}

std::int64_t AnyUnlockedBoxID() { return GetRandomItemFromList(DataManager::GetAllUnlockedCaseItemsID()); }

ItemList DropsOf(std::int64_t boxID) {
  const WearableItemCase* box = DataManager::GetCaseItemByID(boxID);
  return box ? DataManager::GetBoxPool(*box) : ItemList{};
}

DailyReward FreebieTask(int roll) {
  return Live(std::array{LIVE_CLAIM_FREE_COINS, LIVE_CLAIM_FREE_GEMS, LIVE_OPEN_BONUS_BOX}[roll / kThird]);
}

DailyReward WardrobeTask(int roll) {
  if (roll < kThird) {
    // The sub-type is taken from an actual drop of an unlocked box, so the task asks for something
    // that a box can give.
    const WearableItem* drop = GetRandomItemFromList(DropsOf(AnyUnlockedBoxID()));
    return Live(LIVE_GET_X_TYPE_FROM_BOX, SubTypeText(drop->SubType().value()));
  }
  if (roll < 2 * kThird) return Live(LIVE_SUBMIT_OUTFIT_WITH_X_TYPE, SubTypeText(AnyWearableSubType()));
  using enum WearableBodyType;
  const WearableBodyType garment = GetRandomItemFromList(std::array{TOP, BOTTOM, DRESS, SHOES});
  // The last two colours, pink and mixed, are never asked for.
  const int color = Random::Range(0, static_cast<int>(ColorUtils::colors.size()) - 2);
  // A sub-type takes two parts, so the colour is part 2 of specialData.
  return Live(LIVE_SUBMIT_X_TYPE_WITH_Y_COLOR, fmt::format("{}!{}", SubTypeText(garment), color));
}

std::string FurthestUnlockedEvent() {
  // Walking backwards finds the last unlocked event of the last unlocked city. A city without an
  // unlocked event is passed over for the one before it, and the text is empty when there is none
  // at all.
  for (const CampaignItem* city : DataManager::loadedCampaignItems | std::views::reverse) {
    if (!DataManager::IsCampaingUnlocked(*city)) continue;
    for (const EventItem& event : city->events | std::views::reverse) {
      if (DataManager::IsEventUnlocked(event, *city)) return fmt::format("{}!{}", city->ID, event.ID);
    }
  }
  return "";
}

DailyReward ChallengeTask(int roll) {
  // The score asked for is 9, and the attribute is a number from 1 to 7.
  if (roll < kThird) return Live(LIVE_GET_AT_LEAST_X_RATING_FROM_ATTRIB, fmt::format("9!{}", Random::Range(1, 8)));
  if (roll < 2 * kThird) return Live(LIVE_GET_X_STARS_FROM_Y_EVENT, "3!" + FurthestUnlockedEvent());
  // The only daily task with a limit other than 1: three boxes must be opened.
  return Live(LIVE_OPEN_X_NAME_BOX, std::to_string(AnyUnlockedBoxID()), 3);
}

DailyReward SingleTask(int roll) {
  const std::int64_t boxID = AnyUnlockedBoxID();
  const ItemList drops = DropsOf(boxID);
  // Logged before the draw below, which fails on an empty list.
  Log::Debug("DailyRewardType.LIVE_GET_X_TYPE_FROM_BOX!LIVE_GET_X_RARITY_FROM_Y_BOX : {}",
             drops.empty() ? "True" : "False");
  // This slot has two kinds, not three: 50 of the 99 rolls ask for the drawn wearable itself and
  // 49 for its rarity. Both store the same IDs.
  return Live(roll < 50 ? LIVE_GET_X_ITEM_FROM_Y_BOX : LIVE_GET_X_RARITY_FROM_Y_BOX,
              fmt::format("{}!{}", boxID, GetRandomItemFromList(drops)->ID));
}

}  // namespace

DailyReward DailyReward::GenerateFirst(int rewardMenuPos) {
  switch (rewardMenuPos) {
    case 1:
      return Live(LIVE_CLAIM_FREE_COINS);
    case 2:
      return Live(LIVE_SUBMIT_OUTFIT_WITH_X_TYPE, SubTypeText(WearableHeadType::GLASSES));
    case 3:
      return Live(LIVE_GET_X_STARS_FROM_Y_EVENT, "3!63722650150700!63723419504045");
    case 4:  // The tutorial's reward box.
      return Live(LIVE_GET_X_RARITY_FROM_Y_BOX, "63746052212179!63724371653872");
    default:
      return {};
  }
}

DailyReward DailyReward::GenerateRandom(int rewardMenuPos) {
  constexpr std::array kBySlot{FreebieTask, WardrobeTask, ChallengeTask, SingleTask};
  const int roll = Random::Range(0, kRolls);
  // Slots count from 1, hence the subtraction. A slot outside 1 to 4 gets a default task, as in
  // GenerateFirst.
  return rewardMenuPos >= 1 && rewardMenuPos <= std::ssize(kBySlot) ? kBySlot[rewardMenuPos - 1](roll) : DailyReward{};
}
