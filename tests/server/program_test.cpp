#include <gtest/gtest.h>

#include <fstream>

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
    std::vector<std::string> arguments = {"--port=0", "--data", folder.Path() / "data"};
    arguments.insert(arguments.end(), start.arguments.begin(), start.arguments.end());
    ChildProcess server("zovastyle-server", arguments, folder.Path() / "log", start.environment);
    EXPECT_EQ(server.ReadLine().starts_with("listening on "), start.listens) << testing::PrintToString(arguments);
  }
}

}  // namespace
