#include <gmock/gmock.h>

#include <atomic>

#include "platform/http.h"
#include "support/test_server.h"

using testing::HasSubstr;

namespace {

constexpr std::int64_t kMinuteMillis = 60'000;

// A server whose quotas are set for the test before it starts.
class Quotas : public testing::Test {
 protected:
  void StartWith(const std::function<void(GameServerOptions&)>& set) {
    server.Stop();
    set(server.options);
    server.options.onWarning = [this](const std::string& line) {
      if (line.find("limit") != line.npos) ++fullReports;
    };
    server.Start();
    client = server.Client();
  }

  TestServer server;
  GameServerClient client = server.Client();
  std::atomic<int> fullReports = 0;
};

TEST_F(Quotas, AnAddressMakesOnlySoManyAccountsAMinuteButSignsInAtWill) {
  StartWith([](GameServerOptions& options) { options.signUpsPerMinute = 3; });
  WallClock::Freeze(1000 * kMinuteMillis + kMinuteMillis / 2);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(SignIn(client, fmt::format("device-number-{}", i)).created);

  const auto fourth = Ask<Session>(client, &GameServerClient::AuthenticateDevice, std::string("device-number-3"));
  EXPECT_THAT(fourth.error, HasSubstr("429"));
  EXPECT_FALSE(SignIn(client, "device-number-0").created) << "a known device is no new account";

  // Any sixty seconds count, not the minutes of the clock.
  WallClock::Skip(kMinuteMillis / 2);
  EXPECT_THAT(Ask<Session>(client, &GameServerClient::AuthenticateDevice, std::string("device-number-3")).error,
              HasSubstr("429"));
  WallClock::Skip(kMinuteMillis / 2 + 1000);
  EXPECT_TRUE(SignIn(client, "device-number-3").created);
}

TEST_F(Quotas, AnAccountStoresWhatTheGameWritesAndNoMore) {
  StartWith([](GameServerOptions& options) { options.accountBytes = 100'000; });
  const Session ada = SignIn(client, "device-of-ada");
  const std::string record(60'000, 'a');
  ASSERT_TRUE(WriteSave(client, ada, "inventory", record).value);
  EXPECT_THAT(WriteSave(client, ada, "playerprefs", record).error, HasSubstr("409"));
  EXPECT_TRUE(WriteSave(client, ada, "inventory", record + record.substr(0, 30'000)).value) << "replaced, it fits";
  EXPECT_TRUE(WriteSave(client, ada, "playerprefs", "small").value);
  // Another account's room is its own.
  EXPECT_TRUE(WriteSave(client, SignIn(client, "device-of-eve"), "inventory", record).value);
}

// Objects written together are refused together when any one of them would break a limit.
TEST_F(Quotas, ObjectsWrittenTogetherFitTheAccountWholeOrNotAtAll) {
  StartWith([](GameServerOptions& options) { options.accountBytes = 100'000; });
  const Session ada = SignIn(client, "device-of-ada");
  const std::string big(60'000, 'a'), half(30'000, 'b');
  ASSERT_TRUE(WriteSave(client, ada, "inventory", "old").value);

  EXPECT_THAT(WriteSaves(client, ada, {{"inventory", big}, {"playerprefs", big}}).error, HasSubstr("409"));
  EXPECT_EQ(ReadSave(client, ada, "inventory").value, "old");
  EXPECT_EQ(ReadSave(client, ada, "playerprefs").value, "");
  ASSERT_TRUE(WriteSaves(client, ada, {{"inventory", big}, {"playerprefs", half}}).value);
  EXPECT_EQ(ReadSave(client, ada, "playerprefs").value, half);

  // The count of objects: those replaced take no new place, the new ones do.
  for (int i = 0; i < 29; ++i) ASSERT_TRUE(WriteSave(client, ada, std::to_string(i), "x").value);
  EXPECT_THAT(WriteSaves(client, ada, {{"inventory", "y"}, {"new-1", "y"}, {"new-2", "y"}}).error, HasSubstr("409"));
  EXPECT_EQ(ReadSave(client, ada, "inventory").value, big);
  EXPECT_EQ(ReadSave(client, ada, "new-1").value, "");
  EXPECT_TRUE(WriteSaves(client, ada, {{"inventory", "y"}, {"new-1", "y"}}).value);
  EXPECT_EQ(ReadSave(client, ada, "inventory").value, "y");
}

TEST_F(Quotas, AFullDatabaseRefusesGrowthWith507AndSaysSoOnce) {
  StartWith([](GameServerOptions& options) { options.databaseBytes = 400'000; });
  const Session ada = SignIn(client, "device-of-ada");
  const std::string record(100'000, 'a');
  int saved = 0;
  std::string refusal;
  for (int i = 0; i < 8 && refusal.empty(); ++i) {
    const auto write = WriteSave(client, ada, fmt::format("record-{}", i), record);
    write.value ? void(++saved) : void(refusal = write.error);
  }
  EXPECT_GE(saved, 2);
  EXPECT_THAT(refusal, HasSubstr("507"));
  // Filled up to its last few kilobytes, which a new account would take.
  std::string filler;
  while (WriteSave(client, ada, "filler", filler + std::string(3000, 'f')).value) filler += std::string(3000, 'f');
  EXPECT_THAT(WriteSave(client, ada, "one-more", record).error, HasSubstr("507"));
  // Along with one that takes no more room, it is still refused, and that one too.
  EXPECT_THAT(WriteSaves(client, ada, {{"filler", "changed" + filler}, {"one-more", record}}).error, HasSubstr("507"));
  EXPECT_EQ(ReadSave(client, ada, "filler").value, filler);
  EXPECT_EQ(ReadSave(client, ada, "one-more").value, "");
  EXPECT_THAT(Ask<Session>(client, &GameServerClient::AuthenticateDevice, std::string("device-of-eve")).error,
              HasSubstr("507"));
  EXPECT_EQ(fullReports, 1);

  // What is there can still be read, replaced and shrunk, and its owner still signs in.
  EXPECT_EQ(ReadSave(client, ada, "record-0").value, record);
  EXPECT_TRUE(WriteSave(client, ada, "record-0", "smaller").value);
  EXPECT_FALSE(SignIn(client, "device-of-ada").created);
}

}  // namespace
