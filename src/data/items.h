// The item records: wearables and loot boxes. The catalogue loads them once and hands them out as pointers to const,
// which stay valid for the whole run.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "data/enums.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "util/time_utils.h"

struct WearableBody;
struct WearableHead;
struct WearableAesthetics;
struct WearableItemCase;

// A wearable's kind together with its sub-type. Saved tasks hold the index: 0 head, 1 body, 2 aesthetics.
using WearableSubType = std::variant<WearableHeadType, WearableBodyType, WearableAestheticsType>;

// One layer of an item's picture.
struct ItemSprite {
  std::string spritePath;
  float layer = 0;
  Vec2 parentOffset;
};

struct BasicItem {
  std::string name;
  std::vector<ItemSprite> sprites;
  RarityItem rarity = RarityItem::COMMON;
  int price = 0;    // In coins.
  int colorID = 1;  // An index into ColorUtils::colors.
  std::int64_t ID = TimeUtils::CurrentTimeMillis();
  bool default_item = false;  // Part of every new closet.
  bool notForSale = false;
};

struct WearableItem : BasicItem {
  RatingCategory ratingCategory = RatingCategory::NONE;
  int originality = 0;
  int elegant = 0;  // The score of FORMAL.
  int simple = 0, fancy = 0, casual = 0, cute = 0, cool = 0, special = 0;

  WearableItem() = default;

  RecordType Type() const { return recordType_; }

  // Each is null unless the record is exactly of that type.
  const WearableBody* AsBody() const;
  const WearableHead* AsHead() const;
  const WearableAesthetics* AsAesthetics() const;
  const WearableItemCase* AsCase() const;

  // Nothing for a loot box.
  std::optional<WearableSubType> SubType() const;
  // As in `item.Is(WearableBodyType::DRESS)`.
  bool Is(WearableSubType subType) const { return SubType() == subType; }

  // 0 for NONE.
  int Score(EventItemAttribute attribute) const;

 protected:
  explicit WearableItem(RecordType recordType) : recordType_(recordType) {}

 private:
  RecordType recordType_ = RecordType::WearableItem;
};

using ItemList = std::vector<const WearableItem*>;

struct WearableBody : WearableItem {
  WearableBody() : WearableItem(RecordType::WearableBody) {}

  WearableBodyType bodyType = WearableBodyType::TOP;
};

struct WearableHead : WearableItem {
  WearableHead() : WearableItem(RecordType::WearableHead) {}

  WearableHeadType headType = WearableHeadType::EYES;
  bool maskHair = false;  // A hat that hides the hair under a mask.
  float maskAngle = 0;    // In degrees.
  float maskDistance = 0;
  Vec2 maskSpriteOffsetUnscaled;  // The mask's target point, from the hat's first sprite.
};

struct WearableAesthetics : WearableItem {
  WearableAesthetics() : WearableItem(RecordType::WearableAesthetics) {}

  WearableAestheticsType aestheticsType = WearableAestheticsType::TATTOO;
  Color32 color;  // A skin's tint.
};

// A loot box. One of rarity NONE draws from `caseItems`, any other from all wearables of its rarity.
struct WearableItemCase : WearableItem {
  // The rarity of each entry of `probabilityPerRarity`.
  static constexpr std::array kRarities{RarityItem::COMMON, RarityItem::UNCOMMON, RarityItem::RARE,
                                        RarityItem::NOBLE,  RarityItem::MAJESTIC, RarityItem::LEGENDARY};

  WearableItemCase() : WearableItem(RecordType::WearableItemCase) {}

  ItemList caseItems;  // Never holds null.
  std::array<float, 6> probabilityPerRarity{0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f};
};
