#include "server/http_front.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

// Before Asio, which uses std::exchange without including it.
#include <utility>

#include <atomic>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <thread>

namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using local = net::local::stream_protocol;
using Milliseconds = std::chrono::milliseconds;

constexpr size_t kHeadBytes = 16 << 10;  // The request line and the headers.
// Bodies up to this size are not counted against the memory for bodies: the connections' limit bounds them already.
constexpr size_t kSmallBodyBytes = 16 << 10;
constexpr int kHeaderLines = 64;
// What is read of a kept TLS connection while it waits for its next request.
constexpr size_t kFirstBytes = 512;
// After an answer the client's last bytes are read and dropped for this long at most, so that closing on them does not
// reset the connection and lose the answer on its way.
constexpr Milliseconds kLingering{2000};
// Memory that a burst of requests freed goes back to the system at the first tick after it, one in which few requests
// were answered: trimming under a steady load would only hand the same pages back and forth. Answers are counted, not
// connections that ended, since a client that keeps its connection may never end one. In the game, which runs its own
// server, the trim gives back what the rest of the game freed too.
constexpr int kQuietTick = 100;

// What every connection shares.
struct Shared {
  Api& api;
  const GameServerOptions& options;
  net::thread_pool& workers;
  std::atomic<int> open = 0;
  std::atomic<int> finished = 0;            // Answers written and connections ended since the last tick.
  bool freed = false;                       // Whether any finished since the last trim; the ticks' own.
  std::atomic<std::int64_t> bodyBytes = 0;  // Promised by the large bodies being read.
};

const char* ReasonOf(int status) {
  switch (status) {
    case 408:
      return "the request took too long to arrive";
    case 411:
      return "the request must give its Content-Length";
    case 413:
      return "the body is too large";
    case 415:
      return "the body must be plain JSON";
    case 431:
      return "the request's headers are too large";
    case 503:
      return "the server is busy: try again in a moment";
    default:
      return "malformed request";
  }
}

std::string_view View(beast::string_view text) { return {text.data(), text.size()}; }

int StatusOfReadFailure(const beast::error_code& error) {
  if (error == http::error::header_limit) return 431;
  if (error == http::error::body_limit) return 413;
  // Otherwise the client went away, and there is no one to answer.
  const bool gone = error == http::error::end_of_stream || error == http::error::partial_message;
  return !gone && error.category() == make_error_code(http::error::bad_target).category() ? 400 : 0;
}

template <class Stream>
class Connection : public std::enable_shared_from_this<Connection<Stream>> {
 public:
  static constexpr bool kTls = !std::is_same_v<Stream, tcp::socket> && !std::is_same_v<Stream, local::socket>;

  Connection(Shared& shared, Stream stream, std::string peer)
      : shared_(shared), stream_(std::move(stream)), peer_(std::move(peer)), deadline_(stream_.get_executor()) {
    ++shared_.open;
  }
  ~Connection() {
    ReleaseBody();
    --shared_.open;
    shared_.finished.fetch_add(1, std::memory_order_relaxed);
  }

  auto Executor() { return stream_.get_executor(); }

  void Start() {
    Arm(shared_.options.requestArrival);
    if constexpr (kTls) {
      stream_.async_handshake(net::ssl::stream_base::server,
                              [self = this->shared_from_this()](beast::error_code error) {
                                if (!error) self->ReadHead();
                              });
    } else {
      AwaitFirstByte();
    }
  }

 private:
  auto& Socket() { return beast::get_lowest_layer(stream_); }

