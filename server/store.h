// What the server keeps: its signing secret, the accounts, and each account's storage objects. Any thread may call it.
#pragma once

#include <cstdint>

#include "server/database.h"

// How much the store may hold. Writes beyond them are refused; what is there stays.
struct StoreLimits {
  std::int64_t databaseBytes = std::int64_t{1} << 30;
  std::int64_t accountBytes = 512 << 10;  // The values of one account's objects, all told.
};

class Store {
 public:
  static constexpr int kMaxObjectsPerAccount = 32;

  struct Account {
    std::string userId, username, displayName;
    // Stands for the device id that the account signs in with now. A token carries the one it was opened with, so
    // that replacing the id ends every session opened before.
    std::string deviceMark;
  };
  struct SignIn {
    Account account;
    bool created = false;
    bool retired = false;  // The id was replaced by another: no account is given for it.
    bool refused = false;  // The id has no account, and none was made: the caller said no, or the database is full.
    bool full = false;     // Of those, the database was full.
  };
  enum class Write { kSaved, kAccountFull, kDatabaseFull };
  struct ObjectId {
    std::string userId, collection, key;
  };
  struct KeyedValue {
    std::string key, value;
  };

  // Throws DamagedDatabase when the file in the folder is damaged, is some other program's, has a weak signing secret
  // or cannot be written.
  explicit Store(const std::filesystem::path& folder, StoreLimits limits = {});

  const std::string& SigningSecret() const { return signingSecret_; }

  // Finds the device's account, or makes it if `mayMake` agrees. Only a hash of the id is kept.
  SignIn SignInDevice(
      const std::string& deviceId, const std::function<bool()>& mayMake = [] { return true; });
  // The account signs in with the new id from now on, and the old one opens nothing. False when the new id is
  // another account's or was retired, or when the account's id is no longer the one that `deviceMark` stands for:
  // another replacement came first. Decided in one transaction, so of two at once only one is made.
  bool ReplaceDevice(const std::string& userId, const std::string& deviceMark, const std::string& newDeviceId);
  // Whether the account signs in with this id now.
  bool SignsInWith(const std::string& userId, const std::string& deviceId);
  std::optional<Account> FindAccount(const std::string& userId);
  // False when another account has the username, in any mix of capitals.
  bool UpdateAccount(const Account& account);

  // A refresh token serves once: spending it is what lets a new one be made. Expired ones are forgotten, and an
  // account keeps only its newest few.
  std::string NewRefreshToken(const std::string& userId, std::int64_t expiresAt, std::int64_t now);
  // False when the token was spent already, or forgotten, or is another account's.
  bool SpendRefreshToken(const std::string& id, const std::string& userId);

  std::optional<std::string> ReadObject(const ObjectId& id);
  // Writes all of them in one transaction or, when any is refused, none: when one is new and its owner has no room for
  // more, or when they would take the owner or the database past its limit. The keys differ. It returns at once, and
  // `written` is called on the database's thread once the outcome is durable, or with why the database failed; it
  // must not wait.
  using Written = std::function<void(Write outcome, std::exception_ptr failed)>;
  void WriteObjects(std::string userId, std::string collection, std::vector<KeyedValue> objects, Written written);
  // Returns once every write handed over before has been answered.
  void FinishWrites();

 private:
  Database database_;
  const StoreLimits limits_;
  std::string signingSecret_;
};
