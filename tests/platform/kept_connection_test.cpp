#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "platform/http.h"

namespace {

// How a stand-in server ends the connection that it kept after its first answer.
enum class Ending {
  kBeforeTheNextRequest,  // Closed while idle, as a server does when its time for the next request is up.
  kAsItArrives,           // Closed just as the next request comes, which the client cannot have known.
  kResetAsItArrives,      // The same, with the request's bytes unread, so that the client's side is reset.
};

// A server that answers one request on its first connection and then ends it, and on any later one answers every
// request; it keeps the bodies of those it answered.
class EndingServer {
 public:
  explicit EndingServer(Ending ending) : ending_(ending), listener_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(::listen(listener_, 8), 0);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/v1/storage/ada/saves/avatar";
    serving_ = std::jthread([this] { Serve(); });
  }
  ~EndingServer() {
    // The client keeps its last connection, on which the server would otherwise wait for ever.
    ::shutdown(listener_, SHUT_RDWR);
    ::shutdown(client_, SHUT_RDWR);
    serving_.join();
    ::close(listener_);
  }

  const std::string& Url() const { return url_; }
  int Connections() const { return connections_; }
  std::vector<std::string> Answered() {
    std::lock_guard lock(mutex_);
    return answered_;
  }

 private:
  void Serve() {
    while (true) {
      const int client = client_ = ::accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      const bool first = connections_++ == 0;
      while (AnswerOne(client)) {
        if (!first) continue;
        if (ending_ == Ending::kBeforeTheNextRequest) break;
        pollfd watched{client, POLLIN, 0};
        ::poll(&watched, 1, 5000);
        if (ending_ == Ending::kAsItArrives) {
          // The request is read and dropped, unanswered, until the client gives up on the connection.
          ::shutdown(client, SHUT_WR);
          while (::recv(client, chunk_, sizeof chunk_, 0) > 0) {
          }
        }
        break;
      }
      ::close(client);
    }
  }

  // Reads one request whole and answers it; false when the client went away instead.
  bool AnswerOne(int client) {
    std::string received;
    char chunk[4096];
    size_t headEnd = std::string::npos, length = 0;
    while (headEnd == std::string::npos || received.size() < headEnd + 4 + length) {
      const long got = ::recv(client, chunk, sizeof chunk, 0);
      if (got <= 0) return false;
      received.append(chunk, got);
      if (headEnd == std::string::npos && (headEnd = received.find("\r\n\r\n")) != std::string::npos) {
        const size_t field = received.find("Content-Length: ");
        length = field < headEnd ? std::stoul(received.substr(field + 16)) : 0;
      }
    }
    {
      std::lock_guard lock(mutex_);
      answered_.push_back(received.substr(headEnd + 4, length));
    }
    const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 14\r\n\r\n{\"saved\":true}";
    return ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL) == static_cast<long>(answer.size());
  }

  char chunk_[4096];
  const Ending ending_;
  std::atomic<int> client_ = -1, connections_ = 0;
  const int listener_;
  std::string url_;
  std::mutex mutex_;
  std::vector<std::string> answered_;
  std::jthread serving_;
};

// The client keeps its connection for the next request. However the server ends that connection, the next write is
// answered, and reaches the server exactly once: sent again on a new connection only when none was answered.
TEST(KeptConnection, AWriteOnAConnectionThatTheServerEndedIsSentAgainOnceOnANewOne) {
  for (const Ending ending : {Ending::kBeforeTheNextRequest, Ending::kAsItArrives, Ending::kResetAsItArrives}) {
    EndingServer server(ending);
    const Http::Response first = Http::Send({"PUT", server.Url(), "token", R"({"value":"first"})"});
    // Long enough for a close before the request to reach the client, which then knows the connection is gone.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const Http::Response second = Http::Send({"PUT", server.Url(), "token", R"({"value":"second"})"});
    const Http::Response third = Http::Send({"PUT", server.Url(), "token", R"({"value":"third"})"});
    EXPECT_EQ(first.status, 200) << first.error;
    EXPECT_EQ(second.status, 200) << static_cast<int>(ending) << ": " << second.error;
    EXPECT_EQ(third.status, 200) << third.error;
    EXPECT_THAT(server.Answered(),
                testing::ElementsAre(R"({"value":"first"})", R"({"value":"second"})", R"({"value":"third"})"))
        << static_cast<int>(ending);
    // The third went on the second's connection.
    EXPECT_EQ(server.Connections(), 2);
  }
}

}  // namespace
