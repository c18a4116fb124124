#include "server/store.h"

#include <fstream>

#include "server/crypto.h"
#include "server/game_server.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSchema[] = {
    "CREATE TABLE IF NOT EXISTS secrets (name TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, device_hash TEXT NOT NULL UNIQUE,"
    " username TEXT NOT NULL UNIQUE, display_name TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS objects (owner TEXT NOT NULL, collection TEXT NOT NULL, key TEXT NOT NULL,"
    " value TEXT NOT NULL, PRIMARY KEY (owner, collection, key))",
};
constexpr std::string_view kAccountOfDevice = "SELECT id, username, display_name FROM accounts WHERE device_hash = ?";
constexpr std::string_view kOwnerOfUsername = "SELECT id FROM accounts WHERE username = ?";

// The file holds the signing secret, so it is made private before anything is written to it.
fs::path PrivateDatabaseFile(const fs::path& folder) {
  fs::create_directories(folder);
  const fs::path file = folder / "server.db";
  if (!fs::exists(file)) {
    std::ofstream(file, std::ios::app).close();
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  }
  return file;
}

Store::Account ToAccount(const SqlConnection::Row& row) { return {row[0], row[1], row[2]}; }

// Ten letters that can be read aloud. They follow from the account's id, so a device gets the same name everywhere.
std::string MakeUsername(const std::string& userId, int attempt) {
  constexpr std::string_view kConsonants = "bcdfghjklmnprstvz", kVowels = "aeiou";
  const std::string digest = Crypto::Sha256Hex(userId + std::to_string(attempt));
  std::string name;
  for (size_t i = 0; i < 10; ++i) {
    const std::string_view letters = i % 2 ? kVowels : kConsonants;
    name += letters[std::stoul(digest.substr(i * 4, 4), nullptr, 16) % letters.size()];
  }
  return name;
}

}  // namespace

Store::Store(const fs::path& folder) : database_(PrivateDatabaseFile(folder)) {
  // Otherwise a damaged page would show only later, as requests that fail for ever.
  if (database_.Read("PRAGMA quick_check(1)", {}).value()[0] != "ok") throw DamagedDatabase("database: it is damaged");
  database_.Write([&](SqlConnection& sql) {
    for (std::string_view table : kSchema) sql.Run(table);
    sql.Run("INSERT OR IGNORE INTO secrets VALUES ('signing', ?)", {Crypto::RandomHex(32)});
    signingSecret_ = sql.Run("SELECT value FROM secrets WHERE name = 'signing'").value()[0];
  });
}

Store::SignIn Store::SignInDevice(const std::string& deviceId) {
  const std::string deviceHash = Crypto::Sha256Hex("device:" + deviceId);
  if (const auto row = database_.Read(kAccountOfDevice, {deviceHash})) return {ToAccount(*row)};

  SignIn signIn;
  database_.Write([&](SqlConnection& sql) {
    if (const auto row = sql.Run(kAccountOfDevice, {deviceHash})) {
      signIn.account = ToAccount(*row);  // Another request made it a moment ago.
      return;
    }
    Account& account = signIn.account;
    account.userId = Crypto::Sha256Hex("account:" + deviceHash).substr(0, 32);
    int attempt = 0;
    do {
      account.username = MakeUsername(account.userId, attempt++);
    } while (sql.Run(kOwnerOfUsername, {account.username}));
    sql.Run("INSERT INTO accounts VALUES (?, ?, ?, '')", {account.userId, deviceHash, account.username});
    signIn.created = true;
  });
  return signIn;
}

std::optional<Store::Account> Store::FindAccount(const std::string& userId) {
  const auto row = database_.Read("SELECT id, username, display_name FROM accounts WHERE id = ?", {userId});
  return row ? std::optional(ToAccount(*row)) : std::nullopt;
}

bool Store::UpdateAccount(const Account& account) {
  bool taken = false;
  database_.Write([&](SqlConnection& sql) {
    const auto owner = sql.Run(kOwnerOfUsername, {account.username});
    taken = owner && (*owner)[0] != account.userId;
    if (taken) return;
    sql.Run("UPDATE accounts SET username = ?, display_name = ? WHERE id = ?",
            {account.username, account.displayName, account.userId});
  });
  return !taken;
}

std::optional<std::string> Store::ReadObject(const ObjectId& id) {
  auto row = database_.Read("SELECT value FROM objects WHERE owner = ? AND collection = ? AND key = ?",
                            {id.userId, id.collection, id.key});
  return row ? std::optional(std::move((*row)[0])) : std::nullopt;
}

bool Store::WriteObject(const ObjectId& id, const std::string& value) {
  bool full = false;
  database_.Write([&](SqlConnection& sql) {
    const auto others = sql.Run("SELECT count(*) FROM objects WHERE owner = ? AND NOT (collection = ? AND key = ?)",
                                {id.userId, id.collection, id.key});
    full = std::stoi(others.value()[0]) >= kMaxObjectsPerAccount;
    if (full) return;
    sql.Run("INSERT INTO objects VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET value = excluded.value",
            {id.userId, id.collection, id.key, value});
  });
  return !full;
}
