/*
 * Tells what an item record is from the type tag that its constructor set, without any virtual
 * function. The sub-type query goes through the same casts, so a loot box or a plain item passes
 * all three tests and gets nothing.
 */
#include "data/items.h"

const WearableBody* WearableItem::AsBody() const {
  return recordType_ == RecordType::WearableBody ? static_cast<const WearableBody*>(this) : nullptr;
}

const WearableHead* WearableItem::AsHead() const {
  return recordType_ == RecordType::WearableHead ? static_cast<const WearableHead*>(this) : nullptr;
}

const WearableAesthetics* WearableItem::AsAesthetics() const {
  return recordType_ == RecordType::WearableAesthetics ? static_cast<const WearableAesthetics*>(this) : nullptr;
}

const WearableItemCase* WearableItem::AsCase() const {
  return recordType_ == RecordType::WearableItemCase ? static_cast<const WearableItemCase*>(this) : nullptr;
}

std::optional<WearableSubType> WearableItem::SubType() const {
  if (const auto* head = AsHead()) return head->headType;
  if (const auto* body = AsBody()) return body->bodyType;
  if (const auto* aesthetics = AsAesthetics()) return aesthetics->aestheticsType;
  return std::nullopt;
}

int WearableItem::Score(EventItemAttribute attribute) const {
  // Indexed by the number of EventItemAttribute, so both must keep the same order: CUTE is 5 and
  // picks cute. A number outside the enumeration, even a negative one, scores 0.
  const std::array byAttribute{0, elegant, simple, fancy, casual, cute, cool, special};
  const auto index = static_cast<std::size_t>(attribute);
  return index < byAttribute.size() ? byAttribute[index] : 0;
}
