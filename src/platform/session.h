// A login on the game server. Its tokens are credentials: they never go into a log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct Session {
  std::string authToken, refreshToken;
  std::string userId, username;
  std::int64_t expiresAtMillis = 0;  // UTC, since 1970.
  bool created = false;              // The account was made by this sign-in.

  // Reads who and until when from the token itself; nothing when it is not a token. Only the server can tell whether
  // it is genuine.
  static std::optional<Session> Restore(const std::string& authToken, const std::string& refreshToken);

  bool HasExpired() const { return ExpiresWithin(0); }
  bool ExpiresWithin(std::int64_t millis) const;
};
