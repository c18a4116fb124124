#include "server/bounded_server.h"

#include <arpa/inet.h>

#include <csignal>
#include <memory>

namespace {

// What the library reads and writes: the gathered request in, the answer out to memory, so that a client that is slow
// to take its answer does not hold a place for serving.
class GatheredStream : public httplib::Stream {
 public:
  GatheredStream(const std::string& request, int socket) : request_(request), socket_(socket) {}

  bool is_readable() const override { return read_ < request_.size(); }
  bool is_writable() const override { return true; }
  ssize_t read(char* into, size_t size) override {
    const size_t count = request_.copy(into, size, read_);
    read_ += count;
    return static_cast<ssize_t>(count);
  }
  using httplib::Stream::write;
  ssize_t write(const char* bytes, size_t size) override {
    answer.append(bytes, size);
    return static_cast<ssize_t>(size);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override { Describe(::getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Describe(::getsockname, ip, port); }
  socket_t socket() const override { return socket_; }

  std::string answer;

 private:
  void Describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    char text[INET6_ADDRSTRLEN] = "";
    if (name(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) return;
    if (address.ss_family == AF_INET) {
      const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
      ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
      port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
      const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
      ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
      port = ntohs(v6.sin6_port);
    }
    ip = text;
  }

  const std::string& request_;
  size_t read_ = 0;
  int socket_;
};

}  // namespace

void ConnectionThreads::enqueue(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
  // Each idle thread takes one waiting connection; more waiting ones than that need a thread of their own.
  if (tasks_.size() > static_cast<size_t>(idle_) && threads_.size() < limit_) {
    threads_.emplace_back([this] { Work(); });
  } else {
    ready_.notify_one();
  }
}

void ConnectionThreads::shutdown() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  ready_.notify_all();
  // The listening loop has ended, so no thread is added meanwhile.
  for (std::thread& thread : threads_) thread.join();
}

void ConnectionThreads::Work() {
  // A client that leaves in mid-answer must not end the program: TLS writes to the socket with no way to say so.
  sigset_t brokenPipe;
  sigemptyset(&brokenPipe);
  sigaddset(&brokenPipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

  std::unique_lock lock(mutex_);
  while (true) {
    ++idle_;
    ready_.wait(lock, [&] { return stopping_ || !tasks_.empty(); });
    --idle_;
    if (tasks_.empty()) return;
    std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    lock.unlock();
    task();
    lock.lock();
  }
}

void ServeConnection(int socket, SSL_CTX* tls, int stopSignal, const ServingLimits& limits,
                     std::counting_semaphore<>& serving, const std::function<void(httplib::Stream&)>& process) {
  Link link(socket, tls, stopSignal);
  const auto now = std::chrono::steady_clock::now;
  const Deadline arrival = now() + limits.arrival;
  if (!link.Handshake(arrival)) return;
  const GatheredRequest request = GatherRequest(link, limits.bounds, arrival);
  if (request.refusal != 0) {
    link.WriteAll(RefusalAnswer(request.refusal), now() + limits.answer);
    return;
  }
  if (request.bytes.empty()) return;

  GatheredStream stream(request.bytes, socket);
  {
    serving.acquire();
    const std::unique_ptr<std::counting_semaphore<>, decltype([](auto* place) { place->release(); })> release(&serving);
    process(stream);
  }
  link.WriteAll(stream.answer, now() + limits.answer);
}
