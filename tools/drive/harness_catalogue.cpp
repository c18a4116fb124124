/*
 * Writes the loaded game data out as one JSON object, built from the bottom up: small converters
 * each turn one record into an object, and a list helper runs them over whole lists. Cities hold
 * their events in full, and events their rewards. Items are written in full only in the top-level
 * list and appear elsewhere as IDs, so a reader joins the two by ID. The converters only read the
 * records.
 */
#include "data/data_manager.h"
#include "drive/harness.h"
#include "engine/core/json.h"

namespace {

template <class List, class Convert>
Json Each(const List& list, Convert convert) {
  // Starts as an array, so an empty list comes out as [] and not as null.
  Json json = Json::array();
  for (const auto& element : list) json.push_back(convert(element));
  return json;
}

template <class List>
Json IDs(const List& records) {
  // The lists hold pointers, and each must point to a record, as nothing here tests for null.
  return Each(records, [](const auto* record) { return record->ID; });
}

Json Point(Vec2 v) { return {{"x", v.x}, {"y", v.y}}; }

Json Layer(const ItemSprite& sprite) {
  // A list of pairs that each begin with a string becomes a JSON object, so these braces give
  // named fields and not nested arrays.
  return {{"spritePath", sprite.spritePath}, {"layer", sprite.layer}, {"parentOffset", Point(sprite.parentOffset)}};
}

Json Rewards(const EventRewards& rewards) {
  // Used for the four star results of an event, for a city's collection and for the shop's levels,
  // so a field added here shows up in all of them.
  return {{"money", rewards.money},
          {"diamonds", rewards.diamonds},
          {"lootboxItems", IDs(rewards.lootboxItems)},
          {"wearableItems", IDs(rewards.wearableItems)}};
}

Json Item(const WearableItem* item) {
  // The fields that all kinds of item share. What follows adds keys only for the kind at hand, so
  // a reader has to expect bodyType, headType and the rest to be absent on other items.
  Json json = {{"recordType", EnumName(item->Type())},
               {"ID", item->ID},
               {"name", item->name},
               {"sprites", Each(item->sprites, Layer)},
               {"rarity", EnumName(item->rarity)},
               {"price", item->price},
               {"colorID", item->colorID},
               {"default_item", item->default_item},
               {"notForSale", item->notForSale},
               {"ratingCategory", EnumName(item->ratingCategory)},
               {"originality", item->originality},
               {"elegant", item->elegant},
               {"simple", item->simple},
               {"fancy", item->fancy},
               {"casual", item->casual},
               {"cute", item->cute},
               {"cool", item->cool},
               {"special", item->special}};
  // The As functions give null for an item of another kind, so each test is also the type check.
  if (const WearableBody* body = item->AsBody()) json["bodyType"] = EnumName(body->bodyType);
  if (const WearableHead* head = item->AsHead()) {
    json.update({{"headType", EnumName(head->headType)},
                 {"maskHair", head->maskHair},
                 {"maskAngle", head->maskAngle},
                 {"maskDistance", head->maskDistance},
                 {"maskSpriteOffsetUnscaled", Point(head->maskSpriteOffsetUnscaled)}});
  }
  if (const WearableAesthetics* aesthetics = item->AsAesthetics()) {
    const Color32 color = aesthetics->color;
    json["aestheticsType"] = EnumName(aesthetics->aestheticsType);
    // Four plain numbers make an array, in the order red, green, blue, alpha; opaque red is [255,
    // 0, 0, 255].
    json["color"] = {color.r, color.g, color.b, color.a};
  }
  if (const WearableItemCase* box = item->AsCase()) {
    // IDs and not whole items: the contents of a box are looked up in the item list, which keeps
    // the output from repeating them for each box.
    json["caseItems"] = IDs(box->caseItems);
    json["probabilityPerRarity"] = box->probabilityPerRarity;
  }
  return json;
}

Json Show(const EventItem& event) {
  // Events are held by value in their city, which is why this converter takes a reference where
  // those for items and cities take pointers. The three-star rewards are written even when they
  // are empty, so every event has the same keys.
  return {{"ID", event.ID},
          {"level", event.level},
          {"unlockedAtStars", event.unlockedAtStars},
          {"eventName", event.eventName},
          {"eventDescription", event.eventDescription},
          {"keyAttribute1", EnumName(event.keyAttribute1)},
          {"keyAttribute2", EnumName(event.keyAttribute2)},
          {"keyAttribute3", EnumName(event.keyAttribute3)},
          {"star0rewards", Rewards(event.star0rewards)},
          {"star1rewards", Rewards(event.star1rewards)},
          {"star2rewards", Rewards(event.star2rewards)},
          {"star3rewards", Rewards(event.star3rewards)},
          {"recommendedType", EnumName(event.recommendedType)},
          {"recommendedRarity", EnumName(event.recommendedRarity)},
          {"recommendedColorEnabled", event.recommendedColorEnabled},
          {"recommendedColorID", event.recommendedColorID},
          {"recommendedKeywords", event.recommendedKeywords},
          {"fashionTips_WearableItems", IDs(event.fashionTips_WearableItems)},
          {"maxScoreSum", event.maxScoreSum}};
}

Json City(const CampaignItem* city) {
  return {{"ID", city->ID},
          {"name", city->name},
          {"campaignName", city->campaignName},
          {"unlockedAtStars", city->unlockedAtStars},
          {"unlockBuyCost", city->unlockBuyCost},
          {"events", Each(city->events, Show)},
          {"collectionItems", IDs(city->collectionItems)},
          {"collectionRewards", Rewards(city->collectionRewards)},
          {"spritePathRect", city->spritePathRect}};
}

Json Level(const RewardDoubleArray& level) { return {{"rewards", Each(level.rewards, Rewards)}}; }

}  // namespace

Json Harness::Catalogue() const {
  // Comes before the data is read, so the lists below are not asked for ahead of the start.
  RequireStarted();
  // A setting that was not loaded is replaced by a default one, so its keys are still there but
  // hold default values. Their presence does not prove that the shop was loaded.
  const CaseShopSetting shop = DataManager::loadedCaseShopSetting.value_or(CaseShopSetting{});
  const RewardShopSetting rewards = DataManager::loadedRewardShopSetting.value_or(RewardShopSetting{});
  // The converters are passed by name, which works while each name has a single overload; a second
  // one would leave the compiler unable to tell which is meant. This list takes in the boxes as
  // well, so IDs of boxes among the rewards can be looked up here too.
  return {{"items", Each(DataManager::GetAllLoadedHeadBodyAestheticsCaseItems(), Item)},
          {"cities", Each(DataManager::loadedCampaignItems, City)},
          {"caseShop",
           {{"levelUnlock", shop.levelUnlock}, {"priceType", shop.priceType}, {"price", shop.price}, {"idBox", shop.idBox}}},
          {"rewardShop", {{"pointsPerLevel", rewards.pointsPerLevel}, {"rewardPerLevel", Each(rewards.rewardPerLevel, Level)}}}};
}
