// Tests that can run for much longer than they do by default take their counts from the environment (docs/testing.md).
#pragma once

#include <cstdlib>

inline int FromEnvironment(const char* name, int fallback) {
  return std::getenv(name) ? std::atoi(std::getenv(name)) : fallback;
}
