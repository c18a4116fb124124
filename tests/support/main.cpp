#include <gtest/gtest.h>

#include <cstdlib>

#include "support/kept_world.h"

int main(int argc, char** argv) {
  // Tests need no display or sound card, and must not use the developer's.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new KeptWorld);
  return RUN_ALL_TESTS();
}
