/*
 * Builds a Session from the login token's own text. Restore checks that the token has three parts,
 * decodes the middle one and takes the user and the expiry from its claims; a token that does not
 * fit gives nothing rather than an exception.
 */
#include "platform/session.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/json_parsing.h"
#include "platform/wall_clock.h"

namespace {

constexpr std::string_view kBase64Url = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::int64_t kLatestExpirySeconds = 253402300799;  // The end of the year 9999.

// Each letter must be in the alphabet, which Restore checks first. A letter adds 6 bits, and a
// byte leaves as soon as 8 are waiting: "TWE" brings 18 bits, which give "Ma", and the last 2 are
// dropped.
std::string DecodeBase64Url(std::string_view text) {
  std::string bytes;
  unsigned bits = 0;
  int bitCount = 0;
  for (char letter : text) {
    bits = bits << 6 | static_cast<unsigned>(kBase64Url.find(letter));
    if ((bitCount += 6) >= 8) bytes += static_cast<char>(bits >> (bitCount -= 8));
  }
  return bytes;
}

}  // namespace

std::optional<Session> Session::Restore(const std::string& authToken, const std::string& refreshToken) {
  if (std::ranges::count(authToken, '.') != 2) return std::nullopt;
  const auto allowed = [](char letter) { return letter == '.' || kBase64Url.find(letter) != kBase64Url.npos; };
  if (!std::ranges::all_of(authToken, allowed)) return std::nullopt;

  const size_t from = authToken.find('.') + 1;
  const Json claims = ParseJsonOrNull(DecodeBase64Url(authToken.substr(from, authToken.rfind('.') - from)));
  try {
    // `at` throws on anything but an object, so a middle part that is no JSON object ends in the
    // catch below.
    const Json& expiry = claims.at("exp");
    // The upper limit also keeps the later multiplication by 1000 within 64 bits. Negative and
    // fractional expiries are refused.
    if (!expiry.is_number_unsigned() || expiry.get<std::uint64_t>() > kLatestExpirySeconds) return std::nullopt;
    return Session{authToken, refreshToken, claims.at("sub"), claims.at("name"), expiry.get<std::int64_t>() * 1000};
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

// An expiry exactly `millis` from now counts as within.
bool Session::ExpiresWithin(std::int64_t millis) const { return expiresAtMillis <= WallClock::NowUtcMillis() + millis; }
