/*
 * Writes and reads a reward bundle under the same four keys, so a key renamed in one function must
 * be renamed in the other.
 */
#include "data/rewards.h"

#include "util/json_fields.h"

Json ToJson(const EventRewardsID& rewards) {
  return {{"money", rewards.money},
          {"diamonds", rewards.diamonds},
          {"lootboxItemsID", rewards.lootboxItemsID},
          {"wearableItemsID", rewards.wearableItemsID}};
}

void ReadJson(const Json& json, EventRewardsID& rewards) {
  ReadMember(json, "money", rewards.money);
  ReadMember(json, "diamonds", rewards.diamonds);
  ReadMember(json, "lootboxItemsID", rewards.lootboxItemsID);
  ReadMember(json, "wearableItemsID", rewards.wearableItemsID);
}
