/*
 * Turns claims into a signed token and back. Signing goes through the token library; reading first
 * recomputes the MAC over the raw text, and only a match lets the payload be decoded and parsed as
 * JSON. Both directions must agree on the short claim names. Expiry is handed back without being
 * judged, so that is left to the caller.
 */
#include "server/tokens.h"

#include <jwt/jwt.hpp>
#include <nlohmann/json.hpp>

#include "server/crypto.h"

namespace {

// Checked here, in constant time and with our one algorithm, so that nothing unsigned ever reaches a parser.
bool IsSignedWith(const std::string& token, const std::string& secret) {
  // The last dot parts the signature from what it covers: in "h.p.s" the MAC is taken over "h.p".
  const size_t lastDot = token.rfind('.');
  if (lastDot == token.npos) return false;
  const auto [mac, error] = jwt::HMACSign<jwt::algo::HS256>::sign(secret, token.substr(0, lastDot));
  if (error) return false;
  std::string expected = jwt::base64_encode(mac.data(), mac.size());
  // Rewrites the text in place to the URL alphabet without padding: the 32 bytes make 44
  // characters, then 43.
  expected.resize(jwt::base64_uri_encode(expected.data(), expected.size()));
  return Crypto::SameSecret(expected, token.substr(lastDot + 1));
}

}  // namespace

std::string SignToken(const TokenClaims& claims, const std::string& secret) {
  jwt::jwt_object token{jwt::params::algorithm("HS256"), jwt::params::secret(secret)};
  token.add_claim("use", claims.purpose)
      .add_claim("sub", claims.userId)
      .add_claim("name", claims.username)
      .add_claim("exp", claims.expiresAtSeconds)
      .add_claim("dev", claims.deviceMark);
  if (!claims.id.empty()) token.add_claim("jti", claims.id);
  return token.signature();
}

std::optional<TokenClaims> VerifyToken(const std::string& token, const std::string& secret) {
  if (!IsSignedWith(token, secret)) return std::nullopt;
  // The claims are read here rather than by the token library, which asserts on one that is missing.
  const size_t from = token.find('.') + 1, to = token.rfind('.');
  // A single dot leaves no payload: in "a.b" `from` is 2 and `to` is 1.
  if (to <= from) return std::nullopt;
  const std::string text = jwt::base64_uri_decode(token.data() + from, to - from);
  // With exceptions off, malformed text gives a discarded value, which is no object either, so the
  // next check covers both.
  const nlohmann::json payload = nlohmann::json::parse(text, nullptr, false);
  if (!payload.is_object()) return std::nullopt;
  const auto textOf = [&](const char* name) -> const std::string* {
    const auto claim = payload.find(name);
    return claim != payload.end() && claim->is_string() ? &claim->get_ref<const std::string&>() : nullptr;
  };
  const auto expiry = payload.find("exp");
  const std::string *purpose = textOf("use"), *userId = textOf("sub"), *username = textOf("name"),
                    *deviceMark = textOf("dev");
  if (!purpose || !userId || !username || !deviceMark || expiry == payload.end() || !expiry->is_number_integer()) {
    return std::nullopt;
  }
  // Optional, since SignToken leaves out an empty id.
  const std::string* id = textOf("jti");
  return TokenClaims{.purpose = *purpose,
                     .userId = *userId,
                     .username = *username,
                     .expiresAtSeconds = expiry->get<std::int64_t>(),
                     .deviceMark = *deviceMark,
                     .id = id ? *id : ""};
}
