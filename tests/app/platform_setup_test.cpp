#include "app/platform_setup.h"

#include <gtest/gtest.h>

#include "engine/scene/frame.h"
#include "services/anti_cheat_utils.h"
#include "support/log_capture.h"
#include "support/test_server.h"

namespace {

TEST(PlatformSetup, TheEmbeddedServerKeepsItsAccountsAndReplacesADamagedDatabase) {
  const TempFolder folder;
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
  std::ofstream(folder.Path() / "server/server.db") << std::string(5000, 'x');
  EXPECT_TRUE(accountIsNew());
  EXPECT_TRUE(log.Contains(".damaged"));
}

TEST(PlatformSetup, AGivenAddressIsUsedWithTheKeyFromTheSettings) {
  const TempFolder folder;
  const TestServer server;
  std::ofstream(folder.Path() / "settings.json") << R"({"server":{"key":"the-key-of-the-tests"}})";
  EXPECT_THROW(StartPlatform({folder.Path(), "http://example.org", true}), std::runtime_error);

  StartPlatform({folder.Path(), server.ClientSettings().address, true});
  SignIn(GameServerClient(CurrentSettings().server), "device-of-ada");
  ShutDownPlatform();
  EXPECT_FALSE(SignIn(server.Client(), "device-of-ada").created);
  EXPECT_FALSE(exists(folder.Path() / "server"));
}

}  // namespace