  // Nothing is set aside for a connection until its first byte comes: an idle one costs only this object.
  void AwaitFirstByte() {
    beast::error_code failed;
    if (buffer_.size() > 0 || Socket().available(failed) > 0) return BeginRequest();
    if constexpr (kTls) {
      // What TLS has already decrypted is not seen on the socket, so a few bytes are read instead.
      stream_.async_read_some(buffer_.prepare(kFirstBytes),
                              [self = this->shared_from_this()](beast::error_code error, size_t got) {
                                self->buffer_.commit(got);
                                if (!error) self->BeginRequest();
                              });
    } else {
      Socket().async_wait(net::socket_base::wait_read, [self = this->shared_from_this()](beast::error_code error) {
        if (!error) self->BeginRequest();
      });
    }
  }

  // The request's own deadline starts with its first byte, or with the connection when it is the first.
  void BeginRequest() {
    if (answered_) {
      timedOut_ = false;
      Arm(shared_.options.requestArrival);
    }
    ReadHead();
  }

  // After an answer, the connection waits for the client's next request as an idle one does, and is closed without a
  // word when none begins in time.
  void AwaitNextRequest() {
    answered_ = true;
    answer_ = {};
    Arm(shared_.options.keptIdle);
    AwaitFirstByte();
  }

  // A deadline that came due just as it was replaced may still find its handler run: the count tells it that it is old.
  void Arm(Milliseconds within) {
    deadline_.expires_after(within);
    deadline_.async_wait([self = this->shared_from_this(), armed = ++armed_](beast::error_code error) {
      if (error || armed != self->armed_) return;
      self->timedOut_ = true;
      beast::error_code ignored;
      self->Socket().cancel(ignored);
    });
  }

  void ReadHead() {
    parser_.emplace();
    parser_->header_limit(kHeadBytes);
    // The largest that any route takes; the route's own limit is judged with the head.
    parser_->body_limit(Api::kMaxObjectsBodyBytes);
    http::async_read_header(
        stream_, buffer_, *parser_,
        [self = this->shared_from_this()](beast::error_code error, size_t) { self->OnHead(error); });
  }

  void OnHead(const beast::error_code& error) {
    if (error) return Fail(error);
    const auto& head = parser_->get();
    if (std::distance(head.begin(), head.end()) > kHeaderLines) return Refuse(431);
    // Only a plain body of declared length is bounded before it is read.
    if (head.count(http::field::content_encoding)) return Refuse(415);
    if (head.count(http::field::transfer_encoding) ||
        (head.method() != http::verb::get && !parser_->content_length())) {
      return Refuse(411);
    }
    request_.method = std::string(View(head.method_string()));
    const std::string_view target = View(head.target());
    request_.path = std::string(target.substr(0, target.find('?')));
    constexpr std::string_view kScheme = "Bearer ";
    const std::string_view authorization = View(head[http::field::authorization]);
    if (authorization.starts_with(kScheme)) request_.bearer = std::string(authorization.substr(kScheme.size()));
    request_.peer = peer_;

    const size_t bodyBytes = parser_->content_length().value_or(0);
    if (std::optional<ApiAnswer> refusal = shared_.api.Admit(request_, bodyBytes)) return Answer(std::move(*refusal));
    if (parser_->is_done()) return Work();
    if (!ReserveBody(bodyBytes)) return Refuse(503);
    if (beast::iequals(head[http::field::expect], "100-continue")) {
      goAhead_.emplace(http::status::continue_, head.version());
      return http::async_write(stream_, *goAhead_, [self = this->shared_from_this()](beast::error_code failed, size_t) {
        if (failed) return self->Fail(failed);
        self->ReadBody();
      });
    }
    ReadBody();
  }

  void ReadBody() {
    http::async_read(stream_, buffer_, *parser_, [self = this->shared_from_this()](beast::error_code error, size_t) {
      if (error) return self->Fail(error);
      self->Work();
    });
  }

