// The few cryptographic primitives the server needs, over OpenSSL.
#pragma once

#include <string>
#include <string_view>

namespace Crypto {

std::string RandomHex(int bytes);
std::string Sha256Hex(std::string_view text);

// Takes the same time wherever the two differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace Crypto
