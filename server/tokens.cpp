#include "server/tokens.h"

#include <jwt/jwt.hpp>

#include "server/crypto.h"

namespace {

// Checked here, in constant time and with our one algorithm, so that nothing unsigned ever reaches a parser.
bool IsSignedWith(const std::string& token, const std::string& secret) {
  const size_t lastDot = token.rfind('.');
  if (lastDot == token.npos) return false;
  const auto [mac, error] = jwt::HMACSign<jwt::algo::HS256>::sign(secret, token.substr(0, lastDot));
  if (error) return false;
  std::string expected = jwt::base64_encode(mac.data(), mac.size());
  expected.resize(jwt::base64_uri_encode(expected.data(), expected.size()));
  return Crypto::SameSecret(expected, token.substr(lastDot + 1));
}

}  // namespace

std::string SignToken(const TokenClaims& claims, const std::string& secret) {
  jwt::jwt_object token{jwt::params::algorithm("HS256"), jwt::params::secret(secret)};
  token.add_claim("use", claims.purpose)
      .add_claim("sub", claims.userId)
      .add_claim("name", claims.username)
      .add_claim("exp", claims.expiresAtSeconds);
  return token.signature();
}

std::optional<TokenClaims> VerifyToken(const std::string& token, const std::string& secret) {
  if (!IsSignedWith(token, secret)) return std::nullopt;
  const auto decoded = jwt::decode(token, jwt::params::algorithms({"HS256"}), jwt::params::verify(false));
  const jwt::jwt_payload& payload = decoded.payload();
  return TokenClaims{payload.get_claim_value<std::string>("use"), payload.get_claim_value<std::string>("sub"),
                     payload.get_claim_value<std::string>("name"), payload.get_claim_value<std::int64_t>("exp")};
}
