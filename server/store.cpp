#include "server/store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <sstream>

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
    "CREATE TABLE IF NOT EXISTS refresh_tokens (id TEXT PRIMARY KEY, account TEXT NOT NULL, expires INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS retired_devices (device_hash TEXT PRIMARY KEY)",
};
// The columns of each table, in order. A file with other tables, or with these in another shape, is someone else's.
const std::map<std::string, std::string, std::less<>> kColumns = {
    {"secrets", "name value"},
    {"accounts", "id device_hash username display_name"},
    {"objects", "owner collection key value"},
    {"refresh_tokens", "id account expires"},
    {"retired_devices", "device_hash"},
};
constexpr size_t kSecretHexDigits = 64;
constexpr int kLiveRefreshTokensPerAccount = 16;
constexpr std::string_view kAccountOfDevice =
    "SELECT id, username, display_name, device_hash FROM accounts WHERE device_hash = ?";
constexpr std::string_view kRetiredDevice = "SELECT 1 FROM retired_devices WHERE device_hash = ?";

// Values are kept as their bytes, whose number SQLite knows without reading them, as it does not the bytes of a text.
// A value written by an older server is still a text until it is next written.
constexpr std::string_view kObjectSizes =
    "SELECT collection, key, CASE typeof(value) WHEN 'blob' THEN length(value) ELSE length(CAST(value AS BLOB)) END"
    " FROM objects WHERE owner = ?";
// Usernames are plain ASCII, so SQLite's case folding is all there is to it.
constexpr std::string_view kOwnerOfUsername = "SELECT id FROM accounts WHERE username = ? COLLATE NOCASE";

// The file holds the signing secret, so it is private from the moment it exists, and one left open to others by an
// older server is closed to them. SQLite gives its journal files the same mode.
fs::path PrivateDatabaseFile(const fs::path& folder) {
  std::error_code failed;
  fs::create_directories(folder, failed);
  if (failed) throw DamagedDatabase(fmt::format("database: its folder cannot be made: {}", failed.message()));
  // The folder is the server's alone: it holds the database's journal files, and the game's own server's socket.
  fs::permissions(folder, fs::perms::owner_all, failed);
  if (failed) throw DamagedDatabase(fmt::format("database: its folder cannot be made private: {}", failed.message()));
  const fs::path file = folder / "server.db";
  // Without blocking: a pipe of that name would otherwise hold the start until something read from it.
  const int made = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
  if (made < 0) throw DamagedDatabase("database: server.db cannot be written");
  struct stat status {};
  const bool isFile = ::fstat(made, &status) == 0 && S_ISREG(status.st_mode);
  const bool narrowed = isFile && ((status.st_mode & 077) == 0 || ::fchmod(made, 0600) == 0);
  ::close(made);
  if (!isFile) throw DamagedDatabase("database: server.db is not a plain file");
  if (!narrowed) throw std::runtime_error("database: server.db cannot be made private");
  return file;
}

void RequireOurTables(Database& database) {
  const auto tables = database.Read(
      "SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE "
      "'sqlite_%' ORDER BY name)",
      {});
  std::istringstream names(tables.value()[0]);
  for (std::string table; names >> table;) {
    const auto ours = kColumns.find(table);
    const auto columns = database.Read("SELECT group_concat(name, ' ') FROM pragma_table_info(?)", {table});
    if (ours == kColumns.end() || columns.value()[0] != ours->second) {
      throw DamagedDatabase(fmt::format("database: server.db holds a table {} that is not the game server's", table));
    }
  }
}

// Only a hash of a device id is kept.
std::string DeviceHash(const std::string& deviceId) { return Crypto::Sha256Hex("device:" + deviceId); }
std::string DeviceMark(const std::string& deviceHash) {
  return Crypto::Sha256Hex("session:" + deviceHash).substr(0, 16);
}

Store::Account ToAccount(const SqlConnection::Row& row) { return {row[0], row[1], row[2], DeviceMark(row[3])}; }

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

