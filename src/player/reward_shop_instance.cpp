/*
 * Draws the reward shop's offer from the settings and turns it into two texts and back. The price,
 * the reward and the taken flag at one position belong together, so whatever changes one list must
 * keep the others in step. Restore reads the items first and the flags second, because the number
 * of rewards decides how many flags are kept.
 */
#include "player/reward_shop_instance.h"

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "util/delimited_text.h"

namespace {

using DelimitedText::Parse;
using DelimitedText::Split;

// Takes a pointer, an optional or a bool, and hands it back if it holds something.
template <class T>
T Need(T value, const std::string& entry) {
  if (!value) throw std::invalid_argument(fmt::format("\"{}\" is damaged or names an item that is gone", entry));
  return value;
}

std::string FirstID(const auto& items) { return items.empty() ? "" : std::to_string(items.front()->ID); }

}  // namespace

void RewardShopInstance::CreateNewInstance() {
  *this = {};
  const auto& setting = DataManager::loadedRewardShopSetting;
  for (std::size_t level = 0; setting && level < setting->pointsPerLevel.size(); ++level) {
    const std::vector<EventRewards>& choices = setting->rewardPerLevel[level].rewards;
    // A skipped level leaves no gap: points of 100, -1 and 300 give two positions, priced 100 and
    // 300.
    if (setting->pointsPerLevel[level] < 0 || choices.empty()) continue;
    purchasedState.push_back(false);
    rewardPrice.push_back(setting->pointsPerLevel[level]);
    rewards.push_back(NumbersUtils::GetRandomItemFromList(choices));
  }
  Log::Debug("GenerateNewRewardShopInstance: {}", rewards.size());
}

void RewardShopInstance::ImportPurchaseState(std::string_view text) {
  if (text.empty()) return;
  purchasedState.clear();
  for (const std::string& part : Split(text, '|')) purchasedState.push_back(part == "1");
}

std::string RewardShopInstance::ExportPurchaseState() const {
  return DelimitedText::Join(purchasedState, '|', [](bool taken) { return taken ? "1" : "0"; });
}

void RewardShopInstance::ImportRewardItems(std::string_view text) {
  if (text.empty()) return;
  std::vector<int> prices;
  std::vector<EventRewards> bundles;
  // "120;0;5;;42" is a price of 120, no coins, 5 gems, no box and wearable 42. The lists are built
  // aside and moved in after the last entry, so an exception leaves the offer as it was.
  for (const std::string& entry : Split(text, '|')) {
    const std::vector<std::string> parts = Split(entry, ';');
    Need(parts.size() >= 5, entry);
    const auto number = [&](int part) { return *Need(Parse<int>(parts[part]), entry); };
    const auto id = [&](int part) { return *Need(Parse<std::int64_t>(parts[part]), entry); };
    prices.push_back(number(0));
    EventRewards& bundle = bundles.emplace_back(EventRewards{number(1), number(2)});
    if (!parts[3].empty()) bundle.lootboxItems = {Need(DataManager::GetCaseItemByID(id(3)), entry)};
    if (!parts[4].empty()) bundle.wearableItems = {Need(DataManager::FindWearable(id(4)), entry)};
  }
  rewardPrice = std::move(prices);
  rewards = std::move(bundles);
}

std::string RewardShopInstance::ExportRewardItems() const {
  std::size_t position = 0;
  return DelimitedText::Join(rewards, '|', [&](const EventRewards& bundle) {
    // The text has room for one box and one wearable, so the first of each is written. The counter
    // pairs each reward with its price, and at() throws if a price is missing.
    return fmt::format("{};{};{};{};{}", rewardPrice.at(position++), bundle.money, bundle.diamonds,
                       FirstID(bundle.lootboxItems), FirstID(bundle.wearableItems));
  });
}

RewardShopInstance RewardShopInstance::Restore(std::string_view purchaseState, std::string_view rewardItems) {
  RewardShopInstance offer;
  try {
    offer.ImportRewardItems(rewardItems);
  } catch (const std::invalid_argument& error) {
    Log::Warning("The reward shop's offer is drawn anew: {}", error.what());
    offer.CreateNewInstance();
  }
  offer.ImportPurchaseState(purchaseState);
  // Flags beyond the last reward are dropped and missing ones become false: "1|0|1" for two
  // rewards leaves true and false.
  offer.purchasedState.resize(offer.rewards.size());
  return offer;
}
