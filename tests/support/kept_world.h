// Puts back, after each test, what a test may change of the process's world through the game's own setters: the
// content folder and the languages read from it, the wall clock and its zone, reachability, the log, the environment
// and the working folder; and stops the background workers. So no test finds another's clock, folder or late result,
// whichever order they run in, and a process between tests runs no worker thread.
//
// What the game's namespaces hold is the fixtures' to put back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

class KeptWorld : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo& test) override;
  void OnTestEnd(const testing::TestInfo& test) override;

 private:
  std::filesystem::path contentFolder_, workingFolder_;
  std::map<std::string, std::string> environment_;
};
