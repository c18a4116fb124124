/*
 * Turns the positions of the two price handles into whole prices, and the player's owned items
 * into the sorted list for the grid. The two movers keep the handles on the track and a gap apart,
 * and Prices maps them onto a given range. Select doesn't read the handles: it takes a finished
 * range as an argument, so a caller has to work that out first.
 */
#include "screens/closet/closet_filter.h"

namespace {

std::int64_t SortKey(const OwnedItem& owned, ClosetSort sortBy) {
  // An item that is not for sale counts as 0, so it sorts behind those with a price.
  if (sortBy == ClosetSort::Price) return owned->notForSale ? 0 : owned->price;
  if (sortBy == ClosetSort::Rarity) return static_cast<int>(owned->rarity);
  return owned.insertionOrder;
}

}  // namespace

void ClosetFilter::MoveBottomHandle(float x) {
  bottomHandleX = std::max(kTrackLeft, std::min(x, topHandleX - kHandleGap));
}

void ClosetFilter::MoveTopHandle(float x) {
  topHandleX = std::min(kTrackRight, std::max(x, bottomHandleX + kHandleGap));
}

PriceRange ClosetFilter::Prices(PriceRange all) const {
  const auto share = [](float x) { return (x - kTrackLeft) / (kTrackRight - kTrackLeft); };
  const auto price = [all](float t) { return std::trunc(Lerp(all.lowest, all.highest, t)); };
  const float bottom = share(bottomHandleX), top = share(topHandleX);
  // Close to an end of the track the exact bound is returned, untouched by rounding. In between
  // the price is cut to a whole number: with prices from 0 to 999, a handle at 343.5 stands
  // halfway and gives 499.
  return {bottom <= 0.001f ? all.lowest : price(bottom), top >= 0.99f ? all.highest : price(top)};
}

ItemList ClosetFilter::Select(std::vector<OwnedItem> owned, WearableType kind, PriceRange prices,
                              ClosetSort sortBy) const {
  std::erase_if(owned, [&](const OwnedItem& item) {
    const auto price = static_cast<float>(item->price);
    return WearableTypeOf(*item) != kind || price < prices.lowest || price > prices.highest ||
           !subTypes.contains(*item->SubType()) || !rarities.contains(item->rarity);
  });
  // Greatest key first. The sort is stable, so items with equal keys keep the order they had in
  // the owned list.
  std::ranges::stable_sort(owned, std::greater(), [sortBy](const OwnedItem& item) { return SortKey(item, sortBy); });
  ItemList items;
  for (const OwnedItem& item : owned) items.push_back(item.item);
  return items;
}
