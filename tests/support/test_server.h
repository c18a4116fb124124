// The real game server on loopback, in a folder of its own, for tests that link `game_server`.
#pragma once

#include <fstream>
#include <optional>

#include "engine/core/workers.h"
#include "platform/game_server_client.h"
#include "platform/wall_clock.h"
#include "server/game_server.h"
#include "support/folders.h"

class TestServer {
 public:
  TestServer() { Start(); }

  // After a stop it comes back on the same port, with what it had stored.
  void Start() {
    running_.emplace(options);
    options.port = running_->Port();
    address_ = running_->Address();
  }
  void Stop() { running_.reset(); }

  Settings::Server ClientSettings() const { return {address_, options.serverKey}; }
  GameServerClient Client() const { return GameServerClient(ClientSettings()); }

  void Author(const std::string& fileName, const std::string& text) { std::ofstream(folder.Path() / fileName) << text; }

  TempFolder folder;
  GameServerOptions options{.dataFolder = folder.Path() / "data",
                            .contentFolder = folder.Path(),
                            .serverKey = "the-key-of-the-tests",
                            .threads = 8,
                            .signUpsPerMinute = 0,
                            .clock = [] { return WallClock::NowUtcMillis() / 1000; }};

 private:
  std::optional<GameServer> running_;
  std::string address_;
};

// Makes one call of the client and waits for its reply.
template <class T, class... Parameters, class... Arguments>
ServerReply<T> Ask(const GameServerClient& client, void (GameServerClient::*call)(Parameters...) const,
                   const Arguments&... arguments) {
  ServerReply<T> reply;
  bool replied = false;
  (client.*call)(arguments..., [&](ServerReply<T> arrived) { reply = std::move(arrived), replied = true; });
  // A call may take several requests, each sent once the one before it is answered.
  for (int round = 0; round < 64 && !replied; ++round) {
    Workers::WaitIdle();
    Workers::RunCompleted();
  }
  return reply;
}

inline Session SignIn(const GameServerClient& client, const std::string& deviceId) {
  return Ask<Session>(client, &GameServerClient::AuthenticateDevice, deviceId).value.value();
}
inline ServerReply<std::string> ReadSave(const GameServerClient& client, const Session& as, const std::string& key) {
  return Ask<std::string>(client, &GameServerClient::ReadObject, as, "saves", key);
}
inline ServerReply<std::monostate> WriteSave(const GameServerClient& client, const Session& as, const std::string& key,
                                             const std::string& value) {
  return Ask<std::monostate>(client, &GameServerClient::WriteObject, as, "saves", key, value);
}
inline ServerReply<std::monostate> WriteSaves(const GameServerClient& client, const Session& as,
                                              const std::vector<StorageObject>& objects) {
  return Ask<std::monostate>(client, &GameServerClient::WriteObjects, as, std::string("saves"), objects);
}
