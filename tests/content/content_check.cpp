/*
 * Loads the catalogue, runs the checks one after another on a single Problems and returns its
 * lines, which begin with those of the loading itself. The helpers below give the checks their
 * content files and what the boxes hold.
 */
#include "content/content_check.h"

#include "engine/core/files.h"

std::vector<std::string> CheckContent() {
  DataManager::LoadDataAtOnce();
  Problems problems{DataManager::LoadProblems()};
  // The other checks take these for granted.
  if (problems.Require(DataManager::loadedCaseShopSetting && DataManager::loadedRewardShopSetting &&
                           !DataManager::loadedCampaignItems.empty(),
                       "records", "need both shop settings and a city")) {
    for (const auto check : {CheckItems, CheckWardrobeSize, CheckBoxes, CheckShops, CheckCalendar, CheckCities,
                             CheckOutfitsOfTheDay, CheckFirstRun, CheckLanguages})
      check(problems);
  }
  return problems.lines;
}

Json ReadContent(Problems& problems, const std::string& file) {
  // The last argument makes a bad text come back as a discarded value instead of an exception.
  Json json = Json::parse(ReadFile(ContentFolder() / file).value_or(""), nullptr, false);
  return problems.Require(!json.is_discarded(), file, "is missing or not JSON") ? json : Json();
}

ItemList PoolOf(const WearableItemCase& box) {
  if (box.rarity == RarityItem::NONE) return box.caseItems;
  return DataManager::GetWearablesByRarity(DataManager::GetAllLoadedHeadBodyAestheticsItems(), box.rarity);
}

bool IsSoldInABox(const WearableItem& item) {
  // Needs the box shop's setting, which CheckContent makes sure of first. IDs without a box are
  // passed over, and listed items are matched by address.
  return std::ranges::any_of(DataManager::loadedCaseShopSetting->idBox, [&](std::int64_t id) {
    const WearableItemCase* box = DataManager::loadedWearableCases.Find(id);
    return box && (box->rarity == item.rarity || std::ranges::count(box->caseItems, &item) > 0);
  });
}