// The pages in use, less the free ones that a write would take first. Asked as plain pragmas, which stay prepared,
// where the pragmas' table functions would prepare a statement of their own at every call.
bool HasRoom(SqlConnection& sql, std::int64_t limit, std::int64_t more) {
  const auto pages = [&](std::string_view pragma) { return std::stoll(sql.Run(pragma).value()[0]); };
  const std::int64_t used = pages("PRAGMA page_count") - pages("PRAGMA freelist_count");
  return used * pages("PRAGMA page_size") + more <= limit;
}

}  // namespace

Store::Store(const fs::path& folder, StoreLimits limits) : database_(PrivateDatabaseFile(folder)), limits_(limits) {
  // Otherwise a damaged page would show only later, as requests that fail for ever.
  if (database_.Read("PRAGMA quick_check(1)", {}).value()[0] != "ok") throw DamagedDatabase("database: it is damaged");
  RequireOurTables(database_);
  database_.Write([&](SqlConnection& sql) {
    for (std::string_view table : kSchema) sql.Run(table);
    sql.Run("INSERT OR IGNORE INTO secrets VALUES ('signing', ?)", {Crypto::RandomHex(kSecretHexDigits / 2)});
    signingSecret_ = sql.Run("SELECT value FROM secrets WHERE name = 'signing'").value()[0];
  });
  // Anyone could sign tokens with a secret that is empty or short.
  if (signingSecret_.size() < kSecretHexDigits) throw DamagedDatabase("database: its signing secret is too short");
}

Store::SignIn Store::SignInDevice(const std::string& deviceId, const std::function<bool()>& mayMake) {
  const std::string deviceHash = DeviceHash(deviceId);
  if (const auto row = database_.Read(kAccountOfDevice, {deviceHash})) return {ToAccount(*row)};

  SignIn signIn;
  database_.Write([&](SqlConnection& sql) {
    if (const auto row = sql.Run(kAccountOfDevice, {deviceHash})) {
      signIn.account = ToAccount(*row);  // Another request made it a moment ago.
      return;
    }
    // A replaced id opens nothing, not even a new account, so that its device can tell and use its new one.
    if (sql.Run(kRetiredDevice, {deviceHash})) {
      signIn.retired = true;
      return;
    }
    // An account with its tokens takes some hundreds of bytes.
    signIn.full = !HasRoom(sql, limits_.databaseBytes, 4096);
    if (signIn.full || !mayMake()) {
      signIn.refused = true;
      return;
    }
    Account& account = signIn.account;
    account.userId = Crypto::Sha256Hex("account:" + deviceHash).substr(0, 32);
    account.deviceMark = DeviceMark(deviceHash);
    int attempt = 0;
    do {
      account.username = MakeUsername(account.userId, attempt++);
    } while (sql.Run(kOwnerOfUsername, {account.username}));
    sql.Run("INSERT INTO accounts VALUES (?, ?, ?, '')", {account.userId, deviceHash, account.username});
    signIn.created = true;
  });
  return signIn;
}

bool Store::ReplaceDevice(const std::string& userId, const std::string& deviceMark, const std::string& newDeviceId) {
  const std::string newHash = DeviceHash(newDeviceId);
  bool replaced = false;
  database_.Write([&](SqlConnection& sql) {
    const auto owner = sql.Run("SELECT id FROM accounts WHERE device_hash = ?", {newHash});
    if (owner) {
      replaced = (*owner)[0] == userId;  // Asked again after an answer that was lost.
      return;
    }
    if (sql.Run(kRetiredDevice, {newHash})) return;
    const auto old = sql.Run("SELECT device_hash FROM accounts WHERE id = ?", {userId});
    // Checked here, in the transaction, so that a move that came first and took the account elsewhere is seen.
    if (!old || DeviceMark((*old)[0]) != deviceMark) return;
    sql.Run("INSERT OR IGNORE INTO retired_devices VALUES (?)", {(*old)[0]});
    sql.Run("UPDATE accounts SET device_hash = ? WHERE id = ?", {newHash, userId});
    replaced = true;
  });
  return replaced;
}

bool Store::SignsInWith(const std::string& userId, const std::string& deviceId) {
  return database_.Read("SELECT 1 FROM accounts WHERE id = ? AND device_hash = ?", {userId, DeviceHash(deviceId)})
      .has_value();
}

