// The game server: accounts, cloud saves, remote settings and the outfit of the day, as HTTP and JSON over SQLite.
// It serves on threads of its own from construction to destruction. docs/server.md describes the protocol.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

struct GameServerOptions {
  std::filesystem::path dataFolder;     // Holds the database; made when missing.
  std::filesystem::path contentFolder;  // Holds outfits.json and remote_settings.json.
  std::string serverKey;                // What a client must show to sign in: kMinKeyBytes or more.
  std::string host = "127.0.0.1";
  int port = 0;                                   // 0 takes any free port.
  std::filesystem::path certificate, privateKey;  // PEM files. Without them only loopback may be served.
  int threads = 96;                               // Requests worked on at once.
  // Connections held at once, each on a thread of its own while its request arrives and its answer leaves. A request
  // must arrive whole within `requestArrival`.
  int connections = 1024;
  std::chrono::milliseconds requestArrival = std::chrono::seconds(20);
  std::chrono::seconds tokenLifetime = std::chrono::days(7);
  std::chrono::seconds refreshLifetime = std::chrono::days(30);

  // Both are called from the server's threads. The clock gives UTC seconds since 1970 and defaults to the system's.
  std::function<std::int64_t()> clock;
  std::function<void(const std::string&)> onWarning;
};

// The database file cannot serve: it is damaged, holds another program's tables or a weak signing secret, or cannot be
// written. Its folder can be set aside for a new one.
struct DamagedDatabase : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class GameServer {
 public:
  static constexpr size_t kMinKeyBytes = 16;

  // Throws std::runtime_error, with a message fit for the operator, when it cannot serve.
  explicit GameServer(GameServerOptions options);
  // Finishes the requests being worked on; those still arriving are dropped.
  ~GameServer();

  int Port() const;
  // Such as "http://127.0.0.1:40123".
  std::string Address() const;

  // A new random server key.
  static std::string MakeKey();

 private:
  struct Running;
  std::unique_ptr<Running> running_;
};
