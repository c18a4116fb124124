// The secrets of one data folder in a file that only its owner can read, outside that folder, under $XDG_STATE_HOME
// (usually ~/.local/state): deleting the data folder and starting again at the same place finds them. The file also
// notes which secrets the keyring holds in its place, so that a keyring that does not answer is never taken for one
// that has nothing.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

struct CredentialRecord {
  std::map<std::string, std::string> secrets;
  std::set<std::string> inKeyring;
  bool salvaged = false;  // From a damaged file, which may have lost some of them.

  bool operator==(const CredentialRecord&) const = default;
};

namespace CredentialFile {

// The file for a data folder, named after a digest of its path. Empty when there is no home to put it in.
std::filesystem::path For(const std::filesystem::path& dataFolder);

// Nothing when there is no such file. A file that cannot be decoded is set aside, and whatever secrets can still be
// read in its text are kept, with a warning.
std::optional<CredentialRecord> Read(const std::filesystem::path& file, const std::filesystem::path& dataFolder);

// Salvages `"name": "secret"` pairs from a text that is no longer JSON.
std::map<std::string, std::string> SecretsInText(const std::string& text);

// What the file holds.
std::string Text(const std::filesystem::path& dataFolder, const CredentialRecord& record);

}  // namespace CredentialFile
