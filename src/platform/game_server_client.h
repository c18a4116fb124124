// The game's side of the server's protocol. A call goes out on a worker, and its reply comes exactly once, on the main
// thread, on a later frame. After a request to a server times out, calls to it fail at once for the same length of
// time, so that one silent server costs a start one time-out and not one for each call.
#pragma once

#include <functional>
#include <map>
#include <variant>

#include "engine/core/json_fwd.h"
#include "platform/session.h"
#include "platform/settings.h"

struct Account {
  std::string userId, username, displayName;
};

template <class T>
struct ServerReply {
  std::optional<T> value;  // Nothing when the call failed.
  std::string error;
  bool unauthorized = false;    // The server turned the token or the key down.
  bool forbidden = false;       // The server refused what was asked of it, as for a device id that was replaced.
  bool unknownAddress = false;  // The server has no such route, as an older one for a newer call.
};

struct StorageObject {
  std::string key, value;
};

class GameServerClient {
 public:
  template <class T>
  using OnReply = std::function<void(ServerReply<T>)>;

  explicit GameServerClient(Settings::Server server) : server_(std::move(server)) {}

  // Makes the device's account when it has none.
  void AuthenticateDevice(const std::string& deviceId, OnReply<Session> onReply) const;
  void RefreshSession(const Session& session, OnReply<Session> onReply) const;

  // From now on the account signs in with the new id only; the old one opens nothing.
  void ReplaceDevice(const Session& session, const std::string& newDeviceId, OnReply<std::monostate> onReply) const;

  void GetAccount(const Session& session, OnReply<Account> onReply) const;
  void UpdateAccount(const Session& session, const std::optional<std::string>& username, const std::string& displayName,
                     OnReply<Account> onReply) const;

  // An object that does not exist reads as an empty text.
  void ReadObject(const Session& session, const std::string& collection, const std::string& key,
                  OnReply<std::string> onReply) const;
  void WriteObject(const Session& session, const std::string& collection, const std::string& key,
                   const std::string& value, OnReply<std::monostate> onReply) const;
  // All of them in one request, written all or none. A server that does not know that request, as an older one, gets
  // them one at a time instead, and then a failure may leave the first ones written.
  void WriteObjects(const Session& session, const std::string& collection, std::vector<StorageObject> objects,
                    OnReply<std::monostate> onReply) const;

  void CallFunction(const Session& session, const std::string& id, const std::string& payload,
                    OnReply<std::string> onReply) const;

  void FetchSettings(const std::string& environment, OnReply<std::map<std::string, std::string>> onReply) const;

  // Lets calls go out at once again, as to a server started afresh.
  static void ForgetSilence();

 private:
  template <class T>
  void Call(const char* method, const std::string& path, const std::string& bearer, const Json& body,
            T (*read)(const Json&), OnReply<T> onReply) const;

  Settings::Server server_;
};
