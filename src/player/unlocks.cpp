/*
 * Compares star totals with the thresholds in the catalogue; reaching a threshold exactly is
 * enough. Events count the stars of their own city, while cities and boxes count all stars.
 */
#include "player/unlocks.h"

#include "player/player_manager.h"

namespace DataManager {

bool IsEventUnlocked(const EventItem& event, const CampaignItem& city) {
  return PlayerManager::GetTotalStarsForCampaign(city.ID) >= event.unlockedAtStars;
}

bool IsCampaingUnlocked(const CampaignItem& city) {
  return PlayerManager::GetTotalStars() >= city.unlockedAtStars ||
         ContainsId(PlayerManager::forceUnlockedCities, city.ID);
}

IdList GetAllUnlockedCaseItemsID() {
  if (!loadedCaseShopSetting) return {};
  const CaseShopSetting& shop = *loadedCaseShopSetting;
  const int stars = PlayerManager::GetTotalStars();
  IdList ids;
  // Both lists are indexed by slot. Boxes 7, 0 and 9 at 0, 5 and 20 stars give just 7 for 10
  // stars, as ID 0 is skipped.
  for (std::size_t slot = 0; slot < shop.idBox.size(); ++slot) {
    if (shop.levelUnlock[slot] <= stars && shop.idBox[slot] != 0) ids.push_back(shop.idBox[slot]);
  }
  return ids;
}

}  // namespace DataManager
