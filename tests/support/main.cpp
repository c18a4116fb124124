#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/kept_world.h"

namespace {

// The game keeps a data folder's login outside it, under $XDG_STATE_HOME. Tests keep theirs in a folder of the
// program's own, which the fresh processes that run parts of a test share, and which the first process removes.
struct PrivateStateHome {
  PrivateStateHome() {
    if (std::getenv("ZOVASTYLE_TEST_STATE_HOME")) return;
    std::string pattern = (std::filesystem::temp_directory_path() / "zovastyle-state-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    made = pattern;
    setenv("ZOVASTYLE_TEST_STATE_HOME", pattern.c_str(), 1);
    setenv("XDG_STATE_HOME", pattern.c_str(), 1);
  }
  ~PrivateStateHome() {
    std::error_code ignored;
    if (!made.empty()) std::filesystem::remove_all(made, ignored);
  }

  std::filesystem::path made;
};

}  // namespace

int main(int argc, char** argv) {
  // Tests need no display or sound card, and must not use the developer's.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const PrivateStateHome stateHome;
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new KeptWorld);
  return RUN_ALL_TESTS();
}
