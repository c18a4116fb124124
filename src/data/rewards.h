// Reward bundles and prices.
#pragma once

#include <cstdint>
#include <vector>

#include "data/items.h"
#include "engine/core/json_fwd.h"

// Its lists never hold null.
struct EventRewards {
  int money = 0;     // Coins.
  int diamonds = 0;  // Gems.
  std::vector<const WearableItemCase*> lootboxItems;
  ItemList wearableItems;
};

// A bundle that names its items by ID, as the login calendar keeps them.
struct EventRewardsID {
  int money = 0;
  int diamonds = 0;
  std::vector<std::int64_t> lootboxItemsID;
  std::vector<std::int64_t> wearableItemsID;
};

Json ToJson(const EventRewardsID& rewards);
void ReadJson(const Json& json, EventRewardsID& rewards);

struct PriceEntry {
  float price = 0;
  PriceCurrencyType currency = PriceCurrencyType::COINS;
};
