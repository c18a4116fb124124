/*
 * Draws random bytes and hashes text through OpenSSL, writing each byte as two lowercase hex
 * digits, and compares secrets in constant time.
 */
#include "server/crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace Crypto {

std::string RandomHex(int bytes) {
  std::vector<unsigned char> random(bytes);
  // The buffer starts as zeros, so an ignored failure could hand out a predictable key.
  if (RAND_bytes(random.data(), bytes) != 1) throw std::runtime_error("the system has no random numbers to give");
  return fmt::format("{:02x}", fmt::join(random, ""));
}

std::string Sha256Hex(std::string_view text) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool SameSecret(std::string_view a, std::string_view b) {
  // Sizes must match first, because CRYPTO_memcmp reads a.size() bytes from both.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace Crypto
