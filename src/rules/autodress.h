// The outfits that autodress puts on, and what it costs.
#pragma once

#include <array>

#include "data/campaign.h"
#include "player/inventory.h"

namespace DataManager {

// The player's best dress, top, bottom and shoes and two best accessories, each null where none is owned. The best is
// the rarest, then the dearest, then the highest on the event's first key attribute.
std::array<const WearableItem*, 6> GetAllAutodressNormalItems(const Inventory3& inventory, const EventItem& event);

}  // namespace DataManager

namespace Autodress {

// One rewarded ad.
PriceEntry NormalPrice();
// Gems: half as much again with every premium autodress bought, up to a limit.
PriceEntry PremiumPrice(int autodressPremiumCounter);
// At the player's count of premium autodresses.
PriceEntry GetCurrentAutodressPremiumPrice();

// The better of a dress outfit and separates from the closet. Replaces RatingSystem::currentRating.
IdList GetAutodressNormal(const Inventory3& inventory, const EventItem& event);
// The event's suggested items, owned or not.
IdList GetAutodressPremium(const EventItem& event);

}  // namespace Autodress
