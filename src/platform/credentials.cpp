#include "platform/credentials.h"

#include <set>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/json_parsing.h"
#include "engine/core/log.h"
#include "platform/credential_file.h"
#include "platform/data_folder.h"
#include "platform/disk_writes.h"
#include "platform/keyring_thread.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace Credentials {
namespace {

// Where earlier versions kept the secrets that no keyring took: in the data folder itself.
constexpr char kFolderFileName[] = "credentials.json";

enum class Asking { None, Waiting, Answered, Silent };

struct Stores {
  Stores() : onFolderChange(DataFolder::Changed().Add([this] { Open(); })) { Open(); }

  void Open();
  void AskKeyring();
  void OnKeyringAnswer(std::optional<std::map<std::string, std::string>> found);
  void TakeEarlierFiles();
  void TakeSetAside();
  void GiveUpOnKeyring();
  void MoveToKeyring();
  void Write(std::function<void(bool)> done = nullptr);

  std::unique_ptr<KeyringThread> keyring;
  fs::path folder, file;
  CredentialRecord record;                          // What the private file holds, or soon will.
  std::map<std::string, std::string> keyringHolds;  // As it last answered, or has since taken.
  bool folderKnown = false, writeFailed = false, saidSilent = false;
  std::uint64_t writesAsked = 0;
  std::vector<std::pair<std::uint64_t, std::function<void(bool)>>> waiting;  // By the write that answers them.
  std::set<std::string> moving;
  std::map<std::string, std::string> setAside;  // From damaged files of earlier versions.
  Asking asking = Asking::None;
  Clock::time_point deadline;
  std::chrono::milliseconds patience = kKeyringPatience;
  std::uint64_t generation = 0;  // Answers for an earlier folder or keyring are dropped.
  Subscription onFolderChange;
};

Stores& TheStores() {
  static Stores stores;
  return stores;
}

// Said once for a folder, in words for the player: the keyring's own error goes to the debug log.
void SayKeyringSilent(bool& said, const fs::path& file) {
  if (std::exchange(said, true)) return;
  Log::Info("No keyring answers, so this folder's login is kept in {}", file.empty() ? "memory only" : file.string());
}

void Stores::Open() {
  ++generation;
  record = {};
  keyringHolds.clear();
  moving.clear();
  waiting.clear();
  setAside.clear();
  folderKnown = writeFailed = saidSilent = false;
  asking = Asking::None;
  folder = DataFolder::IsOpen() ? DataFolder::Path() : fs::path();
  file = folder.empty() ? fs::path() : CredentialFile::For(folder);
  if (folder.empty()) return;
  if (!file.empty()) {
    if (auto kept = CredentialFile::Read(file, folder)) {
      folderKnown = !kept->salvaged;
      record = std::move(*kept);
      record.salvaged = false;
    }
  }
  TakeEarlierFiles();
  AskKeyring();
}

// A data folder of an earlier version may hold the secrets, whole or in a file that was set aside as damaged. They move
// to the private file, and the folder's own file goes once they are safely there.
void Stores::TakeEarlierFiles() {
  const fs::path earlier = folder / kFolderFileName;
  std::vector<fs::path> damaged;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(kFolderFileName) && name.ends_with(".damaged")) damaged.push_back(entry.path());
  }
  const auto take = [&](const std::map<std::string, std::string>& secrets, const char* how) {
    for (const auto& [name, secret] : secrets) {
      if (record.secrets.contains(name) || record.inKeyring.contains(name) || secret.empty()) continue;
      record.secrets[name] = secret;
      Log::Info("This folder's \"{}\" was found in {}, and is kept apart from the folder from now on", name, how);
    }
  };
  bool found = false;
  if (const std::optional<std::string> text = ReadFile(earlier)) {
    found = true;
    std::map<std::string, std::string> secrets;
    const Json json = ParseJsonOrNull(*text);
    if (json.is_object()) {
      for (const auto& [name, secret] : json.items())
        if (secret.is_string()) secrets[name] = secret.get<std::string>();
      take(secrets, "the folder's own credentials file");
    } else {
      take(CredentialFile::SecretsInText(*text), "the folder's damaged credentials file");
    }
  }
  // Older than the keyring's, perhaps, so they serve only where it has none (TakeSetAside).
  for (const fs::path& aside : damaged) setAside.merge(CredentialFile::SecretsInText(ReadFile(aside).value_or("")));
  if (!found) return;
  folderKnown = true;
  Write([earlier, at = generation](bool written) {
    if (!written || at != TheStores().generation) return;
    std::error_code ignored;
    fs::remove(earlier, ignored);
  });
}

void Stores::TakeSetAside() {
  for (const auto& [name, secret] : std::exchange(setAside, {})) {
    if (record.secrets.contains(name) || record.inKeyring.contains(name) || keyringHolds.contains(name)) continue;
    record.secrets[name] = secret;
    Log::Info("This folder's \"{}\" was found in a damaged credentials file set aside earlier", name);
    Write();
  }
}

void Stores::AskKeyring() {
  if (!keyring || folder.empty()) return TakeSetAside();
  asking = Asking::Waiting;
  deadline = Clock::now() + patience;
  keyring->Ask([at = generation, place = folder.string()](Keyring& asked) -> Action {
    return [at, found = asked.Read(place)] {
      if (at == TheStores().generation) TheStores().OnKeyringAnswer(found);
    };
  });
}

