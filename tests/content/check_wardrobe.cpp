/*
 * Checks the pictures, names, scores and prices of the wardrobe's items, and that there are enough
 * of them. CheckItems goes through cities, categories, wearables and boxes one by one, then hands
 * over to CheckRarities, which compares each rarity with the one before it. CheckWardrobeSize
 * works on totals instead: it groups the wearables by category and drawing and counts what is left
 * to collect. Both depend on the game data being loaded already.
 */
#include <map>
#include <set>

#include "content/content_check.h"
#include "data/wardrobe_categories.h"
#include "engine/core/files.h"
#include "ui/text_utils.h"

namespace {

using Aesthetics = WearableAestheticsType;

// The bake puts the layers of all colourways of a drawing in one folder.
std::string DrawingOf(const WearableItem& item) {
  // The folder of the first sprite identifies the drawing: "dress/gown/red" and "dress/gown/blue"
  // both give "dress/gown". Items without a sprite all share the empty name.
  return item.sprites.empty() ? "" : std::filesystem::path(item.sprites[0].spritePath).parent_path().string();
}

void CheckRarities(Problems& problems) {
  // These carry the results of one rarity into the next round, so kRarities must run from lowest
  // to highest.
  int priceBelow = 0, meanScoreBelow = 0;
  for (const RarityItem rarity : WearableItemCase::kRarities) {
    const ItemList items =
        DataManager::GetWearablesByRarity(DataManager::GetAllLoadedHeadBodyAestheticsItems(), rarity);
    std::set<EventItemAttribute> leading;
    int rated = 0, scoreSum = 0;
    for (const WearableItem* item : items) {
      // The bound is the dearest item of the rarity below, not its average: if that costs 300,
      // every item here must cost at least 301.
      problems.Require(item->price > priceBelow, item->name, "costs no more than an item of a lower rarity");
      if (item->ratingCategory == RatingCategory::NONE) continue;
      const auto [attribute, score] = DataManager::GetTopThreeAttributes(*item)[0];
      leading.insert(attribute);
      scoreSum += score;
      ++rated;
    }
    // Unrated items count in neither sum nor divisor, and the divisor of at least 1 covers a
    // rarity with no rated item. The division drops fractions, so means of 333.2 and 333.9 are
    // equal and the higher rarity fails.
    const int meanScore = scoreSum / std::max(rated, 1);
    problems.Require(leading.size() == 7, EnumName(rarity), "has an attribute that leads none of its items");
    problems.Require(meanScore > meanScoreBelow, EnumName(rarity), "scores no better than the rarity below");
    priceBelow = static_cast<int>(DataManager::GetMinMaxPrices(items).second);
    meanScoreBelow = meanScore;
  }
}

}  // namespace

void CheckItems(Problems& problems) {
  const Json index = ReadContent(problems, "sprites/index.json");
  // Paths in the records have no extension. A sprite must be both listed in the index and present
  // as a PNG, so a stale index and a forgotten file are each caught.
  const auto requireSprite = [&](const std::string& record, const std::string& path) {
    problems.Require(index.contains(path) && exists(ContentFolder() / "sprites" / (path + ".png")), record,
                     "there is no sprite " + path);
  };
  for (const CampaignItem* city : DataManager::loadedCampaignItems) requireSprite(city->name, city->spritePathRect);
  // A category's label is the term that every screen derives from its type.
  for (const Wardrobe::Category& category : Wardrobe::kCategories) {
    const std::string type = std::visit([](auto value) { return EnumName(value); }, category.subType);
    requireSprite(type, std::string("ui/icon_") + category.icon);
    problems.Require(TextUtils::GetWearableTypeTerm(type) == category.term, type,
                     fmt::format("its label is not the term {}", TextUtils::GetWearableTypeTerm(type)));
  }

  // Wearables and boxes share this set, so a box may not bear the name of a wearable either.
  std::set<std::string> names;
  for (const WearableItem* item : DataManager::GetAllLoadedHeadBodyAestheticsCaseItems()) {
    problems.Require(names.insert(item->name).second, item->name, "another item has this name");
    problems.Require(item->ID >= 10, item->name, "IDs below 10 stand for wearing nothing");
    problems.Require(!item->sprites.empty(), item->name, "has no sprite");
    for (const ItemSprite& sprite : item->sprites) requireSprite(item->name, sprite.spritePath);
    // The rules from here on are for wearables; boxes may lack a rarity and are not scored.
    if (item->AsCase()) continue;
    problems.Require(item->rarity != RarityItem::NONE, item->name, "only a box may have no rarity");
    const int best = DataManager::GetTopThreeAttributes(*item)[0].second;
    problems.Require(item->ratingCategory == RatingCategory::NONE || (best > 0 && best <= 2000), item->name,
                     "its best score must be from 1 to 2000");
  }
  CheckRarities(problems);
}

void CheckWardrobeSize(Problems& problems) {
  const ItemList& wearables = DataManager::GetAllLoadedHeadBodyAestheticsItems();
  std::map<WearableSubType, std::map<std::string, int>> colourways;
  std::set<WearableSubType> inStartingCloset;
  int toCollect = 0;
  for (const WearableItem* item : wearables) {
    // Counts colourways per drawing within a category: three colours of one gown make one entry
    // with the value 3.
    ++colourways[*item->SubType()][DrawingOf(*item)];
    if (item->default_item) inStartingCloset.insert(*item->SubType());
    // Default items are owned from the start, so they do not count as something to collect.
    toCollect += !item->default_item && IsSoldInABox(*item);
  }

  std::size_t drawings = 0;
  for (const Wardrobe::Category& row : Wardrobe::kCategories) {
    const WearableSubType type = row.subType;
    const int least = row.leastDrawings;
    if (least == 0) continue;  // Skins are tints, not drawings.
    const std::string category = std::visit([](auto value) { return EnumName(value); }, type);
    // Indexing gives an empty map for a category with no items, which then fails here with a size
    // of 0.
    problems.Require(std::ssize(colourways[type]) >= least, category, fmt::format("needs {} drawings", least));
    problems.Require(inStartingCloset.contains(type), category, "the starting closet has none");
    drawings += colourways[type].size();
    // Eyes are the one category that may have more than four colourways of a drawing.
    for (const auto& [drawing, count] : colourways[type])
      problems.Require(count <= 4 || type == WearableSubType(Aesthetics::EYES), drawing, "has over four colourways");
  }
  // Skins are missing from the drawings, because the loop skipped them, but they do count among
  // the 550 wearables.
  problems.Require(drawings >= 200 && wearables.size() >= 550, "wardrobe", "needs 550 wearables from 200 drawings");
  problems.Require(toCollect >= 500, "wardrobe", "the last collecting task needs 500 new items in boxes");
}