  // Large bodies share a budget of memory from their head until their answer, so that many clients sending them, slowly
  // or faster than they are worked on, cannot take the server's memory.
  bool ReserveBody(size_t bytes) {
    if (bytes <= kSmallBodyBytes) return true;
    const auto wanted = static_cast<std::int64_t>(bytes);
    if (shared_.bodyBytes.fetch_add(wanted) + wanted > shared_.options.bodyMemory) {
      shared_.bodyBytes -= wanted;
      return false;
    }
    reservedBytes_ = wanted;
    return true;
  }
  void ReleaseBody() { shared_.bodyBytes -= std::exchange(reservedBytes_, 0); }

  void Work() {
    Disarm();
    const bool keep = parser_->get().keep_alive();
    request_.body = std::move(parser_->get().body());
    parser_.reset();
    // Bytes beyond the body are the next request's.
    if (buffer_.size() == 0) buffer_ = {};
    // A write is answered from the database's thread once it is durable, so no worker waits for the disk meanwhile.
    net::post(shared_.workers, [self = this->shared_from_this(), keep, request = std::exchange(request_, {})] {
      self->shared_.api.Handle(request, [self, keep](ApiAnswer answer) {
        net::post(self->stream_.get_executor(),
                  [self, keep, answer = std::move(answer)]() mutable { self->Answer(std::move(answer), keep); });
      });
    });
  }

  void Fail(const beast::error_code& error) {
    if (timedOut_) return Refuse(408);
    if (const int status = StatusOfReadFailure(error)) return Refuse(status);
    Disarm();
  }

  void Disarm() {
    ++armed_;
    deadline_.cancel();
  }

  void Refuse(int status) { Answer(ApiAnswer::Refusal(status, ReasonOf(status))); }

  // The connection is kept for another request only when this one was read whole and the client wants it so, and while
  // the server holds no more than half the connections it may: a crowded one makes room.
  void Answer(ApiAnswer answer, bool keep = false) {
    ReleaseBody();
    keep = keep && shared_.open <= shared_.options.connections / 2;
    timedOut_ = false;
    Arm(shared_.options.answerTaken);
    answer_.result(answer.status);
    answer_.version(11);
    answer_.set(http::field::content_type, "application/json");
    answer_.set(http::field::cache_control, "no-store");
    answer_.keep_alive(keep);
    answer_.body() = std::move(answer.body);
    answer_.prepare_payload();
    http::async_write(stream_, answer_, [self = this->shared_from_this(), keep](beast::error_code error, size_t) {
      self->shared_.finished.fetch_add(1, std::memory_order_relaxed);
      if (error) return self->Disarm();
      keep ? self->AwaitNextRequest() : self->Close();
    });
  }

  void Close() {
    answer_ = {};
    parser_.reset();
    if constexpr (kTls) {
      Arm(kLingering);
      stream_.async_shutdown([self = this->shared_from_this()](beast::error_code) { self->Disarm(); });
    } else {
      beast::error_code ignored;
      Socket().shutdown(net::socket_base::shutdown_send, ignored);
      Arm(kLingering);
      Drain();
    }
  }

  void Drain() {
    Socket().async_read_some(net::buffer(drained_), [self = this->shared_from_this()](beast::error_code error, size_t) {
      error ? self->Disarm() : self->Drain();
    });
  }

  Shared& shared_;
  Stream stream_;
  const std::string peer_;
  net::steady_timer deadline_;
  bool timedOut_ = false;
  bool answered_ = false;  // Whether the connection has answered a request before this one.
  int armed_ = 0;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::optional<http::response<http::empty_body>> goAhead_;
  http::response<http::string_body> answer_;
  ApiRequest request_;
  std::int64_t reservedBytes_ = 0;
  char drained_[512];
};

// The client's address; empty on a Unix socket, where every client is of this machine.
template <class Socket>
std::string PeerOf(const Socket& socket) {
  if constexpr (std::is_same_v<typename Socket::protocol_type, tcp>) {
    beast::error_code failed;
    const tcp::endpoint peer = socket.remote_endpoint(failed);
    return failed ? "" : peer.address().to_string();
  }
  return "";
}

}  // namespace

