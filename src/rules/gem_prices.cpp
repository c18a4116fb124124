/*
 * Converts coin prices to gems, rounding up.
 */
#include "rules/gem_prices.h"

#include <algorithm>

namespace GemPrices {
namespace {

constexpr int kCoinsPerGem = 50;

}  // namespace

// 50 coins cost 1 gem, 51 cost 2, and 0 cost 1.
int FashionTipsPriceCalculator(int coinPrice) { return std::max(1, (coinPrice - 1) / kCoinsPerGem + 1); }

}  // namespace GemPrices
