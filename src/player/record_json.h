// The JSON form of the player's records, the same in the save files and on the game server: members named as the
// fields, in a fixed order. A reader ignores members it does not know and leaves missing ones at their defaults.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/json_parsing.h"

struct CloudSave;
struct GameProgressSave;
struct Inventory;
struct Inventory2;
struct Inventory3;
struct OutfitOfTheDayServer;
struct OutfitSave;

Json ToJson(const CloudSave& record);
Json ToJson(const GameProgressSave& progress);
Json ToJson(const Inventory3& inventory);
Json ToJson(const OutfitOfTheDayServer& answer);
Json ToJson(const OutfitSave& outfit);

// Each throws std::invalid_argument for JSON that is not such a record.
void ReadJson(const Json& json, CloudSave& record);
void ReadJson(const Json& json, GameProgressSave& progress);
void ReadJson(const Json& json, Inventory& inventory);
void ReadJson(const Json& json, Inventory2& inventory);
void ReadJson(const Json& json, Inventory3& inventory);
void ReadJson(const Json& json, OutfitOfTheDayServer& answer);
void ReadJson(const Json& json, OutfitSave& outfit);

template <class Record>
std::string ToJsonText(const Record& record) {
  return ToJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Record>
Record FromJson(const Json& json) {
  Record record;
  ReadJson(json, record);
  return record;
}

// Throws a std::exception for a text that is not such a record.
template <class Record>
Record FromJsonText(std::string_view text) {
  return FromJson<Record>(ParseJson(text));
}
