// The fixture of whole-game runs. Each run is a forked copy of the test's process on the test's data folder, so a
// second run is a real restart. A run fails on any error in the log that it did not allow.
//
// With ZOVASTYLE_SHOTS set to a folder, runs have a window and Snap saves the screen there.
#pragma once

#include <gmock/gmock.h>

#include "drive/harness.h"
#include "engine/core/json.h"
#include "support/folders.h"

class PlayTest : public testing::Test {
 protected:
  PlayTest();

  // Runs the script once the start-up is over. The next run starts a minute later on the wall clock than this one
  // ended.
  void Play(const std::function<void(Harness&)>& script);
  // The same from the first frame.
  void Launch(const std::function<void(Harness&)>& script);

  static void Snap(Harness& game, const std::string& name);
  // Sits through the ad that is about to show, and closes it.
  static void WatchAd(Harness& game);

  // They apply to the runs that follow. The tutorial is skipped unless a test says otherwise.
  HarnessOptions options;
  // Otherwise Play keeps the login calendar from showing itself, however far the clock moves.
  bool withCalendar = false;
  std::vector<std::string> allowedErrors;
  // Runs in each run's process before the game starts, as to give it a keyring.
  std::function<void()> beforeEachRun;
  // What a script puts here is still here after its run.
  Json kept = Json::object();

 private:
  void RunScript(const std::function<void(Harness&)>& script);

  TempFolder folder_;
};
