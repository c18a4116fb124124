/*
 * Sixteen clients each write a rising count to their own save until the server is taken away under
 * them, then a second server on the same folder must hold at least the last count each was told
 * was stored.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/http.h"
#include "support/child_process.h"
#include "support/test_server.h"

namespace {

TEST(Durability, EveryAcknowledgedWriteOfManyClientsSurvivesAKill) {
  constexpr int kClients = 16, kWritesBeforeTheKill = 400;
  const TempFolder data;
  std::optional<ServerProcess> server(data.Path());
  const std::string address = server->address;

  std::vector<Session> sessions;
  for (int i = 0; i < kClients; ++i) {
    sessions.push_back(SignIn(GameServerClient({address, kTestServerKey}), fmt::format("device-number-{}", i)));
  }
  std::vector<int> acknowledged(kClients);
  std::atomic<int> total = 0, stopped = 0;
  std::vector<std::jthread> clients;
  for (int i = 0; i < kClients; ++i) {
    clients.emplace_back([&, i] {
      const std::string url = fmt::format("{}/v1/storage/{}/saves/count", address, sessions[i].userId);
      const auto next = [&] { return fmt::format(R"({{"value":"{}"}})", acknowledged[i] + 1); };
      while (Http::Send({"PUT", url, sessions[i].authToken, next(), "", 60}).status == 200) ++acknowledged[i], ++total;
      ++stopped;
    });
  }
  while (total < kWritesBeforeTheKill && stopped == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(stopped, 0);
  // The server has to go first: each client loops until a write fails, and clearing the threads
  // joins them, which would otherwise never end. The join also makes the counts final before they
  // are read.
  server.reset();
  clients.clear();

  server.emplace(data.Path());
  for (int i = 0; i < kClients; ++i) {
    const std::string kept =
        ReadSave(GameServerClient({server->address, kTestServerKey}), sessions[i], "count").value.value();
    // The last write may have been stored with its answer lost, so 26 may be kept where 25 were
    // acknowledged.
    EXPECT_GE(std::atoi(kept.c_str()), acknowledged[i]);
  }
}

}  // namespace
