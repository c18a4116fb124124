#include <gmock/gmock.h>

#include <barrier>
#include <thread>

#include "engine/core/json.h"
#include "platform/http.h"
#include "support/test_server.h"

namespace {

// Two moves of one account, sent with one token at the same moment: each is told the truth, so the device that keeps
// the id it was told of still opens the account.
TEST(Races, OfTwoMovesAtOnceExactlyOneWinsAndTheOtherHears409) {
  TestServer server;
  const GameServerClient client = server.Client();
  for (int round = 0; round < 20; ++round) {
    const Session session = SignIn(client, fmt::format("device-of-round-{}", round));
    std::barrier start(2);
    int statuses[2] = {};
    {
      std::jthread racers[2];
      for (int side = 0; side < 2; ++side) {
        racers[side] = std::jthread([&, side] {
          const Json body = {{"deviceId", fmt::format("moved-in-round-{}-to-{}", round, side)}};
          start.arrive_and_wait();
          statuses[side] = Http::Send({"PUT", server.ClientSettings().address + "/v1/account/device", session.authToken,
                                       body.dump()})
                               .status;
        });
      }
    }
    ASSERT_THAT(statuses, testing::UnorderedElementsAre(200, 409)) << "round " << round;
    const int winner = statuses[0] == 200 ? 0 : 1;
    EXPECT_EQ(SignIn(client, fmt::format("moved-in-round-{}-to-{}", round, winner)).userId, session.userId);
    const auto loser = Ask<Session>(client, &GameServerClient::AuthenticateDevice,
                                    fmt::format("moved-in-round-{}-to-{}", round, 1 - winner));
    EXPECT_NE(loser.value ? loser.value->userId : "", session.userId);
  }
}

// Sign-ins within one second make refresh tokens that expire in the same second; the newest must be the one kept.
TEST(Races, TheRefreshTokenJustIssuedIsNeverTheOnePruned) {
  TestServer server;
  const GameServerClient client = server.Client();
  WallClock::Freeze(1'800'000'000'000);
  std::vector<Session> unspent;
  for (int i = 0; i < 40; ++i) {
    ASSERT_TRUE(Ask<Session>(client, &GameServerClient::RefreshSession, SignIn(client, "device-of-ada")).value)
        << "sign-in " << i;
    unspent.push_back(SignIn(client, "device-of-ada"));
  }
  // An account keeps its newest sixteen.
  EXPECT_TRUE(Ask<Session>(client, &GameServerClient::RefreshSession, unspent[40 - 17]).unauthorized);
  EXPECT_TRUE(Ask<Session>(client, &GameServerClient::RefreshSession, unspent[40 - 8]).value);
}

}  // namespace
