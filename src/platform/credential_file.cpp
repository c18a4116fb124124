/*
 * Names, encodes and reads the private file that holds one data folder's secrets. For derives the
 * file's path from the folder's, Text makes its content, and Read decodes it or salvages what it
 * can. The folder's path is stored inside as well, and Read compares it before it accepts the
 * record.
 */
#include "platform/credential_file.h"

#include <openssl/sha.h>

#include <cstdlib>
#include <regex>
#include <system_error>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/json_parsing.h"
#include "engine/core/log.h"
#include "platform/atomic_file.h"

namespace fs = std::filesystem;

namespace CredentialFile {
namespace {

// Of the 64 hex digits of a SHA-256, so 128 bits remain to tell folders apart.
constexpr int kDigestLettersInName = 32;

fs::path StateHome() {
  const auto absolute = [](const char* variable) -> fs::path {
    const char* value = std::getenv(variable);
    // A relative path counts as unset, since it would lead to a different place with each working
    // directory.
    return value && *value == '/' ? value : "";
  };
  if (fs::path state = absolute("XDG_STATE_HOME"); !state.empty()) return state;
  if (fs::path home = absolute("HOME"); !home.empty()) return home / ".local/state";
  return {};
}

std::string Digest(const std::string& text) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
  std::string hex;
  for (unsigned char byte : digest) hex += fmt::format("{:02x}", byte);
  return hex.substr(0, kDigestLettersInName);
}

}  // namespace

std::string Text(const fs::path& dataFolder, const CredentialRecord& record) {
  Json json = {{"folder", dataFolder.string()}, {"secrets", record.secrets}, {"inKeyring", record.inKeyring}};
  return json.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
}

namespace {

// Throws Json::exception for a missing key or a wrong type, which sends Read on to salvaging.
CredentialRecord Decode(const Json& json) {
  CredentialRecord record;
  for (const auto& [name, secret] : json.at("secrets").items()) record.secrets[name] = secret.get<std::string>();
  for (const Json& name : json.at("inKeyring")) record.inKeyring.insert(name.get<std::string>());
  return record;
}

}  // namespace

fs::path For(const fs::path& dataFolder) {
  const fs::path home = StateHome();
  if (home.empty()) return {};
  // The digest is of the path as it is spelled, so callers must spell a folder the same way each
  // time to reach the same file.
  return home / "zovastyle" / "folders" / (Digest(dataFolder.string()) + ".json");
}

std::map<std::string, std::string> SecretsInText(const std::string& text) {
  // Takes names of letters only and values of 10 to 4096 characters without quotes or backslashes:
  // "token": "abcdefghij" is found, but a value of "abc" is not.
  static const std::regex pair(R"re("([A-Za-z]+)"\s*:\s*"([^"\\]{10,4096})")re");
  std::map<std::string, std::string> secrets;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), pair); match != std::sregex_iterator(); ++match) {
    // The folder's path has the same form as a secret and must not pass for one. Of a repeated
    // name the first value is kept.
    if ((*match)[1] != "folder") secrets.emplace((*match)[1], (*match)[2]);
  }
  return secrets;
}

std::optional<CredentialRecord> Read(const fs::path& file, const fs::path& dataFolder) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) return std::nullopt;
  // Text that does not parse becomes null, on which `at` throws, so it takes the same way as a
  // record with missing parts.
  const Json json = ParseJsonOrNull(*text);
  try {
    if (json.at("folder") == dataFolder.string()) return Decode(json);
  } catch (const Json::exception&) {
  }
  // Another folder's digest would have to be the same for its folder to differ, so the file is damaged either way.
  CredentialRecord salvaged{.secrets = SecretsInText(*text), .salvaged = true};
  SetFileAside(file);
  Log::Warning("The private file of this folder's login was damaged; {} of its secrets could still be read",
               salvaged.secrets.size());
  return salvaged;
}

}  // namespace CredentialFile
