/*
 * Starts the platform on temporary folders, signs the same device in and reads from the reply
 * which server answered and what it still knew. The flag for a newly created account is the probe:
 * false means that the account had been stored before. A platform that started is shut down before
 * the next start, and the folder carries the state from one run to the next.
 */
#include "app/platform_setup.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/scene/frame.h"
#include "server/database.h"
#include "services/anti_cheat_utils.h"
#include "support/log_capture.h"
#include "support/test_server.h"

namespace {

namespace fs = std::filesystem;

TEST(PlatformSetup, TheEmbeddedServerKeepsItsAccountsAndReplacesADamagedDatabase) {
  const TempFolder folder;
  // One whole run of the game, so that only the files in the folder can link two calls.
  const auto accountIsNew = [&] {
    StartPlatform({.dataFolder = folder.Path(), .driven = true});
    Frame::StepFor(0.5f);
    EXPECT_TRUE(AntiCheatUtils::IS_ONLINE);
    const bool created = SignIn(GameServerClient(CurrentSettings().server), "device-of-ada").created;
    ShutDownPlatform();
    return created;
  };
  EXPECT_TRUE(accountIsNew());
  EXPECT_FALSE(accountIsNew());

  LogCapture log;
  // Opening the stream empties the file first, so nothing of the database is left under the 5000
  // letters.
  std::ofstream(folder.Path() / "server/server.db") << std::string(5000, 'x');
  EXPECT_TRUE(accountIsNew());
  EXPECT_TRUE(log.Contains(".damaged"));
}

// Each would leave a new player waiting for a sign-in that never comes.
TEST(PlatformSetup, TheEmbeddedServerStartsAfreshFromAFileItCannotUse) {
  const TempFolder folder;
  const fs::path server = folder.Path() / "server", database = server / "server.db";
  const auto withTables = [&](std::initializer_list<std::string_view> statements) {
    fs::create_directories(server);
    SqlConnection sql(database);
    for (std::string_view statement : statements) sql.Run(statement);
  };
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"another program's tables", [&] { withTables({"CREATE TABLE accounts (id INTEGER PRIMARY KEY, email TEXT)"}); }},
      {"an empty signing secret",
       [&] {
         withTables({"CREATE TABLE secrets (name TEXT PRIMARY KEY, value TEXT NOT NULL)",
                     "INSERT INTO secrets VALUES ('signing', '')"});
       }},
      {"a folder where the file should be", [&] { fs::create_directories(database); }},
      {"a pipe where the file should be",
       [&] {
         fs::create_directories(server);
         // ASSERT_EQ returns from the lambda alone, which must therefore return nothing; the test
         // itself goes on.
         ASSERT_EQ(mkfifo(database.c_str(), 0600), 0);
       }},
      {"a file where the folder should be", [&] { std::ofstream(server) << "x"; }},
  };
  for (const auto& unusable : cases) {
    LogCapture log;
    unusable.make();
    StartPlatform({.dataFolder = folder.Path(), .driven = true});
    // The error comes back in the reply, so a failing case can print it.
    const ServerReply<Session> signIn = Ask<Session>(GameServerClient(CurrentSettings().server),
                                                     &GameServerClient::AuthenticateDevice, "device-of-ada");
    ShutDownPlatform();
    EXPECT_TRUE(signIn.value && signIn.value->created) << unusable.what << ": " << signIn.error;
    EXPECT_TRUE(log.Contains("starts afresh")) << unusable.what;
    EXPECT_TRUE(log.Contains(".damaged")) << unusable.what;
    // The next case needs the path free, whether a folder or a file stands there.
    fs::remove_all(server);
  }
  // Only when the game's own server could not start is there no address.
  EXPECT_THAT(Ask<Session>(GameServerClient({}), &GameServerClient::AuthenticateDevice, "device-of-ada").error,
              testing::HasSubstr("own server did not start"));
}

TEST(PlatformSetup, AGivenAddressIsUsedWithTheKeyFromTheSettings) {
  const TempFolder folder;
  const TestServer server;
  std::ofstream(folder.Path() / "settings.json") << R"({"server":{"key":"the-key-of-the-tests"}})";
  EXPECT_THROW(StartPlatform({folder.Path(), "http://example.org", true}), std::runtime_error);

  StartPlatform({folder.Path(), server.ClientSettings().address, true});
  SignIn(GameServerClient(CurrentSettings().server), "device-of-ada");
  ShutDownPlatform();
  // The account made through the platform is found by the server's own client, so the sign-in did
  // reach this server.
  EXPECT_FALSE(SignIn(server.Client(), "device-of-ada").created);
  // No embedded server was set up beside it.
  EXPECT_FALSE(exists(folder.Path() / "server"));
}

}  // namespace
