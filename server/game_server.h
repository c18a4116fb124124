// The game server: accounts, cloud saves, remote settings and the outfit of the day, as HTTP and JSON over SQLite.
// It serves on threads of its own from construction to destruction: a few that wait on every connection at once, and
// a pool that works on the requests that have come whole. docs/server.md describes the protocol.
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
  // When given, the server listens on this Unix socket in place of TCP, and only those who may enter its folder reach
  // it. It must not be longer than kMaxSocketPathBytes.
  std::filesystem::path socket;
  int threads = 96;  // Requests worked on at once.
  // Connections held at once, waiting for their requests or sending their answers; one beyond them is closed at once.
  // A request must arrive whole within `requestArrival`, and its answer be taken within `answerTaken`.
  int connections = 16384;
  std::chrono::milliseconds requestArrival = std::chrono::seconds(20), answerTaken = std::chrono::seconds(10);
  // After an answer the connection is kept this long for the client's next request, which saves it a new connection;
  // it is then closed without a word. Its request, once begun, has `requestArrival` of its own.
  std::chrono::milliseconds keptIdle = std::chrono::seconds(5);
  // How often the server looks whether a burst of requests is over, to give the memory that it freed back to the
  // system.
  std::chrono::milliseconds trimEvery = std::chrono::seconds(5);
  // What the bodies of more than 16 KiB being read may promise, all told; one beyond it is turned away with 503.
  std::int64_t bodyMemory = 64 << 20;
  // Quotas: accounts made from one address in a minute (0 for no limit), the database's size, and what one account may
  // store.
  int signUpsPerMinute = 10;
  std::int64_t databaseBytes = std::int64_t{1} << 30, accountBytes = 512 << 10;
  std::chrono::seconds tokenLifetime = std::chrono::days(7);
  std::chrono::seconds refreshLifetime = std::chrono::days(30);

  // These are called from the server's threads. The clock gives UTC seconds since 1970 and defaults to the system's.
  std::function<std::int64_t()> clock;
  std::function<void(const std::string&)> onWarning;
  std::function<void()> onTrimmed;  // After freed memory went back to the system.
};

// The database file cannot serve: it is damaged, holds another program's tables or a weak signing secret, or cannot be
// written. Its folder can be set aside for a new one.
struct DamagedDatabase : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class GameServer {
 public:
  static constexpr size_t kMinKeyBytes = 16;
  static constexpr size_t kMaxSocketPathBytes = 107;

  // Throws std::runtime_error, with a message fit for the operator, when it cannot serve.
  explicit GameServer(GameServerOptions options);
  // Finishes the requests being worked on; those still arriving are dropped.
  ~GameServer();

  // 0 on a Unix socket.
  int Port() const;
  // Such as "http://127.0.0.1:40123", or "http://localhost" on a Unix socket.
  std::string Address() const;
  // What a client on this machine connects to on a Unix socket; empty on TCP.
  std::string SocketPath() const;

  // A new random server key.
  static std::string MakeKey();

 private:
  struct Running;
  std::unique_ptr<Running> running_;
};
