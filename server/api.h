// The server's protocol apart from its sockets: one request in, one answer out. Any thread may call it.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "server/game_server.h"
#include "server/store.h"

struct ApiRequest {
  std::string method, path;
  std::string bearer;  // The server key or a login token, as the route demands.
  std::string body;
};

struct ApiAnswer {
  int status = 200;
  std::string body;

  static ApiAnswer Refusal(int status, const std::string& reason);
};

class Api {
 public:
  static constexpr size_t kMaxBodyBytes = 1 << 20;

  explicit Api(GameServerOptions options);

  // Never throws: a bad request gets a 4xx, and a fault of the server's own a 500 and a warning.
  ApiAnswer Handle(const ApiRequest& request);

 private:
  nlohmann::json Route(const ApiRequest& request);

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
  nlohmann::json ServeObject(const ApiRequest& request, const Store::ObjectId& id);
  nlohmann::json CallFunction(const ApiRequest& request, const std::string& name);

  GameServerOptions options_;
  Store store_;
};
