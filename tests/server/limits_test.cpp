#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "platform/http.h"
#include "support/test_server.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

// A client that speaks to the server in raw bytes, as an attacker would.
class RawClient {
 public:
  explicit RawClient(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  ~RawClient() { ::close(socket_); }

  void Send(std::string_view bytes) const {
    while (!bytes.empty()) {
      const long sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent <= 0) return;
      bytes.remove_prefix(sent);
    }
  }
  // Everything until the server closes the connection, or what came within the wait.
  std::string Answer(std::chrono::seconds wait = std::chrono::seconds(20)) const {
    std::string answer;
    char chunk[65536];
    for (pollfd watched{socket_, POLLIN, 0}; ::poll(&watched, 1, static_cast<int>(wait.count() * 1000)) > 0;) {
      const long got = ::recv(socket_, chunk, sizeof chunk, 0);
      if (got <= 0) break;
      answer.append(chunk, got);
    }
    return answer;
  }
  // One answer, head and body, leaving the connection as the server leaves it.
  std::string OneAnswer() const {
    std::string answer;
    char chunk[65536];
    size_t headEnd = std::string::npos, length = 0;
    while (headEnd == std::string::npos || answer.size() < headEnd + 4 + length) {
      const long got = ::recv(socket_, chunk, sizeof chunk, 0);
      if (got <= 0) break;
      answer.append(chunk, got);
      if (headEnd == std::string::npos && (headEnd = answer.find("\r\n\r\n")) != std::string::npos) {
        const size_t field = answer.find("Content-Length: ");
        length = field < headEnd ? std::stoul(answer.substr(field + 16)) : 0;
      }
    }
    return answer;
  }
  // Whether the server has closed the connection, with nothing more to say.
  bool Closed() const {
    char byte;
    return ::recv(socket_, &byte, 1, MSG_DONTWAIT) == 0;
  }

 private:
  int socket_;
};

// Of a connection that the client does not keep, so that an answer ends with its closing.
std::string Head(const std::string& requestLine, const std::string& moreHeaders = "") {
  return requestLine + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + moreHeaders + "\r\n";
}
std::string KeptHead(const std::string& requestLine, const std::string& moreHeaders = "") {
  return requestLine + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + moreHeaders + "\r\n";
}

