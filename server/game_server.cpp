#include "server/game_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <thread>

#include "server/api.h"
#include "server/bounded_server.h"
#include "server/crypto.h"

namespace {

using Handled = httplib::Server::HandlerResponse;

void CheckOptions(const GameServerOptions& options) {
  if (options.serverKey.size() < GameServer::kMinKeyBytes) {
    throw std::runtime_error(fmt::format("the server key must be at least {} characters", GameServer::kMinKeyBytes));
  }
  if (options.certificate.empty() != options.privateKey.empty()) {
    throw std::runtime_error("a certificate and its private key go together");
  }
  const bool loopback = options.host == "127.0.0.1" || options.host == "::1" || options.host == "localhost";
  if (options.certificate.empty() && !loopback) {
    throw std::runtime_error("without a certificate only loopback may be served");
  }
}

ServingLimits LimitsOf(const GameServerOptions& options) {
  return {.bounds = {.bodyBytes = Api::kMaxBodyBytes},
          .connections = options.connections,
          .serving = options.threads,
          .arrival = options.requestArrival};
}

// Also gives the way to abandon the connections under way.
std::unique_ptr<httplib::Server> MakeHttpServer(const GameServerOptions& options, std::function<void()>& abandon) {
  if (options.certificate.empty()) {
    auto server = std::make_unique<BoundedServer<httplib::Server>>(LimitsOf(options));
    abandon = [plain = server.get()] { plain->Abandon(); };
    return server;
  }
  auto server = std::make_unique<BoundedServer<httplib::SSLServer>>(LimitsOf(options), options.certificate.c_str(),
                                                                    options.privateKey.c_str());
  if (!server->is_valid()) throw std::runtime_error("the certificate or its private key cannot be used");
  SSL_CTX_set_min_proto_version(server->ssl_context(), TLS1_2_VERSION);
  abandon = [tls = server.get()] { tls->Abandon(); };
  return server;
}

void Send(const ApiAnswer& answer, httplib::Response& response) {
  response.status = answer.status;
  response.set_header("Cache-Control", "no-store");
  response.set_content(answer.body, "application/json");
}

// The library's limit holds only for a plain body of declared length, so no other kind is read at all.
Handled RefuseUnboundedBody(const httplib::Request& request, httplib::Response& response) {
  if (request.has_header("Content-Encoding") || request.is_multipart_form_data()) {
    Send(ApiAnswer::Refusal(415, "the body must be plain JSON"), response);
  } else if (request.has_header("Transfer-Encoding") ||
             (request.method != "GET" && !request.has_header("Content-Length"))) {
    Send(ApiAnswer::Refusal(411, "the request must give its Content-Length"), response);
  } else {
    return Handled::Unhandled;
  }
  return Handled::Handled;
}

// Gives the library's own refusals the same form as ours.
void ExplainError(const httplib::Request&, httplib::Response& response) {
  if (!response.body.empty()) return;
  Send(ApiAnswer::Refusal(response.status, response.status == 413 ? "the body is too large" : "malformed request"),
       response);
}

std::string BearerOf(const httplib::Request& request) {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string header = request.get_header_value("Authorization");
  return header.starts_with(kScheme) ? header.substr(kScheme.size()) : "";
}

}  // namespace

struct GameServer::Running {
  Api api;
  std::function<void()> abandon;  // Before `http`, which sets it.
  std::unique_ptr<httplib::Server> http;
  int socket = -1, port = 0;
  std::string address;
  std::future<void> listening;

  explicit Running(const GameServerOptions& options) : api(options), http(MakeHttpServer(options, abandon)) {}

  void Configure() {
    // Games call seldom, and a connection kept open would hold a thread for nothing.
    http->set_keep_alive_max_count(1);
    http->set_tcp_nodelay(true);
    http->set_payload_max_length(Api::kMaxBodyBytes);
    http->set_pre_routing_handler(RefuseUnboundedBody);
    http->set_error_handler(httplib::Server::Handler(ExplainError));
    // In place of the library's SO_REUSEPORT, which would let two servers share a port unnoticed.
    http->set_socket_options([this](int created) {
      const int on = 1;
      setsockopt(socket = created, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    const httplib::Server::Handler serve = [this](const httplib::Request& request, httplib::Response& response) {
      Send(api.Handle({request.method, request.path, BearerOf(request), request.body}), response);
    };
    const std::string anyPath = ".{0,400}";
    http->Get(anyPath, serve).Post(anyPath, serve).Put(anyPath, serve).Patch(anyPath, serve).Delete(anyPath, serve);
  }

  void Listen(const GameServerOptions& options) {
    port = options.port == 0                                ? http->bind_to_any_port(options.host)
           : http->bind_to_port(options.host, options.port) ? options.port
                                                            : -1;
    if (port < 0) throw std::runtime_error(fmt::format("cannot listen on {} port {}", options.host, options.port));
    // The library's queue of five would drop the connections of a burst.
    ::listen(socket, SOMAXCONN);
    const std::string host = options.host.find(':') == std::string::npos ? options.host : "[" + options.host + "]";
    address = fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https", host, port);

    listening = std::async(std::launch::async, [this] { http->listen_after_bind(); });
    // A stop that came before the loop began would be lost.
    while (!http->is_running()) {
      if (listening.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready) {
        throw std::runtime_error("the server stopped listening at once");
      }
    }
  }
};

GameServer::GameServer(GameServerOptions options) {
  CheckOptions(options);
  running_ = std::make_unique<Running>(options);
  running_->Configure();
  running_->Listen(options);
}

GameServer::~GameServer() {
  running_->abandon();
  running_->http->stop();
  running_->listening.wait();
}

int GameServer::Port() const { return running_->port; }
std::string GameServer::Address() const { return running_->address; }
std::string GameServer::MakeKey() { return Crypto::RandomHex(24); }
