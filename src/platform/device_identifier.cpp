/*
 * Produces two kinds of device id: one worked out from the machine id and the user number, the
 * same on each call, and a random GUID. A forced value, held for the whole process, takes
 * precedence over the derived one only.
 */
#include "platform/device_identifier.h"

#include <fmt/format.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <stdexcept>

#include "engine/core/files.h"

namespace DeviceIdentifier {
namespace {

constexpr int kMachineIdLength = 32;

std::optional<std::string> forced;

}  // namespace

std::string Derived() {
  if (forced) return *forced;
  for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    const std::string machineId = ReadFile(file).value_or("");
    // A missing, unreadable or short file is passed over for the next one.
    if (machineId.size() < kMachineIdLength) continue;
    const std::string purpose = fmt::format("zovastyle device of user {}", getuid());
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    // The machine id is the key and the purpose the message. Only the first 32 characters count,
    // which leaves out the file's trailing newline. Changing the text or the length would change
    // the id, and with it the account it finds.
    if (HMAC(EVP_sha256(), machineId.data(), kMachineIdLength, reinterpret_cast<const unsigned char*>(purpose.data()),
             purpose.size(), digest.data(), nullptr)) {
      return fmt::format("{:02x}", fmt::join(digest, ""));
    }
  }
  return kUnavailable;
}

void Force(std::string identifier) { forced = std::move(identifier); }

std::string NewGuid() {
  std::array<unsigned char, 16> bytes;
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("the system has no random numbers to give");
  bytes[6] = (bytes[6] & 0x0f) | 0x40;  // Version 4, variant 1.
  bytes[8] = (bytes[8] & 0x3f) | 0x80;
  // Two digits for each byte, leading zeros included, so the offsets below always cut 32 digits
  // into 8-4-4-4-12.
  const std::string hex = fmt::format("{:02x}", fmt::join(bytes, ""));
  return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                     hex.substr(20));
}

}  // namespace DeviceIdentifier