std::optional<Store::Account> Store::FindAccount(const std::string& userId) {
  const auto row =
      database_.Read("SELECT id, username, display_name, device_hash FROM accounts WHERE id = ?", {userId});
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

std::string Store::NewRefreshToken(const std::string& userId, std::int64_t expiresAt, std::int64_t now) {
  const std::string id = Crypto::RandomHex(16), expires = std::to_string(expiresAt);
  database_.Write([&](SqlConnection& sql) {
    sql.Run("DELETE FROM refresh_tokens WHERE expires <= ?", {std::to_string(now)});
    sql.Run("INSERT INTO refresh_tokens VALUES (?, ?, ?)", {id, userId, expires});
    // Tokens made in one second expire in the same one, so the order they were made in breaks the tie, and the one
    // just made is never among those let go.
    sql.Run(
        "DELETE FROM refresh_tokens WHERE account = ? AND id != ? AND id NOT IN"
        " (SELECT id FROM refresh_tokens WHERE account = ? ORDER BY expires DESC, rowid DESC LIMIT ?)",
        {userId, id, userId, std::to_string(kLiveRefreshTokensPerAccount)});
  });
  return id;
}

bool Store::SpendRefreshToken(const std::string& id, const std::string& userId) {
  bool live = false;
  database_.Write([&](SqlConnection& sql) {
    const auto owner = sql.Run("SELECT account FROM refresh_tokens WHERE id = ?", {id});
    live = owner && (*owner)[0] == userId;
    if (live) sql.Run("DELETE FROM refresh_tokens WHERE id = ?", {id});
  });
  return live;
}

std::optional<std::string> Store::ReadObject(const ObjectId& id) {
  auto row = database_.Read("SELECT value FROM objects WHERE owner = ? AND collection = ? AND key = ?",
                            {id.userId, id.collection, id.key});
  return row ? std::optional(std::move((*row)[0])) : std::nullopt;
}

void Store::FinishWrites() {
  try {
    database_.Write([](SqlConnection&) {});
  } catch (const std::exception&) {
    // The writes before it failed too, and were told so.
  }
}

void Store::WriteObjects(std::string userId, std::string collection, std::vector<KeyedValue> objects, Written written) {
  auto outcome = std::make_shared<Write>(Write::kSaved);
  auto change = [this, outcome, userId = std::move(userId), collection = std::move(collection),
                 objects = std::move(objects)](SqlConnection& sql) {
    // The owner's objects that stay beside these, and those that these replace, in one pass.
    std::int64_t staying = 0, stayingBytes = 0, replacedBytes = 0, newBytes = 0;
    sql.Each(kObjectSizes, {userId}, [&](const SqlConnection::Row& row) {
      const std::int64_t bytes = std::stoll(row[2]);
      if (row[0] == collection && std::ranges::any_of(objects, [&](const auto& o) { return o.key == row[1]; })) {
        replacedBytes += bytes;
      } else {
        ++staying;
        stayingBytes += bytes;
      }
    });
    for (const KeyedValue& object : objects) newBytes += static_cast<std::int64_t>(object.value.size());
    const std::int64_t growth = newBytes - replacedBytes;
    if (staying + static_cast<std::int64_t>(objects.size()) > kMaxObjectsPerAccount ||
        stayingBytes + newBytes > limits_.accountBytes) {
      *outcome = Write::kAccountFull;
    } else if (!HasRoom(sql, limits_.databaseBytes, growth)) {  // Records that stay or shrink take no room.
      *outcome = Write::kDatabaseFull;
    } else {
      for (const KeyedValue& object : objects) {
        sql.Run(
            "INSERT INTO objects VALUES (?, ?, ?, CAST(? AS BLOB)) ON CONFLICT DO UPDATE SET value = excluded.value",
            {userId, collection, object.key, object.value});
      }
    }
  };
  database_.Submit(std::move(change),
                   [outcome, written = std::move(written)](std::exception_ptr failed) { written(*outcome, failed); });
}
