/*
 * Turns the saved records into JSON and fills records from it. The cloud record goes through the
 * shared field list in both directions, while the other records name their members by hand, so a
 * name changed in a writer must change in its reader too. The three closet versions share
 * ReadCloset and then read the members of their own. Inventory and Inventory2 are only read here,
 * while Inventory3 is also written.
 */
#include "player/record_json.h"

#include "player/game_progress.h"
#include "player/old_inventories.h"
#include "player/player_fields.h"
#include "util/delimited_text.h"
#include "util/json_fields.h"

// Goes through a plain int, because FieldWriter puts the unmasked number into the JSON.
static void ReadJson(const Json& json, MaskedInt& value) {
  int plain = 0;
  ReadJson(json, plain);
  value = plain;
}

static void ReadJson(const Json& json, EventSaveItem& item) {
  ReadMember(json, "campaignID", item.campaignID);
  ReadMember(json, "eventID", item.eventID);
  ReadMember(json, "playCount", item.playCount);
  ReadMember(json, "highestOriginality", item.highestOriginality);
  ReadMember(json, "highestStarsCount", item.highestStarsCount);
  ReadMember(json, "previousHighestStarsCount", item.previousHighestStarsCount);
  ReadMember(json, "zeroStarsRewardReceived", item.zeroStarsRewardReceived);
  ReadMember(json, "score", item.score);
}

static void ReadJson(const Json& json, Inventory::Copy& copy) {
  ReadMember(json, "ID", copy.ID);
  ReadMember(json, "type", copy.type);
}

// Members are put in the order in which items() yields them, and for an empty map that becomes the
// closet's order. Put overwrites, so if two names give the same ID, the later member's values
// stay, in the first one's place.
static void ReadJson(const Json& json, OwnedMap& owned) {
  RequireJson(json.is_object(), "not an object");
  for (const auto& [key, value] : json.items()) {
    const auto id = DelimitedText::Parse<std::int64_t>(key);
    // Item IDs are the member names, so "12" is read as ID 12, while a name such as "hat" fails
    // the requirement.
    RequireJson(id.has_value(), "a member's name is not an item ID");
    // Made anew for each member, so nothing of the previous item can remain in it.
    WearablesCombinedEntry entry;
    ReadMember(value, "counter", entry.counter);
    ReadMember(value, "type", entry.type);
    ReadMember(value, "insertionOrder", entry.insertionOrder);
    owned.Put(*id, entry);
  }
}

static Json ToJson(const EventSaveItem& item) {
  // A braced list becomes a JSON object only while each element is a pair that starts with a
  // string. One element of another shape would turn the whole result into an array.
  return {{"campaignID", item.campaignID},
          {"eventID", item.eventID},
          {"playCount", item.playCount},
          {"highestOriginality", ShortestFloat(item.highestOriginality)},
          {"highestStarsCount", item.highestStarsCount},
          {"previousHighestStarsCount", item.previousHighestStarsCount},
          {"zeroStarsRewardReceived", item.zeroStarsRewardReceived},
          {"score", item.score}};
}

// Follows the map's order but not its gaps: places holding 5, nothing and 7 are written as two
// members, and reading them into an empty map puts 7 directly after 5.
static Json ToJson(const OwnedMap& owned) {
  Json::object_t members;
  members.reserve(owned.size());
  for (const auto& [id, entry] : owned.Entries()) {
    // The type is written as the name that EnumName gives, so renaming a kind changes the saved
    // form.
    members.emplace(
        std::to_string(id),
        Json{{"counter", entry.counter}, {"type", EnumName(entry.type)}, {"insertionOrder", entry.insertionOrder}});
  }
  return Json(std::move(members));
}

namespace {

Json ToJsonArray(const auto& records) {
  // Starts as an explicit array so that an empty list is written as [] and not as null.
  Json array = Json::array();
  for (const auto& record : records) array.push_back(ToJson(record));
  return array;
}

// The members that every version of the inventory has.
void ReadCloset(const Json& json, auto& inventory) {
  ReadMember(json, "wearableHeadNew", inventory.wearableHeadNew);
  ReadMember(json, "wearableBodyNew", inventory.wearableBodyNew);
  ReadMember(json, "wearableCasesNew", inventory.wearableCasesNew);
  ReadMember(json, "outfitSaves", inventory.outfitSaves);
  // This member is a plain list of copies in Inventory and an OwnedMap in the later versions, so
  // the same line reads two different JSON shapes.
  ReadMember(json, "wearablesCombined", inventory.wearablesCombined);
  ReadMember(json, "skinColor", inventory.skinColor);
  ReadMember(json, "hairColor", inventory.hairColor);
}

// The field list takes its visitor by value. Holding a reference lets that copy fill the caller's
// Json, which must outlive it, and lets the const operators write.
struct FieldWriter {
  // The cloud form uses the field's name, not its preference key: coins are "currentMoney" here
  // but "penezi" in the preference store.
  void operator()(PlayerField field, const MaskedInt& value) const { json[field.name] = value.Value(); }
  // The asText mark plays no part here, so marked fields and 64-bit stamps go out as JSON numbers,
  // not as text.
  void operator()(PlayerField field, const auto& value) const { json[field.name] = value; }

