// The driver is killed at random moments of play, and must come back with all that its files held.
#include <fstream>
#include <random>
#include <thread>

#include "engine/core/files.h"
#include "platform/data_folder.h"
#include "play/play_test.h"
#include "player/player_preferences.h"
#include "support/child_process.h"
#include "support/long_form.h"

namespace {

// Each round starts the game as a child process on one data folder, feeds it random commands and
// kills it, then reads the folder from this process. What was read is kept in onDisk_, and the
// next round that lets the game finish its start compares the game's reported state with it. The
// first round has nothing to compare with and only fills onDisk_. The tests differ in the server
// behind the game: none given, or one that is up, killed during play or down.
class Kills : public testing::Test {
 protected:
  // One start, some play and a kill. `meanwhile` comes while the game is busy with its last moves.
  void PlayUntilKilled(const std::string& server, const Action& meanwhile = nullptr) {
    std::vector<std::string> arguments{"--data", data_, "--skip-tutorial", "--size=270x480",
                                       fmt::format("--seed={}", random_())};
    if (!server.empty()) arguments.push_back("--server=" + server);
    game_.emplace("zovastyle-drive", arguments, log_);
    // About one round in five kills the game while it is still starting. It needs an earlier full
    // round, which measured startTook_: if that was 800 ms and 250 is drawn, the kill comes after
    // 200 ms.
    if (!onDisk_.is_null() && Below(5) == 0) {
      game_->WriteLine("start");
      std::this_thread::sleep_for(startTook_ * Below(1000) / 1000);
    } else {
      const auto began = std::chrono::steady_clock::now();
      ASSERT_TRUE(Ask("start").contains("ok")) << Log();
      startTook_ = std::chrono::steady_clock::now() - began;
      // This must come before the gift below, which changes the coins that are compared.
      ExpectNothingLost(Ask("state"));
      Ask("give coins 500");
      for (int moves = Below(25); moves > 0; --moves) Ask(AnyMove());
      // The list is built in full before the loop writes its first line, so the questions that
      // AnyMove and AnyGift ask still get their own answers. The five commands then go out without
      // waiting for a reply.
      for (const std::string& move : {AnyMove(), AnyGift(), std::string("step 1.1"), AnyGift(), AnyGift()})
        game_->WriteLine(move);
      // At most four of the five answers are read, so the kill finds the game at varying points of
      // the batch.
      for (int answers = Below(5); answers > 0; --answers) game_->ReadLine();
      if (meanwhile) meanwhile();
      std::this_thread::sleep_for(std::chrono::microseconds(Below(20'000)));
    }
    // A game that ended by itself would make the round meaningless, so this is checked before the
    // reset that kills it. The disk is read only after that, when the game no longer writes to it.
    EXPECT_FALSE(game_->HasEnded()) << Log();
    game_.reset();
    EXPECT_THAT(Log(), testing::Not(testing::HasSubstr("damaged")));
    ReadDisk();
  }

  void UseServerKey() {
    create_directories(data_);
    std::ofstream(data_ / "settings.json") << Json{{"server", {{"key", kTestServerKey}}}};
  }

  int Below(int limit) { return static_cast<int>(random_() % limit); }

  const int kills = FromEnvironment("ZOVASTYLE_KILLS", 5);
  TempFolder folder;

 private:
  std::string Log() const { return ReadFile(log_).value_or(""); }

  // Answers are matched to commands by order alone, so no earlier answer may be unread here. An
  // empty line counts as the end of the game.
  Json Ask(const std::string& command) {
    game_->WriteLine(command);
    const std::string answer = game_->ReadLine();
    if (answer.empty()) throw std::runtime_error("the game ended at \"" + command + "\":\n" + Log());
    return Json::parse(answer);
  }

  std::string AnyGift() {
    if (items_.empty()) items_ = Ask("catalogue")["items"];
    if (Below(2)) return "give item " + items_[Below(items_.size())]["ID"].dump();
    return fmt::format("give {} {}", Below(2) ? "coins" : "gems", 1 + Below(99));
  }

  std::string AnyMove() {
    if (Below(5) == 0) return AnyGift();
    Ask("step 0.4");
    const Json targets = Ask("look")["targets"];
    if (targets.empty()) return "tap 135 240";
    const Json& target = targets[Below(targets.size())];
    // Pressing quitYesBtn would end the game before the kill, so the back key takes its place.
    return target["name"] == "quitYesBtn" ? "back" : fmt::format("tap {} {}", target["x"].dump(), target["y"].dump());
  }

  // Parsing throws for a torn file. The folder is opened first, as the next start opens it: that finishes or drops a
  // change that the kill cut short, and the files are read as that start will find them.
  void ReadDisk() {
    DataFolder::Open(data_);
    std::map<std::string, Json> files;
    for (const auto& file : std::filesystem::directory_iterator(data_)) {
      const std::filesystem::path kind = file.path().extension();
      if (kind == ".json" || kind == ".es3") files[file.path().filename()] = Json::parse(ReadFile(file).value());
    }
    const PlayerData player = ReadPlayerData();
    DataFolder::Close();
    onDisk_ = {{"coins", player.currentMoney.Value()},
               {"gems", player.currentDiamonds.Value()},
               {"closet", files["i.es3"]["inventoryes3"]["value"]["wearablesCombined"]},
               {"results", files["p.es3"]["progresses3"]["value"]["eventsSaveItems"]}};
  }

  // Coins, gems and closet must match exactly, while the results may have grown: each one from the
  // disk must be found unchanged in the state.
  void ExpectNothingLost(const Json& state) {
    if (onDisk_.is_null()) return;
    EXPECT_EQ(state["playerprefs"]["currentMoney"], onDisk_["coins"]) << Log();
    EXPECT_EQ(state["playerprefs"]["currentDiamonds"], onDisk_["gems"]);
    EXPECT_EQ(state["inventory"]["wearablesCombined"].dump(), onDisk_["closet"].dump());
    const Json& results = state["gameprogress"]["eventsSaveItems"];
    for (const Json& result : onDisk_["results"])
      EXPECT_NE(std::find(results.begin(), results.end(), result), results.end()) << result.dump();
  }

  // Both paths are built from folder, which is declared earlier and so is initialised first.
  const std::filesystem::path data_ = folder.Path() / "data", log_ = folder.Path() / "log";
  std::mt19937 random_{static_cast<unsigned>(FromEnvironment("ZOVASTYLE_RANDOM_SEED", 1))};
  std::optional<ChildProcess> game_;
  std::chrono::steady_clock::duration startTook_{};
  Json items_, onDisk_;
};

TEST_F(Kills, WithTheEmbeddedServer) {
  for (int kill = 0; kill < kills && !HasFailure(); ++kill) PlayUntilKilled("");
}

TEST_F(Kills, WithAServerThatIsUpOrKilledOrDown) {
  UseServerKey();
  std::optional<ServerProcess> server(folder.Path() / "server");
  const std::string address = server->address;
  for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
    // The first three rounds go through up, killed and down in that order, and later ones draw at
    // random.
    const int turn = kill < 3 ? kill : Below(3);
    const bool killed = turn == 1, down = turn == 2;
    if (down) server.reset();
    // The restarted server gets the same folder and the old port, cut from behind the last colon,
    // so the address stays valid.
    if (!down && !server) server.emplace(folder.Path() / "server", address.substr(address.rfind(':') + 1));
    PlayUntilKilled(address, [&] {
      if (killed) server.reset();
    });
  }
}

}  // namespace
