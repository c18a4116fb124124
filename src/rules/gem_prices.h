// What an item priced in coins costs in gems, where the dressing screen's tips and the outfit of the day sell it.
#pragma once

namespace GemPrices {

// A gem for every 50 coins begun, and at least one.
int FashionTipsPriceCalculator(int coinPrice);

}  // namespace GemPrices
