/*
 * Checks the options, then builds the API and the HTTP front that serves it, and passes the public
 * calls on to the front.
 */
#include "server/game_server.h"

#include <fmt/core.h>

#include "server/api.h"
#include "server/crypto.h"
#include "server/http_front.h"

namespace {

void CheckOptions(const GameServerOptions& options) {
  if (options.serverKey.size() < GameServer::kMinKeyBytes) {
    throw std::runtime_error(fmt::format("the server key must be at least {} characters", GameServer::kMinKeyBytes));
  }
  if (options.certificate.empty() != options.privateKey.empty()) {
    throw std::runtime_error("a certificate and its private key go together");
  }
  const bool loopback = options.host == "127.0.0.1" || options.host == "::1" || options.host == "localhost";
  if (options.certificate.empty() && !loopback && options.socket.empty()) {
    throw std::runtime_error("without a certificate only loopback may be served");
  }
}

}  // namespace

struct GameServer::Running {
  // Declared before the front, so it is destroyed after it: the front's destructor still calls the
  // API to finish writes.
  Api api;
  HttpFront front;

  explicit Running(const GameServerOptions& options) : api(options), front(api, options) {}
};

GameServer::GameServer(GameServerOptions options) {
  CheckOptions(options);
  running_ = std::make_unique<Running>(options);
}

// Defined here, where Running is complete, as unique_ptr needs to delete it.
GameServer::~GameServer() = default;

int GameServer::Port() const { return running_->front.Port(); }
std::string GameServer::Address() const { return running_->front.Address(); }
std::string GameServer::SocketPath() const { return running_->front.SocketPath(); }
// 24 bytes make 48 hex characters, well above kMinKeyBytes.
std::string GameServer::MakeKey() { return Crypto::RandomHex(24); }