TEST(Limits, AHugeOrManyPartedRequestIsTurnedDownBeforeItIsRead) {
  TestServer server;
  GameServerClient client = server.Client();
  const Session ada = SignIn(client, "device-of-ada");
  const std::string object = "/v1/storage/" + ada.userId + "/saves/avatar";
  ASSERT_TRUE(WriteSave(client, ada, "avatar", std::string(200'000, 'a')).value);
  const std::string bearer = "Authorization: Bearer " + ada.authToken + "\r\n";

  std::string manyParts = "Range: bytes=0-";
  for (int i = 0; i < 200; ++i) manyParts += ",0-";
  std::string manyHeaders;
  for (int i = 0; i < 200; ++i) manyHeaders += fmt::format("X-{}: 1\r\n", i);
  const struct {
    std::string request;
    const char* answer;
  } cases[] = {
      {Head("GET " + object, bearer + manyHeaders), "HTTP/1.1 431"},
      {Head("GET " + object, bearer + "X-Long: " + std::string(100'000, 'x') + "\r\n"), "HTTP/1.1 431"},
      {Head("GET /" + std::string(100'000, 'x'), bearer), "HTTP/1.1 431"},
      {Head("PUT " + object, bearer + "Content-Length: 99999999999\r\n"), "HTTP/1.1 413"},
      {Head("PUT " + object, bearer + "Content-Length: 12\r\nContent-Length: 13\r\n"), "HTTP/1.1 400"},
      {Head("GET " + object, bearer + manyParts + "\r\n"), "HTTP/1.1 200"},
      {Head("GET " + object, bearer + "X-Long: " + std::string(9000, 'x') + "\r\n"), "HTTP/1.1 200"},
  };
  for (const auto& hostile : cases) {
    const RawClient raw(server.options.port);
    raw.Send(hostile.request);
    const std::string answer = raw.Answer();
    EXPECT_THAT(answer, StartsWith(hostile.answer)) << hostile.request.substr(0, 200);
    // The parts asked for are not served: one object, once.
    EXPECT_LT(answer.size(), 300'000u);
  }
  EXPECT_EQ(ReadSave(client, ada, "avatar").value->size(), 200'000u);
}

// Each head promises a body and sends none: the answer comes all the same, so no body was waited for, let alone read.
TEST(Limits, AHeadThatIsNotTrustedOrTooLargeForItsRouteIsAnsweredBeforeItsBody) {
  TestServer server;
  const Session ada = SignIn(server.Client(), "device-of-ada");
  const std::string key = "Authorization: Bearer " + server.options.serverKey + "\r\n",
                    token = "Authorization: Bearer " + ada.authToken + "\r\n",
                    object = "/v1/storage/" + ada.userId + "/saves/avatar",
                    objects = "/v1/storage/" + ada.userId + "/saves";
  const struct {
    std::string request;
    const char* answer;
  } cases[] = {
      {Head("POST /v1/auth/device", "Content-Length: 300\r\n"), "HTTP/1.1 401"},
      {Head("POST /v1/auth/device", "Authorization: Bearer a-guess\r\nContent-Length: 300\r\n"), "HTTP/1.1 401"},
      {Head("POST /v1/auth/device", key + "Content-Length: 100000\r\n"), "HTTP/1.1 413"},
      {Head("PUT " + object, key + "Content-Length: 300\r\n"), "HTTP/1.1 401"},
      {Head("PUT " + object, "Authorization: Bearer " + ada.refreshToken + "\r\nContent-Length: 300\r\n"),
       "HTTP/1.1 401"},
      {Head("PUT " + object, token + "Content-Length: 1000000\r\n"), "HTTP/1.1 413"},
      {Head("PUT " + objects, key + "Content-Length: 300\r\n"), "HTTP/1.1 401"},
      {Head("PUT " + objects, token + "Content-Length: 3000000\r\n"), "HTTP/1.1 413"},
      {Head("PUT /v1/elsewhere", token + "Content-Length: 300\r\n"), "HTTP/1.1 404"},
      {Head("PUT " + object, token + "Transfer-Encoding: chunked\r\n"), "HTTP/1.1 411"},
  };
  for (const auto& early : cases) {
    const RawClient raw(server.options.port);
    raw.Send(early.request);
    EXPECT_THAT(raw.Answer(), StartsWith(early.answer)) << early.request.substr(0, 200);
  }
}

// Unfinished large bodies hold the server's memory; beyond its budget for them the next is turned away, while a small
// request and, once they go, a large one are served.
TEST(Limits, LargeBodiesBeingReadShareABudgetOfMemory) {
  TestServer server;
  server.Stop();
  server.options.bodyMemory = 500'000;
  server.options.requestArrival = std::chrono::seconds(2);
  server.Start();
  const GameServerClient client = server.Client();
  const Session ada = SignIn(client, "device-of-ada");
  const std::string unfinished = Head("PUT /v1/storage/" + ada.userId + "/saves/avatar",
                                      "Authorization: Bearer " + ada.authToken + "\r\nContent-Length: 200000\r\n") +
                                 R"({"value":")";
  std::vector<std::unique_ptr<RawClient>> holding;
  for (int i = 0; i < 3; ++i) holding.push_back(std::make_unique<RawClient>(server.options.port));
  for (const auto& holder : holding) holder->Send(unfinished);
  EXPECT_FALSE(SignIn(client, "device-of-ada").created);
  // Whichever came last is turned away at once; the others wait for their bodies until their time is up.
  std::vector<std::string> answers;
  for (const auto& holder : holding) answers.push_back(holder->Answer().substr(0, 12));
  EXPECT_THAT(answers, testing::UnorderedElementsAre("HTTP/1.1 503", "HTTP/1.1 408", "HTTP/1.1 408"));
  holding.clear();
  EXPECT_TRUE(WriteSave(client, ada, "avatar", std::string(150'000, 'a')).value);
}

TEST(Limits, ARequestThatTakesTooLongToArriveIsCutOff) {
  TestServer server;
  server.Stop();
  server.options.requestArrival = std::chrono::milliseconds(300);
  server.Start();
  const RawClient raw(server.options.port);
  // A byte now and then would keep the library's own time-out, which counts from the last byte, from ever ending.
  std::atomic<bool> answered = false;
  std::jthread trickle([&] {
    for (const char letter : Head("GET /v1/account", std::string(200, 'x'))) {
      if (answered) return;
      raw.Send(std::string(1, letter));
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });
  const std::string answer = raw.Answer();
  answered = true;
  EXPECT_THAT(answer, StartsWith("HTTP/1.1 408"));
  EXPECT_THAT(answer, HasSubstr("too long to arrive"));
}

// The game's own server has four threads for serving; clients that send a byte now and then must not hold them.
TEST(Limits, SlowClientsDoNotHoldTheServerFromOthers) {
  TestServer server;
  server.Stop();
  server.options.threads = 4;
  server.options.connections = 32;
  server.Start();
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int i = 0; i < 12; ++i) slow.push_back(std::make_unique<RawClient>(server.options.port));

  std::atomic<bool> done = false;
  std::jthread trickle([&] {
    const std::string request = Head("POST /v1/auth/device", "Content-Length: 40\r\n");
    for (size_t at = 0; !done && at < request.size(); ++at) {
      for (const auto& client : slow) client->Send(request.substr(at, 1));
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const ServerReply<Session> signIn =
      Ask<Session>(server.Client(), &GameServerClient::AuthenticateDevice, "device-of-ada");
  done = true;
  EXPECT_TRUE(signIn.value) << signIn.error;
}

// A connection is kept after an answer for the client's next request, pipelined or sent later; when none comes in time
// it is closed without a word, and a request that then trickles in is cut off as on a new connection.
TEST(Limits, AKeptConnectionServesTheNextRequestAndCostsNoMoreThanANewOne) {
  TestServer server;
  server.Stop();
  server.options.keptIdle = std::chrono::milliseconds(300);
  server.options.requestArrival = std::chrono::milliseconds(600);
  server.Start();
  const Session ada = SignIn(server.Client(), "device-of-ada");
  const std::string account = KeptHead("GET /v1/account", "Authorization: Bearer " + ada.authToken + "\r\n");

  const RawClient pipelined(server.options.port);
  pipelined.Send(account + account);
  const std::string both = pipelined.Answer();
  EXPECT_EQ(both.find("HTTP/1.1 200"), 0u);
  EXPECT_NE(both.find("HTTP/1.1 200", 1), std::string::npos);
  EXPECT_THAT(both, testing::Not(HasSubstr("HTTP/1.1 408")));
  EXPECT_TRUE(pipelined.Closed());

  const RawClient later(server.options.port);
  later.Send(account);
  EXPECT_THAT(later.OneAnswer(), StartsWith("HTTP/1.1 200"));
  later.Send(account);
  EXPECT_THAT(later.OneAnswer(), HasSubstr(ada.userId));
  later.Send(account.substr(0, 20));
  EXPECT_THAT(later.Answer(), StartsWith("HTTP/1.1 408"));
}

// Memory freed by a burst goes back to the system once the burst is over, even when its clients keep their connections
// open, and so end none.
TEST(Limits, MemoryGoesBackAfterABurstOnConnectionsThatStayOpen) {
  TestServer server;
  server.Stop();
  server.options.keptIdle = std::chrono::minutes(1);
  server.options.trimEvery = std::chrono::milliseconds(20);
  std::atomic<int> trims = 0;
  server.options.onTrimmed = [&] { ++trims; };
  server.Start();
  const Session ada = SignIn(server.Client(), "device-of-ada");
  const std::string account = KeptHead("GET /v1/account", "Authorization: Bearer " + ada.authToken + "\r\n");

  const RawClient kept(server.options.port);
  for (int i = 0; i < 3; ++i) {
    kept.Send(account);
    EXPECT_THAT(kept.OneAnswer(), StartsWith("HTTP/1.1 200"));
  }
  trims = 0;
  for (int tick = 0; tick < 500 && trims == 0; ++tick) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_GT(trims, 0);
  EXPECT_FALSE(kept.Closed());
}

// A server that holds half as many connections as it may keeps none after its answers, to make room.
TEST(Limits, ACrowdedServerClosesEachConnectionAfterItsAnswer) {
  TestServer server;
  server.Stop();
  server.options.connections = 8;
  server.Start();
  const Session ada = SignIn(server.Client(), "device-of-ada");
  const std::string account = KeptHead("GET /v1/account", "Authorization: Bearer " + ada.authToken + "\r\n");
  const auto answer = [&] {
    const RawClient raw(server.options.port);
    raw.Send(account);
    return raw.OneAnswer();
  };
  EXPECT_THAT(answer(), testing::Not(HasSubstr("Connection: close")));
  std::vector<std::unique_ptr<RawClient>> idle;
  for (int i = 0; i < 4; ++i) idle.push_back(std::make_unique<RawClient>(server.options.port));
  EXPECT_THAT(answer(), HasSubstr("Connection: close"));
}

}  // namespace
