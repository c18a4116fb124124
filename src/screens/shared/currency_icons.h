// The pictures that the shops put inside their labels.
#pragma once

constexpr char kCoinIcon[] = "<sprite=\"Coin_icon_new\" index=0>";
constexpr char kGemIcon[] = "<sprite=\"Gem_icon\" index=0>";
constexpr char kVideoIcon[] = "<sprite=\"VideoIcon\" index=0>";