  Json& json;
};

}  // namespace

// A PlayerData passed here is seen only as its CloudSave part, so the consent flags, the
// credentials and the device fields do not get into the JSON.
Json ToJson(const CloudSave& record) {
  Json json;
  ForEachCloudField(record, FieldWriter{json});
  return json;
}

Json ToJson(const GameProgressSave& progress) {
  return {{"version", progress.version}, {"eventsSaveItems", ToJsonArray(progress.eventsSaveItems)}};
}

Json ToJson(const Inventory3& inventory) {
  return {{"wearableHeadNew", inventory.wearableHeadNew},
          {"wearableBodyNew", inventory.wearableBodyNew},
          {"wearableCasesNew", inventory.wearableCasesNew},
          {"wearableAestheticsNew", inventory.wearableAestheticsNew},
          {"outfitSaves", ToJsonArray(inventory.outfitSaves)},
          {"wearablesCombined", ToJson(inventory.wearablesCombined)},
          {"insertionOrder", inventory.insertionOrder},
          {"timestamp", inventory.timestamp},
          {"version", inventory.version},
          {"skinColor", ToJson(inventory.skinColor)},
          {"hairColor", ToJson(inventory.hairColor)}};
}

Json ToJson(const OutfitOfTheDayServer& answer) {
  return {{"data", ToJson(answer.data)},
          {"happyStartHour", answer.happyStartHour},
          {"happydurationMinutes", answer.happydurationMinutes},
          {"minVersion", answer.minVersion},
          {"day", answer.day}};
}

Json ToJson(const OutfitSave& outfit) {
  return {{"bodyItems", outfit.bodyItems},         {"headItems", outfit.headItems},
          {"combinedItems", outfit.combinedItems}, {"bodyColor", ToJson(outfit.bodyColor)},
          {"hairColor", ToJson(outfit.hairColor)}, {"ID", outfit.ID}};
}

// Looks each field up by the name that FieldWriter wrote, so the order of the members in the JSON
// does not matter.
void ReadJson(const Json& json, CloudSave& record) {
  ForEachCloudField(record, [&](PlayerField field, auto& value) { ReadMember(json, field.name, value); });
}

void ReadJson(const Json& json, GameProgressSave& progress) {
  ReadMember(json, "version", progress.version);
  ReadMember(json, "eventsSaveItems", progress.eventsSaveItems);
}

void ReadJson(const Json& json, Inventory& inventory) {
  ReadCloset(json, inventory);
  ReadMember(json, "shopClothesBody", inventory.shopClothesBody);
  ReadMember(json, "shopClothesHead", inventory.shopClothesHead);
}

// The number read here also counts in the upgrade, which starts Inventory3's insertionOrder no
// lower than this.
void ReadJson(const Json& json, Inventory2& inventory) {
  ReadCloset(json, inventory);
  ReadMember(json, "insertionOrder", inventory.insertionOrder);
}

void ReadJson(const Json& json, Inventory3& inventory) {
  ReadCloset(json, inventory);
  ReadMember(json, "wearableAestheticsNew", inventory.wearableAestheticsNew);
  ReadMember(json, "insertionOrder", inventory.insertionOrder);
  ReadMember(json, "timestamp", inventory.timestamp);
  ReadMember(json, "version", inventory.version);
}

void ReadJson(const Json& json, OutfitOfTheDayServer& answer) {
  ReadMember(json, "data", answer.data);
  ReadMember(json, "happyStartHour", answer.happyStartHour);
  ReadMember(json, "happydurationMinutes", answer.happydurationMinutes);
  ReadMember(json, "minVersion", answer.minVersion);
  ReadMember(json, "day", answer.day);
}

// The separate body and head lists are still read because the upgrade to Inventory3 builds
// combinedItems from them.
void ReadJson(const Json& json, OutfitSave& outfit) {
  ReadMember(json, "bodyItems", outfit.bodyItems);
  ReadMember(json, "headItems", outfit.headItems);
  ReadMember(json, "combinedItems", outfit.combinedItems);
  ReadMember(json, "bodyColor", outfit.bodyColor);
  ReadMember(json, "hairColor", outfit.hairColor);
  ReadMember(json, "ID", outfit.ID);
}