void Stores::OnKeyringAnswer(std::optional<std::map<std::string, std::string>> found) {
  // Too late: the run has gone on without it, and the answer may not match what has happened since.
  if (asking != Asking::Waiting) return;
  if (!found) return GiveUpOnKeyring();
  asking = Asking::Answered;
  keyringHolds = std::move(*found);
  std::erase_if(keyringHolds, [](const auto& held) { return held.second.empty(); });
  if (!keyringHolds.empty()) folderKnown = true;
  TakeSetAside();
  MoveToKeyring();
}

void Stores::GiveUpOnKeyring() {
  asking = Asking::Silent;
  SayKeyringSilent(saidSilent, file);
  TakeSetAside();
}

// The file's secret is the newer one, so it replaces the keyring's.
void Stores::MoveToKeyring() {
  if (asking != Asking::Answered) return;
  for (const auto& [name, secret] : record.secrets) {
    if (!moving.insert(name).second) continue;
    keyring->Ask([at = generation, place = folder.string(), name, secret](Keyring& asked) -> Action {
      return [at, name, secret, stored = asked.Store(place, name, secret)] {
        Stores& stores = TheStores();
        if (at != stores.generation) return;
        stores.moving.erase(name);
        if (!stored) {
          Log::Debug("The keyring did not take \"{}\", which stays in the private file", name);
          return;
        }
        stores.keyringHolds[name] = secret;
        const auto kept = stores.record.secrets.find(name);
        if (kept == stores.record.secrets.end() || kept->second != secret) return stores.MoveToKeyring();
        stores.record.secrets.erase(kept);
        if (secret.empty()) {
          stores.record.inKeyring.erase(name);
        } else {
          stores.record.inKeyring.insert(name);
        }
        stores.Write();
      };
    });
  }
}

// Through the data folder's writes, so that a failure is told to the player like any other, and a flush covers it.
void Stores::Write(std::function<void(bool)> done) {
  if (folder.empty()) return done ? done(true) : void();
  if (file.empty()) {
    SayKeyringSilent(saidSilent, file);
    return done ? done(false) : void();
  }
  std::error_code error;
  if (fs::create_directories(file.parent_path(), error)) {
    fs::permissions(file.parent_path().parent_path(), fs::perms::owner_all, error);
    fs::permissions(file.parent_path(), fs::perms::owner_all, error);
  }
  const std::uint64_t number = ++writesAsked;
  if (done) waiting.emplace_back(number, std::move(done));
  // A later request takes the place of an earlier one, and hears for it too.
  DiskWrites::Request(
      file.string(), [this] { return CredentialFile::Text(folder, record); },
      [this, at = generation, number](const std::optional<std::string>& failure) {
        // The disk's writer has told of the failure already, and the player is told by the storage notice.
        if (failure) Log::Debug("The login cannot be kept: {}", *failure);
        if (at != generation) return;
        writeFailed = failure.has_value();
        std::vector<std::function<void(bool)>> heard;
        std::erase_if(waiting, [&](auto& entry) {
          if (entry.first > number) return false;
          heard.push_back(std::move(entry.second));
          return true;
        });
        for (const auto& hear : heard) hear(!failure);
      });
}

}  // namespace

void UseKeyring(std::unique_ptr<Keyring> keyring, std::chrono::milliseconds patience) {
  Stores& stores = TheStores();
  stores.patience = patience;
  stores.keyring = keyring ? std::make_unique<KeyringThread>(std::move(keyring)) : nullptr;
  stores.Open();
}

bool Settled() {
  Stores& stores = TheStores();
  if (stores.asking == Asking::Waiting && Clock::now() >= stores.deadline) {
    Log::Debug("The keyring has not answered in {} ms", stores.patience.count());
    stores.GiveUpOnKeyring();
  }
  return stores.asking != Asking::Waiting;
}

bool Unreachable(const std::string& name) {
  const Stores& stores = TheStores();
  return stores.asking == Asking::Silent && stores.record.inKeyring.contains(name) &&
         !stores.record.secrets.contains(name);
}

bool KeyringSilentOnUnknownFolder() {
  const Stores& stores = TheStores();
  return stores.asking == Asking::Silent && !stores.folderKnown;
}

std::string Get(const std::string& name) {
  const Stores& stores = TheStores();
  if (const auto kept = stores.record.secrets.find(name); kept != stores.record.secrets.end()) return kept->second;
  if (const auto kept = stores.keyringHolds.find(name); kept != stores.keyringHolds.end()) return kept->second;
  return "";
}

void Set(const std::string& name, const std::string& secret) {
  Stores& stores = TheStores();
  if (Get(name) == secret) {
    if (stores.writeFailed) stores.Write();
    return;
  }
  // With a keyring, an empty secret stays in the file until the keyring has taken it too, so that an older one there
  // never shows through.
  if (secret.empty() && !stores.keyring) {
    stores.record.secrets.erase(name);
  } else {
    stores.record.secrets[name] = secret;
  }
  stores.Write();
  stores.MoveToKeyring();
}

void Keep(const std::string& name, const std::string& secret, std::function<void(bool)> done) {
  Stores& stores = TheStores();
  stores.record.secrets[name] = secret;
  stores.Write(std::move(done));
  stores.MoveToKeyring();
}

}  // namespace Credentials
