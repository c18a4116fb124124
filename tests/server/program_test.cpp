/*
 * Runs the real server program as a child process and judges it from outside, by its first line of
 * output, its log and the permissions of its data folder. Each test works in a temporary folder
 * that holds the key files, the data and the log.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/files.h"
#include "support/child_process.h"
#include "support/folders.h"

namespace {

// A key on the command line would show to every user of the machine, and a short one can be guessed.
TEST(Program, TakesALongKeyFromTheEnvironmentOrAFileButNotFromItsCommandLine) {
  const TempFolder folder;
  const std::string keyFile = folder.Path() / "key", shortKeyFile = folder.Path() / "short";
  std::ofstream(keyFile) << kTestServerKey << '\n';
  std::ofstream(shortKeyFile) << "k\n";
  const std::string inEnvironment = std::string("ZOVASTYLE_SERVER_KEY=") + kTestServerKey;
  // The last case gives a good key in the environment beside a short one in the file: the server
  // must refuse to start, not fall back to the good key.
  const struct {
    std::vector<std::string> arguments, environment;
    bool listens;
  } cases[] = {
      {{}, {inEnvironment}, true},
      {{"--key-file", keyFile}, {}, true},
      {{std::string("--key=") + kTestServerKey}, {}, false},
      {{}, {"ZOVASTYLE_SERVER_KEY=k"}, false},
      {{"--key-file", shortKeyFile}, {inEnvironment}, false},
  };
  for (const auto& start : cases) {
    // Port 0 lets the system pick a free port, so no fixed one has to be free.
    std::vector<std::string> arguments = {"--port=0", "--data", folder.Path() / "data"};
    arguments.insert(arguments.end(), start.arguments.begin(), start.arguments.end());
    ChildProcess server("zovastyle-server", arguments, folder.Path() / "log", start.environment);
    EXPECT_EQ(server.ReadLine().starts_with("listening on "), start.listens) << testing::PrintToString(arguments);
  }
}

// Others on the machine are kept out of its folder, and told of a key file that they could read.
TEST(Program, KeepsItsDataPrivateAndWarnsOfAKeyFileOthersCanRead) {
  const TempFolder folder;
  const std::filesystem::path keyFile = folder.Path() / "key", data = folder.Path() / "data";
  std::ofstream(keyFile) << kTestServerKey << '\n';
  // The private mode goes first, so no warning from the other pass can be in the log yet.
  for (const auto mode :
       {std::filesystem::perms::owner_read, std::filesystem::perms::owner_read | std::filesystem::perms::others_read}) {
    std::filesystem::permissions(keyFile, mode);
    {
      // The inner block ends the child before its folder and log are examined.
      ChildProcess server("zovastyle-server", {"--port=0", "--data", data, "--key-file", keyFile},
                          folder.Path() / "log");
      ASSERT_TRUE(server.ReadLine().starts_with("listening on "));
    }
    EXPECT_EQ(std::filesystem::status(data).permissions(), std::filesystem::perms::owner_all);
    const bool warned = ReadFile(folder.Path() / "log")->find("can be read by others") != std::string::npos;
    EXPECT_EQ(warned, mode != std::filesystem::perms::owner_read);
  }
}

}  // namespace
