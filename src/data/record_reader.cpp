/*
 * Fills content records from JSON member by member and treats flaws in two ways. A broken rule,
 * such as a missing ID or an unknown colour, throws and leaves the record half filled, so the
 * caller must discard it. A reference to an item that does not exist goes to complain_, and the
 * rest of the record stays usable. References are resolved against the catalogue at once, so
 * wearables have to be loaded before loot boxes, and both before cities and shops.
 */
#include "data/record_reader.h"

#include "data/color_utils.h"
#include "data/data_manager.h"
#include "util/json_fields.h"

// Stands in the namespace of ItemSprite, where argument-dependent lookup can find it. Inside the
// unnamed namespace below, it could not.
static void ReadJson(const Json& json, ItemSprite& sprite) {
  ReadMember(json, "spritePath", sprite.spritePath);
  ReadMember(json, "layer", sprite.layer);
  ReadMember(json, "parentOffset", sprite.parentOffset);
}

namespace {

// Saves hold IDs, so a record may not leave its own to the default.
std::int64_t ReadID(const Json& json) {
  std::int64_t id = 0;
  ReadMember(json, "ID", id);
  // A missing member leaves the 0 from above, so 0 can never be a record's ID. Lists of IDs rely
  // on this and use 0 for an empty place.
  RequireJson(id != 0, "ID: missing");
  return id;
}

bool IsColorID(int id) { return id >= 0 && id < std::ssize(ColorUtils::colors); }

const Json& ListMember(const Json& object, const char* name) {
  // Static because the function returns a reference, which has to outlive the call. An absent list
  // therefore reads as an empty one, while a member of another type throws.
  static const Json kEmpty = Json::array();
  const Json* list = FindMember(object, name);
  RequireJson(!list || list->is_array(), std::string(name) + ": not a list");
  return list ? *list : kEmpty;
}

// Goes straight to the map, as GetCaseItemByID would log a miss that the readers already report.
const WearableItemCase* FindBox(std::int64_t id) { return DataManager::loadedWearableCases.Find(id); }

void ReadWearable(const Json& json, WearableItem& item) {
  item.ID = ReadID(json);
  ReadMember(json, "name", item.name);
  ReadMember(json, "sprites", item.sprites);
  ReadMember(json, "rarity", item.rarity);
  ReadMember(json, "price", item.price);
  ReadMember(json, "colorID", item.colorID);
  ReadMember(json, "default_item", item.default_item);
  ReadMember(json, "notForSale", item.notForSale);
  ReadMember(json, "ratingCategory", item.ratingCategory);
  ReadMember(json, "originality", item.originality);
  ReadMember(json, "elegant", item.elegant);
  ReadMember(json, "simple", item.simple);
  ReadMember(json, "fancy", item.fancy);
  ReadMember(json, "casual", item.casual);
  ReadMember(json, "cute", item.cute);
  ReadMember(json, "cool", item.cool);
  ReadMember(json, "special", item.special);
  // Also covers a record that names no colour, since the default index has to exist too.
  RequireJson(IsColorID(item.colorID), "colorID: no such colour");
}

}  // namespace

// The return type is deduced, so this definition must stay above the functions that call it.
template <class Find>
auto RecordReader::ReadItems(const Json& object, const char* member, Find find) const {
  std::vector<std::int64_t> ids;
  ReadMember(object, member, ids);
  // The element type follows from the lookup: FindWearable gives an ItemList, FindBox a list of
  // loot boxes.
  std::vector<decltype(find(0))> items;
  for (const std::int64_t id : ids) {
    if (const auto* item = find(id)) {
      items.push_back(item);
    } else if (id != 0) {
      // Unknown IDs are dropped rather than kept as null, which keeps the lists free of null. With
      // only 7 known, the IDs 7, 0, 9 give one item and one complaint, about 9. Positions in the
      // result may thus differ from those in the JSON.
      complain_(fmt::format("{}: nothing of that kind has the ID {}", member, id));
    }
  }
  return items;
}

void RecordReader::Read(const Json& json, WearableBody& item) const {
  ReadWearable(json, item);
  ReadMember(json, "bodyType", item.bodyType);
}

void RecordReader::Read(const Json& json, WearableHead& item) const {
  ReadWearable(json, item);
  ReadMember(json, "headType", item.headType);
  ReadMember(json, "maskHair", item.maskHair);
  ReadMember(json, "maskAngle", item.maskAngle);
  ReadMember(json, "maskDistance", item.maskDistance);
  ReadMember(json, "maskSpriteOffsetUnscaled", item.maskSpriteOffsetUnscaled);
}

void RecordReader::Read(const Json& json, WearableAesthetics& item) const {
  ReadWearable(json, item);
  ReadMember(json, "aestheticsType", item.aestheticsType);
  ReadMember(json, "color", item.color);
}

void RecordReader::Read(const Json& json, WearableItemCase& box) const {
  ReadWearable(json, box);
  // Only wearables are looked up, so a box cannot contain another box.
  box.caseItems = ReadItems(json, "caseItems", DataManager::FindWearable);
  ReadMember(json, "probabilityPerRarity", box.probabilityPerRarity);
}