struct HttpFront::State {
  State(Api& api, const GameServerOptions& options)
      : options(options),
        shared{api, this->options, workers},
        loops(MakeLoops(options.threads >= 8 ? 4 : 1)),
        workers(std::max(1, options.threads)) {}

  // One loop serves a small server; a shared one has four, so that a busy machine's share of a core is not all that
  // its requests get, and TLS handshakes do not queue behind one another. Each loop has a thread of its own and keeps
  // its connections, so that their steps never wait for one another or pass between threads.
  static std::vector<std::unique_ptr<net::io_context>> MakeLoops(int count) {
    std::vector<std::unique_ptr<net::io_context>> loops;
    for (int i = 0; i < count; ++i) loops.push_back(std::make_unique<net::io_context>(1));
    return loops;
  }

  net::io_context& Loop() { return *loops.front(); }

  // Accepts the next connection onto the next loop, and closes it at once when as many are open as the server may
  // hold.
  template <class Acceptor, class Wrap>
  void Accept(Acceptor& acceptor, Wrap wrap) {
    net::io_context& next = *loops[accepted++ % loops.size()];
    acceptor.async_accept(next.get_executor(), [this, &acceptor, wrap](beast::error_code error, auto socket) {
      if (error == net::error::operation_aborted || !acceptor.is_open()) return;
      if (error) {
        // Out of descriptors, most likely: a moment's rest lets connections end.
        pause.expires_after(Milliseconds(100));
        return pause.async_wait([this, &acceptor, wrap](beast::error_code) { Accept(acceptor, wrap); });
      }
      if (shared.open < options.connections) {
        std::string peer = PeerOf(socket);
        if constexpr (std::is_same_v<typename decltype(socket)::protocol_type, tcp>) {
          // An answer goes out at once, rather than waiting for the client to acknowledge what came before.
          beast::error_code ignored;
          socket.set_option(tcp::no_delay(true), ignored);
        }
        auto connection = std::make_shared<Connection<decltype(wrap(std::move(socket)))>>(
            shared, wrap(std::move(socket)), std::move(peer));
        // Started on its own loop, which alone touches it from now on.
        net::post(connection->Executor(), [connection] { connection->Start(); });
      }
      Accept(acceptor, wrap);
    });
  }

  void TrimWhenQuiet() {
    trim.expires_after(options.trimEvery);
    trim.async_wait([this](beast::error_code error) {
      if (error) return;
#ifdef __GLIBC__
      const int finished = shared.finished.exchange(0);
      shared.freed = shared.freed || finished > 0;
      if (shared.freed && finished < kQuietTick) {
        shared.freed = false;
        net::post(workers, [this] {
          malloc_trim(0);
          if (options.onTrimmed) options.onTrimmed();
        });
      }
#endif
      TrimWhenQuiet();
    });
  }

  // In this order, so that the connections that the loop and the workers still hold go before what they refer to.
  const GameServerOptions options;
  std::optional<net::ssl::context> tls;
  Shared shared;
  std::vector<std::unique_ptr<net::io_context>> loops;
  size_t accepted = 0;
  net::thread_pool workers;
  std::optional<tcp::acceptor> tcpAcceptor;
  std::optional<local::acceptor> localAcceptor;
  net::steady_timer pause{Loop()}, trim{Loop()};
  int port = 0;
  std::string address, socketPath;
  int socketFolder = -1;  // Held open when the socket is reached through it.
  std::vector<std::thread> threads;
};

