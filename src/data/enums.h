// The enumerations of the content records. Their numbers reach saves and decide comparisons, so they never change.
// EnumName and ParseEnum turn any of them into its name and back.
#pragma once

#include <array>

#include "util/enum_names.h"

// NONE marks a box that drops from its own list. It ranks between MAJESTIC and LEGENDARY.
enum class RarityItem { COMMON, UNCOMMON, RARE, NOBLE, MAJESTIC, NONE, LEGENDARY };
constexpr auto EnumeratorNames(RarityItem) {
  return std::array{"COMMON", "UNCOMMON", "RARE", "NOBLE", "MAJESTIC", "NONE", "LEGENDARY"};
}

enum class EventItemAttribute { NONE, FORMAL, SIMPLE, FANCY, CASUAL, CUTE, COOL, SPECIAL };
constexpr auto EnumeratorNames(EventItemAttribute) {
  return std::array{"NONE", "FORMAL", "SIMPLE", "FANCY", "CASUAL", "CUTE", "COOL", "SPECIAL"};
}

// The kind of an entry in the closet.
enum class WearableType { CASE, BODY, HEAD, AESTHETICS };
constexpr auto EnumeratorNames(WearableType) { return std::array{"CASE", "BODY", "HEAD", "AESTHETICS"}; }

enum class WearableBodyType { TOP, BOTTOM, DRESS, SHOES, STOCKINGS, SKIN, ACCESSORY };
constexpr auto EnumeratorNames(WearableBodyType) {
  return std::array{"TOP", "BOTTOM", "DRESS", "SHOES", "STOCKINGS", "SKIN", "ACCESSORY"};
}

enum class WearableHeadType { EYES, HAIR, HAT, EARRINGS, MAKE_UP, NECKLACES, GLASSES };
constexpr auto EnumeratorNames(WearableHeadType) {
  return std::array{"EYES", "HAIR", "HAT", "EARRINGS", "MAKE_UP", "NECKLACES", "GLASSES"};
}

enum class WearableAestheticsType { TATTOO, UNDERWEAR, FACE_MASKS, EYES, SKIN };
constexpr auto EnumeratorNames(WearableAestheticsType) {
  return std::array{"TATTOO", "UNDERWEAR", "FACE_MASKS", "EYES", "SKIN"};
}

enum class RecommendedWearableType {
  NONE,
  TOP,
  BOTTOM,
  DRESS,
  SHOES,
  STOCKINGS,
  SKIN,
  ACCESSORY,
  EYES,
  HAIR,
  HAT,
  EARRINGS,
  MAKE_UP,
  GLASSES,
  NECKLACES,
  TATTOO,
  UNDERWEAR,
  FACE_MASKS
};
constexpr auto EnumeratorNames(RecommendedWearableType) {
  return std::array{"NONE", "TOP", "BOTTOM",   "DRESS",   "SHOES",   "STOCKINGS", "SKIN",   "ACCESSORY", "EYES",
                    "HAIR", "HAT", "EARRINGS", "MAKE_UP", "GLASSES", "NECKLACES", "TATTOO", "UNDERWEAR", "FACE_MASKS"};
}

// How an item counts in an outfit's rating.
enum class RatingCategory { NONE, PRIMARY, SECONDARY };
constexpr auto EnumeratorNames(RatingCategory) { return std::array{"NONE", "PRIMARY", "SECONDARY"}; }

enum class PriceCurrencyType { COINS, GEMS, AD = 3 };
constexpr auto EnumeratorNames(PriceCurrencyType) { return std::array{"COINS", "GEMS", "", "AD"}; }

// The exact type of an item record.
enum class RecordType { WearableItem, WearableBody, WearableHead, WearableAesthetics, WearableItemCase };
constexpr auto EnumeratorNames(RecordType) {
  return std::array{"WearableItem", "WearableBody", "WearableHead", "WearableAesthetics", "WearableItemCase"};
}
