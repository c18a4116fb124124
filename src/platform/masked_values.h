// Keeps the balances from showing as plain numbers in memory and in the preference store. It stops casual editing and
// is not cryptography.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/saturate.h"

// Reads as an int. `+=` and `-=` stop at the limits of an int instead of wrapping.
class MaskedInt {
 public:
  MaskedInt(int value = 0);

  int Value() const { return static_cast<int>(masked_ ^ mask_); }
  operator int() const { return Value(); }

  MaskedInt& operator+=(int amount) { return *this = SaturatedInt(std::int64_t{Value()} + amount); }
  MaskedInt& operator-=(int amount) { return *this = SaturatedInt(std::int64_t{Value()} - amount); }

 private:
  std::uint32_t mask_, masked_;
};

namespace MaskedValues {

// A value that was damaged or edited is logged, and reads as the fallback.
int GetInt(const std::string& key, int fallback = 0);
void SetInt(const std::string& key, int value);

}  // namespace MaskedValues
