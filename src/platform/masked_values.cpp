/*
 * Stores an integer preference as sixteen hex digits: the value masked with a hash of its key,
 * then a checksum of key and value. A read unmasks the value and accepts it only if encoding it
 * again gives the same text.
 */
#include "platform/masked_values.h"

#include <charconv>
#include <random>

#include "engine/core/log.h"
#include "platform/preferences.h"

namespace {

// Not the engine's generator: masking must not change what a seed plays out.
std::uint32_t NextMask() {
  // This generator yields numbers from 1 up, so a mask is never zero and a value is never held
  // bare.
  static std::minstd_rand generator{std::random_device{}()};
  return static_cast<std::uint32_t>(generator());
}

// FNV-1a.
std::uint32_t Hash(std::string_view text) {
  std::uint32_t hash = 2166136261U;
  for (const unsigned char c : text) hash = (hash ^ c) * 16777619U;
  return hash;
}

// Eight hex digits of masked value, and eight of checksum.
std::string Encode(const std::string& key, int value) {
  return fmt::format("{:08x}{:08x}", static_cast<std::uint32_t>(value) ^ Hash(key),
                     Hash(fmt::format("{}={}", key, value)));
}

}  // namespace

MaskedInt::MaskedInt(int value) : mask_(NextMask()), masked_(static_cast<std::uint32_t>(value) ^ mask_) {}

int MaskedValues::GetInt(const std::string& key, int fallback) {
  // The fallback is encoded too, so that a missing preference passes the same check as a stored
  // one.
  const std::string text = Preferences::GetString(key, Encode(key, fallback));
  std::uint32_t masked = 0;
  // Short or non-hex text leaves 0 or a partial number here; the comparison of the whole text
  // below turns it down.
  std::from_chars(text.data(), text.data() + std::min<std::size_t>(text.size(), 8), masked, 16);
  const int value = static_cast<int>(masked ^ Hash(key));
  if (Encode(key, value) == text) return value;
  Log::Warning("The preference \"{}\" is damaged (\"{}\"); its default is used", key, text);
  return fallback;
}

void MaskedValues::SetInt(const std::string& key, int value) { Preferences::SetString(key, Encode(key, value)); }
