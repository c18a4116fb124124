// What the server keeps: its signing secret, the accounts, and each account's storage objects. Any thread may call it.
#pragma once

#include "server/database.h"

class Store {
 public:
  static constexpr int kMaxObjectsPerAccount = 32;

  struct Account {
    std::string userId, username, displayName;
  };
  struct SignIn {
    Account account;
    bool created = false;
  };
  struct ObjectId {
    std::string userId, collection, key;
  };

  explicit Store(const std::filesystem::path& folder);

  const std::string& SigningSecret() const { return signingSecret_; }

  // Finds the device's account, or makes it. Only a hash of the id is kept.
  SignIn SignInDevice(const std::string& deviceId);
  std::optional<Account> FindAccount(const std::string& userId);
  // False when another account has the username.
  bool UpdateAccount(const Account& account);

  std::optional<std::string> ReadObject(const ObjectId& id);
  // False when the object is new and its owner has no room for more.
  bool WriteObject(const ObjectId& id, const std::string& value);

 private:
  Database database_;
  std::string signingSecret_;
};