void RecordReader::Read(const Json& json, CampaignItem& city) const {
  city.ID = ReadID(json);
  ReadMember(json, "name", city.name);
  ReadMember(json, "campaignName", city.campaignName);
  ReadMember(json, "unlockedAtStars", city.unlockedAtStars);
  ReadMember(json, "unlockBuyCost", city.unlockBuyCost);
  ReadMember(json, "spritePathRect", city.spritePathRect);
  city.collectionItems = ReadItems(json, "collectionItems", DataManager::FindWearable);
  city.collectionRewards = ReadRewards(FindMember(json, "collectionRewards"));
  for (const Json& event : ListMember(json, "events")) {
    try {
      city.events.push_back(ReadEvent(event));
    } catch (const std::invalid_argument& error) {
      // Adds the event's position, counted from 1: after two good events the message says "event
      // 3". Throwing again rejects the whole city, not just the event.
      throw std::invalid_argument(fmt::format("event {}: {}", city.events.size() + 1, error.what()));
    }
  }
}

void RecordReader::Read(const Json& json, CaseShopSetting& shop) const {
  ReadMember(json, "name", shop.name);
  ReadMember(json, "levelUnlock", shop.levelUnlock);
  ReadMember(json, "priceType", shop.priceType);
  ReadMember(json, "price", shop.price);
  ReadMember(json, "idBox", shop.idBox);
  const std::size_t slots = shop.idBox.size();
  // Must come before any use by slot, because the four lists share one index.
  RequireJson(shop.levelUnlock.size() == slots && shop.priceType.size() == slots && shop.price.size() == slots,
              "levelUnlock, priceType, price and idBox differ in length");
  for (std::int64_t& id : shop.idBox) {
    // The slot is emptied, not erased, since erasing would shift idBox against the other three
    // lists. The exchange sets the 0 and still hands the old ID to the message.
    if (id != 0 && !FindBox(id)) complain_(fmt::format("idBox: no loot box has the ID {}", std::exchange(id, 0)));
  }
}

void RecordReader::Read(const Json& json, RewardShopSetting& shop) const {
  ReadMember(json, "name", shop.name);
  ReadMember(json, "pointsPerLevel", shop.pointsPerLevel);
  // The default holds one level without rewards, to match the single default entry of
  // pointsPerLevel. Were it kept, two levels from the JSON would become three and fail the length
  // check below.
  if (FindMember(json, "rewardPerLevel")) shop.rewardPerLevel.clear();
  for (const Json& level : ListMember(json, "rewardPerLevel")) {
    // The reference stays valid because the outer list grows again only in the next round.
    std::vector<EventRewards>& rewards = shop.rewardPerLevel.emplace_back().rewards;
    for (const Json& bundle : ListMember(level, "rewards")) rewards.push_back(ReadRewards(&bundle));
  }
  RequireJson(shop.pointsPerLevel.size() == shop.rewardPerLevel.size(),
              "pointsPerLevel and rewardPerLevel differ in length");
}

EventItem RecordReader::ReadEvent(const Json& json) const {
  EventItem event;
  event.ID = ReadID(json);
  ReadMember(json, "level", event.level);
  ReadMember(json, "unlockedAtStars", event.unlockedAtStars);
  ReadMember(json, "eventName", event.eventName);
  ReadMember(json, "eventDescription", event.eventDescription);
  ReadMember(json, "keyAttribute1", event.keyAttribute1);
  ReadMember(json, "keyAttribute2", event.keyAttribute2);
  ReadMember(json, "keyAttribute3", event.keyAttribute3);
  event.star0rewards = ReadRewards(FindMember(json, "star0rewards"));
  event.star1rewards = ReadRewards(FindMember(json, "star1rewards"));
  event.star2rewards = ReadRewards(FindMember(json, "star2rewards"));
  event.star3rewards = ReadRewards(FindMember(json, "star3rewards"));
  ReadMember(json, "recommendedType", event.recommendedType);
  ReadMember(json, "recommendedRarity", event.recommendedRarity);
  ReadMember(json, "recommendedColorEnabled", event.recommendedColorEnabled);
  ReadMember(json, "recommendedColorID", event.recommendedColorID);
  ReadMember(json, "recommendedKeywords", event.recommendedKeywords);
  event.fashionTips_WearableItems = ReadItems(json, "fashionTips_WearableItems", DataManager::FindWearable);
  ReadMember(json, "maxScoreSum", event.maxScoreSum);
  RequireJson(event.maxScoreSum > 0, "maxScoreSum: must be above 0");
  // A colour that is switched off may hold any number; only one in use must be a valid index.
  RequireJson(!event.recommendedColorEnabled || IsColorID(event.recommendedColorID),
              "recommendedColorID: no such colour");
  return event;
}

EventRewards RecordReader::ReadRewards(const Json* json) const {
  EventRewards rewards;
  // Null stands for an absent member, so an event without a bundle for some star count gives
  // nothing for it.
  if (!json) return rewards;
  ReadMember(*json, "money", rewards.money);
  ReadMember(*json, "diamonds", rewards.diamonds);
  rewards.lootboxItems = ReadItems(*json, "lootboxItems", FindBox);
  rewards.wearableItems = ReadItems(*json, "wearableItems", DataManager::FindWearable);
  return rewards;
}
