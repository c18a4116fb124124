// The desktop keyring through libsecret, against a real keyring daemon on a message bus of the test's own, so that the
// user's keyring is never touched.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/files.h"
#include "platform/credentials.h"
#include "support/child_process.h"
#include "support/folders.h"
#include "support/log_capture.h"
#include "support/part_processes.h"

namespace {

namespace fs = std::filesystem;

constexpr char kBus[] = "/usr/bin/dbus-daemon", kKeyringDaemon[] = "/usr/bin/gnome-keyring-daemon";
constexpr char kFolder[] = "/a/data/folder";

class DesktopKeyring : public testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kBus) || !fs::exists(kKeyringDaemon)) GTEST_SKIP() << "no message bus or keyring daemon";
  }

  // A home of the test's own, where a new keyring keeps its files; and standard error in a file, to read back.
  void MakeHome() {
    for (const char* place : {"share", "run", "config"}) fs::create_directories(home.Path() / place);
    fs::permissions(home.Path() / "run", fs::perms::owner_all);
    setenv("HOME", home.Path().c_str(), 1);
    setenv("XDG_DATA_HOME", (home.Path() / "share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home.Path() / "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home.Path() / "run").c_str(), 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
  }

  // Its log names every service that it starts, prompters included. The keyring daemons that it starts end with it.
  std::unique_ptr<ChildProcess> StartBus() {
    auto bus = std::make_unique<ChildProcess>(kBus, std::vector<std::string>{"--session", "--nofork", "--print-address"},
                                              home.Path() / "bus.log");
    setenv("DBUS_SESSION_BUS_ADDRESS", bus->ReadLine().c_str(), 1);
    return bus;
  }

  std::string BusLog() const { return ReadFile(home.Path() / "bus.log").value_or(""); }

  TempFolder home;
};

TEST_F(DesktopKeyring, ANewKeyringKeepsNothingRatherThanAskForAPassword) {
  FreshProcess::Run([&] {
    MakeHome();
    const auto bus = StartBus();
    LogCapture log;
    const std::unique_ptr<Keyring> keyring = MakeDesktopKeyring();
    // The bus starts the daemon, which has no collection yet: making one is what would ask for a password.
    EXPECT_EQ(keyring->Read(kFolder), (std::map<std::string, std::string>{}));
    EXPECT_FALSE(keyring->Store(kFolder, "sessionDeviceId", "a-device-id-of-the-test"));
    EXPECT_THAT(BusLog(), testing::Not(testing::HasSubstr("Prompter"))) << BusLog();
    EXPECT_TRUE(log.Complaints().empty());
  });
}

TEST_F(DesktopKeyring, AnOpenKeyringKeepsEachFoldersSecretsApart) {
  FreshProcess::Run([&] {
    MakeHome();
    const auto bus = StartBus();
    // As a desktop's login does: the daemon opens the login keyring, made with this password, and stays.
    std::ofstream(home.Path() / "password") << "the-password-of-the-test";
    ChildProcess login("/bin/sh", {"-c", std::string(kKeyringDaemon) + " --unlock --components=secrets < " +
                                             (home.Path() / "password").string()});
    login.ReadLine();  // Its answer, once the keyring is open.
    const std::unique_ptr<Keyring> keyring = MakeDesktopKeyring();
    ASSERT_TRUE(keyring->Store(kFolder, "sessionDeviceId", "a-device-id-of-the-test"));
    ASSERT_TRUE(keyring->Store("/another/folder", "sessionDeviceId", "another-folders-id"));
    ASSERT_TRUE(keyring->Store(kFolder, "sessionDeviceId", "a-newer-device-id"));
    EXPECT_EQ(keyring->Read(kFolder), (std::map<std::string, std::string>{{"sessionDeviceId", "a-newer-device-id"}}));
    EXPECT_THAT(BusLog(), testing::Not(testing::HasSubstr("Prompter")));
  });
}

TEST_F(DesktopKeyring, WithoutAMessageBusItSaysNothingOfItsOwnOnTheTerminal) {
  FreshProcess::Run([&] {
    MakeHome();
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (home.Path() / "no-bus").string()).c_str(), 1);
    const fs::path terminal = home.Path() / "terminal";
    const int kept = dup(STDERR_FILENO);
    dup2(open(terminal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600), STDERR_FILENO);
    const std::unique_ptr<Keyring> keyring = MakeDesktopKeyring();
    const bool read = keyring->Read(kFolder).has_value();
    const bool stored = keyring->Store(kFolder, "sessionDeviceId", "a-device-id-of-the-test");
    dup2(kept, STDERR_FILENO);
    EXPECT_FALSE(read);
    EXPECT_FALSE(stored);
    EXPECT_EQ(ReadFile(terminal), "");
  });
}

}  // namespace
