// The remote settings that the game knows, read into records. A key that does not read is skipped whole, with a
// warning, and the others still apply.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

struct RemoteConfig {
  struct CoinsSale {
    int gemPrice = 0;
    std::int64_t endMillis = 0;  // UTC, since 1970.
  };
  struct RateDialog {
    int minLevel = 0, minResultStars = 0;
  };

  // Whatever is empty leaves the game's value as it was.
  std::array<std::optional<CoinsSale>, 5> coinSales;
  std::optional<RateDialog> rateDialog;

  // `apply` runs on a later frame, unless there are neither fetched nor cached settings.
  static void Fetch(std::function<void(const RemoteConfig&)> apply);
};
