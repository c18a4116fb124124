// The HTTP library's server with each connection on a thread of its own, up to a limit, and its request gathered whole
// within bounds (server/connection.h) before the library parses it. Only the work on a request, not its arrival nor the
// sending of its answer, takes one of the few places for serving.
#pragma once

#include <httplib.h>
#include <sys/eventfd.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <semaphore>
#include <thread>
#include <type_traits>
#include <vector>

#include "server/connection.h"

struct ServingLimits {
  RequestBounds bounds;
  int connections = 1024;  // Held at once; more wait for a thread.
  int serving = 96;        // Requests worked on at once.
  std::chrono::milliseconds arrival{20'000}, answer{10'000};
};

// Starts a thread for a connection when none is free, up to the limit. Threads stay for the next connections.
class ConnectionThreads : public httplib::TaskQueue {
 public:
  explicit ConnectionThreads(int limit) : limit_(limit) {}

  void enqueue(std::function<void()> task) override;
  void shutdown() override;

 private:
  void Work();

  const size_t limit_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> tasks_;
  std::vector<std::thread> threads_;
  int idle_ = 0;
  bool stopping_ = false;
};

// Serves one connection: `process` reads the gathered request from the stream and writes its answer to it.
void ServeConnection(int socket, SSL_CTX* tls, int stopSignal, const ServingLimits& limits,
                     std::counting_semaphore<>& serving, const std::function<void(httplib::Stream&)>& process);

template <class Base>
class BoundedServer : public Base {
 public:
  template <class... Arguments>
  explicit BoundedServer(const ServingLimits& limits, Arguments&&... arguments)
      : Base(std::forward<Arguments>(arguments)...), limits_(limits), serving_(limits.serving) {
    const int connections = limits.connections;
    this->new_task_queue = [connections] { return new ConnectionThreads(connections); };
  }

  ~BoundedServer() override { ::close(stopSignal_); }

  // Ends every wait of the connections under way and to come, so that a stop need not wait out slow clients.
  void Abandon() { ::eventfd_write(stopSignal_, 1); }

 private:
  bool process_and_close_socket(socket_t socket) override {
    SSL_CTX* tls = nullptr;
    if constexpr (std::is_base_of_v<httplib::SSLServer, Base>) tls = this->ssl_context();
    ServeConnection(socket, tls, stopSignal_, limits_, serving_, [this](httplib::Stream& stream) {
      bool closed = false;
      this->process_request(stream, true, closed, [](httplib::Request&) {});
    });
    return true;
  }

  const ServingLimits limits_;
  std::counting_semaphore<> serving_;
  const int stopSignal_ = ::eventfd(0, EFD_CLOEXEC);
};