HttpFront::HttpFront(Api& api, const GameServerOptions& options) : state_(std::make_unique<State>(api, options)) {
  State& state = *state_;
  if (!options.socket.empty()) {
    std::filesystem::path reached = options.socket;
    // A socket's path has a small limit; a longer one is reached through its folder, which this process holds open.
    if (reached.string().size() > GameServer::kMaxSocketPathBytes) {
      state.socketFolder = ::open(reached.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
      reached = fmt::format("/proc/self/fd/{}/{}", state.socketFolder, reached.filename().string());
    }
    struct stat existing {};
    // One left by a game that ended without closing it: this folder is locked to one game at a time.
    if (::lstat(options.socket.c_str(), &existing) == 0 && S_ISSOCK(existing.st_mode)) ::unlink(options.socket.c_str());
    beast::error_code failed;
    state.localAcceptor.emplace(state.Loop());
    state.localAcceptor->open(local(), failed);
    if (!failed) state.localAcceptor->bind(local::endpoint(reached.string()), failed);
    if (!failed) ::chmod(options.socket.c_str(), 0600);
    if (!failed) state.localAcceptor->listen(net::socket_base::max_listen_connections, failed);
    if (failed)
      throw std::runtime_error(fmt::format("cannot listen on {}: {}", options.socket.string(), failed.message()));
    state.socketPath = reached.string();
    state.address = "http://localhost";
    state.Accept(*state.localAcceptor, [](local::socket socket) { return socket; });
  } else {
    const bool secure = !options.certificate.empty();
    if (secure) {
      auto& tls = state.tls.emplace(net::ssl::context::tls_server);
      beast::error_code failed;
      tls.use_certificate_chain_file(options.certificate.string(), failed);
      if (!failed) tls.use_private_key_file(options.privateKey.string(), net::ssl::context::pem, failed);
      if (failed || SSL_CTX_check_private_key(tls.native_handle()) != 1) {
        throw std::runtime_error("the certificate or its private key cannot be used");
      }
      SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    }
    beast::error_code failed;
    const tcp::endpoint at(net::ip::make_address(options.host == "localhost" ? "127.0.0.1" : options.host, failed),
                           static_cast<unsigned short>(options.port));
    auto& acceptor = state.tcpAcceptor.emplace(state.Loop());
    if (!failed) acceptor.open(at.protocol(), failed);
    // Not SO_REUSEPORT, which would let two servers share a port unnoticed.
    if (!failed) acceptor.set_option(net::socket_base::reuse_address(true), failed);
    if (!failed) acceptor.bind(at, failed);
    if (!failed) acceptor.listen(net::socket_base::max_listen_connections, failed);
    if (failed) throw std::runtime_error(fmt::format("cannot listen on {} port {}", options.host, options.port));
    state.port = acceptor.local_endpoint().port();
    const std::string host = options.host.find(':') == std::string::npos ? options.host : "[" + options.host + "]";
    state.address = fmt::format("{}://{}:{}", secure ? "https" : "http", host, state.port);
    if (secure) {
      state.Accept(acceptor, [&tls = *state.tls](tcp::socket socket) {
        return net::ssl::stream<tcp::socket>(std::move(socket), tls);
      });
    } else {
      state.Accept(acceptor, [](tcp::socket socket) { return socket; });
    }
  }
  state.TrimWhenQuiet();
  for (auto& loop : state.loops) {
    // A loop that has no connection yet waits for one, until it is stopped.
    state.threads.emplace_back([&loop = *loop, waiting = net::make_work_guard(*loop)] { loop.run(); });
  }
}

HttpFront::~HttpFront() {
  State& state = *state_;
  // The loops first, so that no request comes whole meanwhile; then the pool finishes what it has, and the database the
  // writes it was handed, whose answers go to the stopped loops and are dropped with them.
  for (auto& loop : state.loops) loop->stop();
  for (std::thread& thread : state.threads) thread.join();
  state.workers.join();
  state.shared.api.FinishWrites();
  if (!state.options.socket.empty()) ::unlink(state.options.socket.c_str());
  if (state.socketFolder >= 0) ::close(state.socketFolder);
}

int HttpFront::Port() const { return state_->port; }
std::string HttpFront::Address() const { return state_->address; }
std::string HttpFront::SocketPath() const { return state_->socketPath; }
