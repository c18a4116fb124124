// Whether the player can pay, with the feedback that goes with the answer. Nothing here changes a balance.
#pragma once

namespace Purchases {

// Unless `nosound`, plays the success sound, or the failure sound with a blink of the counter. On a shortfall it opens
// the currency shop, unless `dontShowShop`.
bool CanBuy(int price, bool nosound = false, bool dontShowShop = false);
bool CanBuyDiamonds(int price, bool nosound = false, bool dontShowShop = false, float shopDelay = 0);

}  // namespace Purchases
