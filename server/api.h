// The server's protocol apart from its sockets: one request in, one answer out. Any thread may call it.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include "server/game_server.h"
#include "server/sign_up_quota.h"
#include "server/store.h"

struct ApiRequest {
  std::string method, path;
  std::string bearer;  // The server key or a login token, as the route demands.
  std::string body;
  std::string peer;  // The client's address, as sign-ups are counted by; empty on a local socket.
};

struct ApiAnswer {
  int status = 200;
  std::string body;

  static ApiAnswer Refusal(int status, const std::string& reason);
};

class Api {
 public:
  // A stored record's text. The game's largest, the inventory with every item owned, is some 49 KB (55 KB as a body).
  static constexpr size_t kMaxRecordBytes = 256 << 10;
  // The largest body of a route that writes one record: the record, quoted. Quoting adds an eighth to the game's
  // records.
  static constexpr size_t kMaxBodyBytes = kMaxRecordBytes + kMaxRecordBytes / 4;

  // The most objects that one request writes together, all or none; its body may be as many times as large.
  static constexpr size_t kMaxObjectsPerWrite = 8;
  // The largest body of any route.
  static constexpr size_t kMaxObjectsBodyBytes = kMaxBodyBytes * kMaxObjectsPerWrite;

  explicit Api(GameServerOptions options);

  // Whether a request whose head has come may send its body of that many bytes: nothing when it may, else the refusal
  // to answer with at once. It checks the address, the key or the token's signature, and the route's limit of a body,
  // and never touches the database, so it costs little before anyone is trusted.
  std::optional<ApiAnswer> Admit(const ApiRequest& head, size_t bodyBytes) const;

  // Never throws: a bad request gets a 4xx, and a fault of the server's own a 500 and a warning.
  ApiAnswer Handle(const ApiRequest& request);
  // The same, for a caller that must not wait for the disk: `reply` is called before it returns, or, for a write of
  // objects, on the database's thread once the write is durable. It must not wait.
  using Reply = std::function<void(ApiAnswer)>;
  void Handle(const ApiRequest& request, Reply reply);
  // Returns once every write handed over before has been answered.
  void FinishWrites();

 private:
  // Objects that a request writes, once its checks have passed.
  struct PendingWrite {
    std::string userId, collection;
    std::vector<Store::KeyedValue> objects;
  };

  // The answer, or nothing with `write` filled in when what is left is to write those objects.
  nlohmann::json Route(const ApiRequest& request, std::optional<PendingWrite>& write);

  void RequireServerKey(const ApiRequest& request) const;
  // Gives the token's own id too when asked for it. A token opened with a device id that the account has replaced since
  // is refused, unless `openedBeforeReplacement` is given to learn of it.
  Store::Account AccountOfToken(const std::string& token, const std::string& purpose, std::string* tokenId = nullptr,
                                bool* openedBeforeReplacement = nullptr);
  nlohmann::json NewSession(const Store::Account& account, bool created);

  nlohmann::json SignInDevice(const ApiRequest& request);
  nlohmann::json Refresh(const ApiRequest& request);
  nlohmann::json ServeAccount(const ApiRequest& request);
  nlohmann::json ReplaceDevice(const ApiRequest& request);
  nlohmann::json ServeObject(const ApiRequest& request, const Store::ObjectId& id, std::optional<PendingWrite>& write);
  void WriteObjects(const ApiRequest& request, const std::string& userId, const std::string& collection,
                    std::optional<PendingWrite>& write);
  // The answer to a write, or its refusal.
  nlohmann::json Saved(Store::Write outcome);
  nlohmann::json CallFunction(const ApiRequest& request, const std::string& name);

  // Says that the database is full once an hour at most, rather than once a request.
  void ReportFull();

  GameServerOptions options_;
  Store store_;
  SignUpQuota signUps_;
  std::atomic<std::int64_t> lastFullReport_ = -(std::int64_t{1} << 40);
};
