// The currency icons as they are written inside rich text.
#pragma once

namespace GameConfig {

constexpr const char* CURRENCY_SPRITE_TEXT_COIN = "<sprite=\"Coin_icon_new\" index=0/>";
constexpr const char* CURRENCY_SPRITE_TEXT_GEM = "<sprite=\"Gem_icon\" index=0/>";

}  // namespace GameConfig
