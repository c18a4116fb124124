// A folder that an earlier version signed in with the id worked out from the machine moves its account to a secret id
// at its next start. The driver is killed at many instants of that start and started again, and the folder must never
// end with a second account: on the game's own server, on a shared one, and when the disk was full at the kill.
#include <csignal>
#include <sqlite3.h>
#include <sys/resource.h>

#include <atomic>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "platform/credential_file.h"
#include "support/child_process.h"
#include "support/folders.h"
#include "support/long_form.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::steady_clock;

// Kills land in this span about the move's answer.
constexpr int kSweepMicros = 40'000;

enum class Where { OwnServer, SharedServer, SharedServerOnAFullDisk };

// No file of a program started meanwhile can grow, as on a full disk.
struct FullDiskForChildren {
  FullDiskForChildren() {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit none{0, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDiskForChildren() {
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, SIG_DFL);
  }
  rlimit before;
};

int AccountsIn(const fs::path& database) {
  sqlite3* opened = nullptr;
  int count = -1;
  if (sqlite3_open_v2(database.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(opened, "SELECT COUNT(*) FROM accounts", -1, &query, nullptr) == SQLITE_OK &&
        sqlite3_step(query) == SQLITE_ROW) {
      count = sqlite3_column_int(query, 0);
    }
    sqlite3_finalize(query);
  }
  sqlite3_close(opened);
  return count;
}

class AccountKills : public testing::TestWithParam<Where> {
 protected:
  // A folder as an earlier version left it: played, and signed in with the machine's id.
  fs::path EarlierFolder(const std::string& machine) {
    const fs::path data = folder.Path() / machine;
    fs::create_directories(data);
    std::ofstream(data / "credentials.json") << Json{{"sessionDeviceId", machine}};
    std::ofstream(data / "preferences.json") << Json{{"tutorialFinished", 1}};
    if (GetParam() != Where::OwnServer) {
      std::ofstream(data / "settings.json") << Json{{"server", {{"key", kTestServerKey}}}};
    }
    return data;
  }

  ChildProcess Start(const fs::path& data, const std::string& machine) {
    std::vector<std::string> arguments{"--data", data, "--size=270x480", "--machine=" + machine};
    if (server) arguments.push_back("--server=" + server->address);
    std::optional<FullDiskForChildren> full;
    if (GetParam() == Where::SharedServerOnAFullDisk && !restarting) full.emplace();
    return ChildProcess("zovastyle-drive", arguments, folder.Path() / "log");
  }

  int Accounts(const fs::path& data) const {
    return AccountsIn(server ? serverFolder.Path() / "server.db" : data / "server" / "server.db");
  }

  // The start, killed `after` it began; or, with no time, left to finish, with the instant of the move noted.
  void StartKilled(const fs::path& data, const std::string& machine, std::optional<steady_clock::duration> after) {
    ChildProcess game = Start(data, machine);
    const auto began = steady_clock::now();
    game.WriteLine("start");
    game.WriteLine("step 3");
    if (after) return std::this_thread::sleep_for(*after);
    std::atomic<bool> over = false;
    std::thread watch([&] {
      while (!over && Log().find(kMoved) == std::string::npos && Log().find(kNotMoved) == std::string::npos)
        std::this_thread::sleep_for(kWatchStep);
      moveAfter = steady_clock::now() - began;
    });
    for (int answer = 0; answer < 2; ++answer) EXPECT_THAT(game.ReadLine(), testing::HasSubstr("ok")) << Log();
    over = true;
    watch.join();
    const bool moved = Log().find(kMoved) != std::string::npos;
    EXPECT_EQ(moved, GetParam() != Where::SharedServerOnAFullDisk) << Log();
  }

  // The start that follows, until the account has moved.
  void Restart(const fs::path& data, const std::string& machine) {
    restarting = true;
    ChildProcess game = Start(data, machine);
    for (const char* command : {"start", "step 3"}) {
      game.WriteLine(command);
      ASSERT_THAT(game.ReadLine(), testing::HasSubstr("ok")) << Log();
    }
    game.WriteLine("state");
    game.ReadLine();  // Every write asked for so far has landed.
    restarting = false;
  }

  std::string Log() const { return ReadFile(folder.Path() / "log").value_or(""); }

  std::string DeviceIdOf(const fs::path& data) const {
    const auto text = ReadFile(CredentialFile::For(fs::canonical(data)));
    return Json::parse(text.value_or("{}")).value("/secrets/sessionDeviceId"_json_pointer, "");
  }

  TempFolder folder, serverFolder;
  std::optional<ServerProcess> server;
  static constexpr char kMoved[] = "now signs in with a secret device id";
  static constexpr char kNotMoved[] = "the new one cannot be kept";
  static constexpr std::chrono::microseconds kWatchStep{100};
  steady_clock::duration moveAfter{};
  bool restarting = false;
};

TEST_P(AccountKills, NeverLeaveAFolderWithASecondAccount) {
  if (GetParam() != Where::OwnServer) server.emplace(serverFolder.Path());
  const int kills = FromEnvironment("ZOVASTYLE_MOVE_KILLS", 4);
  const int seed = FromEnvironment("ZOVASTYLE_RANDOM_SEED", 1);
  int unheard = 0, split = 0;
  for (int kill = -1; kill < kills; ++kill) {
    const std::string machine = fmt::format("machine-{}-{}", seed, kill + 1);
    SCOPED_TRACE(machine);
    const fs::path data = EarlierFolder(machine);
    const int before = server ? Accounts(data) : 0;
    // The first start finds when the answer to the move comes, and the kills then sweep the moments about it, when
    // the server has taken the move and the folder may not yet know.
    std::optional<steady_clock::duration> after;
    if (kill >= 0) {
      const auto sweep = std::chrono::microseconds(kSweepMicros * ((kill * 7 + seed) % kills) / kills);
      after = std::max(moveAfter - std::chrono::microseconds(kSweepMicros) * 3 / 4 + sweep, steady_clock::duration{});
    }
    StartKilled(data, machine, after);
    Restart(data, machine);
    unheard += Log().find("the secret one that this device kept") != std::string::npos;
    if (Accounts(data) != before + 1) {
      ++split;
      ADD_FAILURE() << "a second account:\n" << Log();
    }
    EXPECT_THAT(DeviceIdOf(data), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}")) << Log();
    fs::remove_all(data);
  }
  std::cout << fmt::format("{} kills; {} after the server took the move unheard; {} left a second account\n", kills,
                           unheard, split);
}

std::string NameOf(const testing::TestParamInfo<Where>& where) {
  constexpr const char* kNames[] = {"OnItsOwnServer", "OnASharedServer", "OnAFullDisk"};
  return kNames[static_cast<int>(where.param)];
}

INSTANTIATE_TEST_SUITE_P(Each, AccountKills,
                         testing::Values(Where::OwnServer, Where::SharedServer, Where::SharedServerOnAFullDisk), NameOf);

}  // namespace
