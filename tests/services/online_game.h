// Plays runs of the game's online side against the real server. Each run is a fresh process that ends without
// warning, so the next one finds only what had reached the disk (see FreshProcess).
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <list>
#include <thread>

#include "engine/core/files.h"
#include "engine/scene/frame.h"
#include "platform/credentials.h"
#include "platform/data_folder.h"
#include "platform/device_identifier.h"
#include "platform/disk_writes.h"
#include "platform/reachability.h"
#include "player/player_manager.h"
#include "player/record_json.h"
#include "rules/tutorial_progress.h"
#include "services/anti_cheat_utils.h"
#include "services/cloud_saves.h"
#include "services/outside_services.h"
#include "services/services_node.h"
#include "services/social_center.h"
#include "support/log_capture.h"
#include "support/part_processes.h"
#include "support/test_server.h"

class OnlineGame : public testing::Test {
 protected:
  static constexpr std::int64_t kHourMillis = 3'600'000, kWeekMillis = 7 * 24 * kHourMillis;

  OnlineGame() {
    server.Stop();
    // Every request reads the server's clock, so that is where one can be held up.
    server.options.clock = [this, clock = server.options.clock] {
      if (const int millis = holdUpMillis.exchange(0)) std::this_thread::sleep_for(std::chrono::milliseconds(millis));
      return clock();
    };
  }

  // The server is up when `play` begins. No run may put a credential into the log.
  void InRun(const Action& play) {
    FreshProcess::Run([&] {
      LogCapture capture;
      log = &capture;
      // On the port of the first run, which the server's folder keeps for the later ones, each in a process of its
      // own: the marks of the cloud copies know the server by its address.
      std::filesystem::create_directories(server.options.dataFolder);
      const std::filesystem::path portFile = server.options.dataFolder / "port";
      if (const auto kept = ReadFile(portFile)) server.options.port = std::stoi(*kept);
      server.Start();
      std::ofstream(portFile) << server.options.port;
      server.Start();
      SetCurrentSettings({.server = server.ClientSettings()});
      DeviceIdentifier::Force(deviceId);
      Reachability::Force(Reachability::State::LocalNetwork);
      DataFolder::Open(install->Path());
      EXPECT_NO_THROW(play());
      const PlayerData& data = PlayerManager::Data;
      for (const auto& secret : {data.sessionSaved, data.sessionSavedRefreshToken, data.sessionDeviceId}) {
        EXPECT_TRUE(secret.empty() || !log->Contains(secret));
      }
      EXPECT_FALSE(log->Contains("eyJ")) << "that is how every token begins";
      DiskWrites::Flush();
      log = nullptr;
    });
  }

  // Steps frames as fast as they go until `done`, and fails the run if that takes half a minute.
  static void StepUntil(const std::function<bool()>& done, const char* what) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      ASSERT_LT(std::chrono::steady_clock::now(), end) << "still waiting for " << what;
      Frame::Step();
    }
  }

  // A new folder. The keyring outlives it, and keeps the device id it signed in with.
  void Reinstall() {
    const std::optional<std::string> credentials = ReadFile(install->Path() / "credentials.json");
    install.emplace();
    // A later part's process does this again, when the old folder is gone and the new one has what it was given.
    if (!credentials) return;
    const Json kept = {{"sessionDeviceId", Json::parse(*credentials).value("sessionDeviceId", "")}};
    std::ofstream(install->Path() / "credentials.json") << kept.dump();
  }

  // The start-up's order of calls, with notes in `seen` in place of screens.
  void Launch(float seconds = 4) {
    const auto note = [this](const char* event) { return [this, event] { seen.push_back(event); }; };
    SocialCenter::hooks = {.showLoginOverlay = note("overlay"),
                           .hideConsentCanvas = note("consent hidden"),
                           .makeFadeOpaque = note("fade"),
                           .startTutorial =
                               [this] {
                                 seen.push_back("tutorial");
                                 TutorialProgress::Shared().currentStage = TutorialStage::kWelcome;
                               },
                           .initPassed = [this] { return Count("init") > 0; },
                           .reloadFromCloud = [this](Action done) { ServicesNode()->Start(LoadAndInit(done)); }};
    AntiCheatUtils::CheckInternet();
    ServicesNode()->Start(StartUp());
    Frame::StepFor(seconds);
  }

  // As the game itself runs: frames go on while requests are under way, and a slow one can be overtaken.
  static void PlayFor(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
      Frame::Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  int Count(const std::string& event) const { return static_cast<int>(std::ranges::count(seen, event)); }

  // Finishes the tutorial and writes the number into each of the four records.
  static void Achieve(int number) {
    using namespace PlayerManager;
    Data.tutorialFinished = 1;
    Data.currentMoney = number;
    PlayerManager::Inventory().insertionOrder = number;
    gameProgress.eventsSaveItems = {{.score = number}};
    avatarOutfit.ID = number;
    Save();
  }

  using Numbers = std::array<std::int64_t, 4>;
  static Numbers All(int number) { return {number, number, number, number}; }

  static Numbers Local() {
    using namespace PlayerManager;
    const auto& events = gameProgress.eventsSaveItems;
    return {Data.currentMoney, PlayerManager::Inventory().insertionOrder, events.empty() ? 0 : events[0].score,
            avatarOutfit.ID};
  }

  // The account of the player in this install, as the server sees it.
  Session SignInAsThePlayer() const { return SignIn(server.Client(), Credentials::Get("sessionDeviceId")); }

  Numbers InCloud() {
    const Session login = SignInAsThePlayer();
    const auto number = [&](const char* key, const char* pointer) -> std::int64_t {
      const std::string text = ReadSave(server.Client(), login, key).value.value();
      return text.empty() ? -1 : Json::parse(text).at(Json::json_pointer(pointer)).get<std::int64_t>();
    };
    return {number("playerprefs", "/currentMoney"), number("inventory", "/insertionOrder"),
            number("gameprogress", "/eventsSaveItems/0/score"), number("avatar", "/ID")};
  }

  void PutInCloud(const std::string& key, const std::string& text) {
    ASSERT_TRUE(WriteSave(server.Client(), SignInAsThePlayer(), key, text).value);
  }

  // A first run that leaves the number on the device and in the cloud.
  void PlayFirstRun(int number) {
    InRun([&] {
      Launch();
      Achieve(number);
      Frame::StepFor(2);
      EXPECT_EQ(InCloud(), All(number));
    });
  }

  // The folder meets a server that it has not met: a fresh one at another address.
  void MoveToAnotherServer() {
    server.options.dataFolder = otherServerFolders.emplace_back().Path();
    server.options.port = 0;
    server.Start();  // For its port, where each run starts it again.
    server.Stop();
  }

  TestServer server;
  std::list<TempFolder> otherServerFolders;
  std::optional<TempFolder> install{std::in_place};
  LogCapture* log = nullptr;                       // The run's.
  std::string deviceId = "the-device-under-test";  // What the machine's id gives.
  // The next request that reaches the server waits that long first.
  std::atomic<int> holdUpMillis = 0;
  float initSeconds = 0.1f;
  std::vector<std::string> seen;

 private:
  Task LoadAndInit(Action done) {
    co_await PlayerManager::LoadCloud();
    PlayerManager::SaveInternal();
    co_await WaitForSeconds(initSeconds);
    seen.push_back("init");
    ::Run(done);
  }

  Task StartUp() {
    co_await PlayerManager::Load();
    co_await StartOutsideServices();
    co_await SocialCenter::Initialize();
    PlayerManager::SaveInternal();
    co_await LoadAndInit(nullptr);
  }
};
