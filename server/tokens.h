// Login and refresh tokens: JSON Web Tokens signed with the server's secret (HS256).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct TokenClaims {
  std::string purpose;  // "login" or "refresh"; neither serves as the other.
  std::string userId, username;
  std::int64_t expiresAtSeconds = 0;
  std::string deviceMark;  // The account's Store::Account::deviceMark when the token was made.
  std::string id;  // A refresh token's own name, by which the store knows whether it is still live; empty otherwise.
};

std::string SignToken(const TokenClaims& claims, const std::string& secret);

// The claims of a token that was signed with this secret, whether or not it has expired. A signed token that lacks a
// claim, or gives one of the wrong type, is refused like a forged one.
std::optional<TokenClaims> VerifyToken(const std::string& token, const std::string& secret);
