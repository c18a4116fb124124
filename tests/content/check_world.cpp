/*
 * Checks the cities with their events, and the server's outfits of the day, against the rules of
 * the game. CheckCities walks the cities in list order and hands each event to CheckEvent, which
 * passes the event's tips on to CheckOutfit; CheckOutfitsOfTheDay finds its items by ID and ends
 * in the same CheckOutfit. A broken rule adds a line to the shared Problems and the walk goes on,
 * so one run can report many records.
 */
#include <set>

#include "content/content_check.h"

namespace {

using Body = WearableBodyType;

constexpr std::size_t kCollectionCards = 9;
constexpr std::size_t kLeastOutfitItems = 6, kOutfitTiles = 8;
// Up to this worth in coins, the happy hour's discount rounds an outfit's price down to no gems.
constexpr int kFreeOutfitCoins = 100;

void CheckOutfit(Problems& problems, const std::string& name, const ItemList& items) {
  std::set<WearableSubType> slots;
  for (const WearableItem* item : items)
    problems.Require(slots.insert(*item->SubType()).second, name, item->name + " takes the place of another item");
  problems.Require(items.size() >= kLeastOutfitItems && items.size() <= kOutfitTiles, name, "needs six to eight items");
  // The bools add up to 0, 1 or 2. A top without a bottom gives 1 where 2 is needed, and a dress
  // with a top gives 1 where 0 is needed, so both are reported.
  const int separates = slots.contains(Body::TOP) + slots.contains(Body::BOTTOM);
  problems.Require(separates == (slots.contains(Body::DRESS) ? 0 : 2), name,
                   "needs a dress or else a top and a bottom");
  problems.Require(slots.contains(Body::SHOES) && slots.contains(WearableHeadType::HAIR), name, "needs shoes and hair");
}

void CheckEvent(Problems& problems, const std::string& name, const EventItem& event) {
  // NONE goes in first, so the set reaches four only when the three keys differ from one another
  // and none of them is NONE. FANCY, FANCY, CUTE makes three.
  const std::set attributes{EventItemAttribute::NONE, event.keyAttribute1, event.keyAttribute2, event.keyAttribute3};
  problems.Require(attributes.size() == 4, name, "needs three different attributes");
  CheckOutfit(problems, name, event.fashionTips_WearableItems);
  problems.Require(
      std::ranges::any_of(event.fashionTips_WearableItems, [&](auto* item) { return event.Recommends(*item); }), name,
      "no tip meets the recommendation");
}

}  // namespace

void CheckCities(Problems& problems) {
  problems.Require(DataManager::loadedCampaignItems.size() >= 9, "cities", "nine are needed");
  // Cities and events share this set, so an event cannot take a city's ID either.
  std::set<std::int64_t> ids;
  std::set<std::string> pictures;
  int starsBefore = 0;
  for (const CampaignItem* city : DataManager::loadedCampaignItems) {
    problems.Require(ids.insert(city->ID).second, city->name, "its ID is taken");
    problems.Require(pictures.insert(city->spritePathRect).second, city->name, "shares its picture");
    // The sum holds only the cities earlier in the list, as this one's stars are added after the
    // test. It starts at 0, so the first city must need no stars.
    problems.Require(city->unlockedAtStars <= starsBefore, city->name, "needs more stars than the cities before give");
    problems.Require(city->unlockedAtStars == 0 || city->unlockBuyCost > 0, city->name, "needs a price in gems");
    problems.Require(city->events.size() == 10, city->name, "needs ten events");
    starsBefore += DataManager::GetMaxStarsForCampaign(*city);

    const ItemList& cards = city->collectionItems;
    // The set compares pointers: an item listed twice makes it smaller than the list.
    problems.Require(cards.size() == kCollectionCards && std::set(cards.begin(), cards.end()).size() == cards.size(),
                     city->name, "its collection needs nine different items");
    for (const WearableItem* card : cards)
      problems.Require(IsSoldInABox(*card), city->name, "no box gives the collection's " + card->name);
    const EventRewards& prize = city->collectionRewards;
    problems.Require(prize.money > 0 && prize.diamonds > 0 && prize.lootboxItems.empty() && prize.wearableItems.empty(),
                     city->name, "a collection pays coins and gems, and nothing else");

    // Starts at 0 again in each city. At three stars per event, the first must need 0, the second
    // at most 3 and the tenth at most 27.
    int cityStarsBefore = 0;
    for (const EventItem& event : city->events) {
      const std::string name = NameOf(*city, event);
      problems.Require(ids.insert(event.ID).second, name, "its ID is taken");
      problems.Require(event.unlockedAtStars <= cityStarsBefore, name, "needs more stars than the events before give");
      CheckEvent(problems, name, event);
      cityStarsBefore += 3;
    }
  }
}

void CheckOutfitsOfTheDay(Problems& problems) {
  const std::string file = "data/server/outfits.json";
  // After a failed read this is a null of size 0, so the file is also reported as short of outfits
  // and the loop is skipped.
  const Json outfits = ReadContent(problems, file)["outfits"];
  problems.Require(outfits.size() >= 28, file, "needs four weeks of outfits");
  for (const Json& outfit : outfits) {
    const std::string name = file + ", " + outfit.value("name", "");
    ItemList items;
    int coins = 0;
    for (const std::int64_t id : outfit.value("items", std::vector<std::int64_t>())) {
      const WearableItem* item = DataManager::FindWearable(id);
      // An unknown ID stays out of both the list and the sum, so the outfit may also be reported
      // for its size or price.
      if (!problems.Require(item, name, fmt::format("no wearable has the ID {}", id))) continue;
      items.push_back(item);
      coins += item->price;
    }
    CheckOutfit(problems, name, items);
    problems.Require(coins > kFreeOutfitCoins, name, "would be free");
    // In minutes: a start at 22 with 120 minutes ends at 1440 and passes, while 121 does not.
    problems.Require(outfit.value("happyStartHour", 0) * 60 + outfit.value("happydurationMinutes", 0) <= 24 * 60, name,
                     "its happy hour runs past midnight");
  }
}
