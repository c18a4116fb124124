// What one tap changes lands whole: the driver is killed at moments just after the tap, or while what it changed is
// being sent. The server's copy right after the kill, and the records and the copy on the restart, must each be what
// they were before the tap or what they are after it, never a mix.
#include <fmt/ranges.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/files.h"
#include "platform/credential_file.h"
#include "play/play_test.h"
#include "support/child_process.h"
#include "support/long_form.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kWings = 63800000200610;  // Sells for 3,500 coins.

// A copy of a data folder that keeps its account: the login, which lives outside the folder by its path, goes along.
// The socket of the game's own server stays behind, as a kill leaves it; the next start makes its own.
void CopyFolder(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
    const fs::path target = to / fs::relative(entry.path(), from);
    if (entry.is_directory()) {
      fs::create_directories(target);
    } else if (!entry.is_socket()) {
      fs::copy_file(entry.path(), target);
    }
  }
  const fs::path file = CredentialFile::For(from);
  const std::optional<CredentialRecord> record = fs::exists(file) ? CredentialFile::Read(file, from) : std::nullopt;
  if (!record) return;
  const fs::path copy = CredentialFile::For(to);
  fs::create_directories(copy.parent_path());
  std::ofstream(copy) << CredentialFile::Text(to, *record);
  fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write);
}

// One thing the player does. The scene is set by `setUp`; `tap` is the command after whose answer the game is killed.
// A tap of "start" is the start itself, killed at any moment of it.
struct Action {
  const char* name;
  std::vector<std::string> setUp;
  std::string tap;
  // Played on in a copy of the folder, whose server copies alone the folder then gets: it meets a server further on.
  std::vector<std::string> playedOnTheServer = {};
};

const Action kActions[] = {
    {"BoxForSixtyCoins", {"give coins 500", "press shopBtn"}, "press boxesBuyBtns[2]"},
    {"OutfitOfTheDayForGems", {"give gems 500", "press outfitMainButton"}, "press outfitOfTheDay_BuyButton"},
    {"FreeBonusBox", {"press shopBtn", "press boxesOpenBtns[0]", "step 31"}, "press adCloseBtn"},
    {"ThreeStarsInAShow",
     {"give gems 500", "press playBtn", "press playEventBtn", "press autodress_ButtonPremium",
      "press autodress_PopupButton_Buy"},
     "press btn_Review"},
    {"DoubleReward",
     {"give gems 500", "press playBtn", "press playEventBtn", "press autodress_ButtonPremium",
      "press autodress_PopupButton_Buy", "press btn_Review", "wait rewardsPopup_Continue",
      "press rewardsPopup_DoubleGems", "step 31"},
     "press adCloseBtn"},
    {"Sale",
     {fmt::format("give item {}", kWings), "press closetButton", fmt::format("press {}", kWings)},
     "press itemDetail_SellItem"},
    {"CityForGems", {"give gems 500"}, "press buyUnlockBtn"},
    {"CalendarClaim", {"skip 86400", "step 2"}, "press claimBtn"},
    // The folder is as it was early on, and its server has the copies of much later play, which it has not met.
    {"MeetingAServerFurtherOn", {}, "start", {"give coins 900", "give gems 70", "give all", "step 3"}},
};

void PrintTo(const Action& action, std::ostream* out) { *out << action.name; }

// A record's members by their paths, but for what changes on every save or start whatever the player does.
using Flat = std::map<std::string, std::string>;

void Flatten(const Json& json, const std::string& path, Flat& flat) {
  if (json.is_object() || json.is_array()) {
    for (const auto& [key, value] : json.items()) Flatten(value, path + "/" + key, flat);
  } else if (!path.ends_with("/timestamp") && !path.ends_with("/startCounter")) {
    flat[path] = json.dump();
  }
}

Flat FlatRecords(const std::map<std::string, Json>& records) {
  Flat flat;
  for (const auto& [key, record] : records) Flatten(record, key, flat);
  return flat;
}

// Empty when `seen` is `before` or `after` in every member that the action changes; else what is torn.
std::string Torn(const Flat& before, const Flat& after, const Flat& seen) {
  std::set<std::string> paths;
  for (const Flat* flat : {&before, &after})
    for (const auto& entry : *flat) paths.insert(entry.first);
  std::vector<std::string> old, changed, neither;
  for (const std::string& path : paths) {
    const auto value = [&](const Flat& flat) { return flat.contains(path) ? flat.at(path) : "(none)"; };
    if (value(before) == value(after)) continue;
    if (value(seen) == value(before)) {
      old.push_back(path);
    } else if (value(seen) == value(after)) {
      changed.push_back(path);
    } else {
      neither.push_back(fmt::format("{} = {}", path, value(seen)));
    }
  }
  if (neither.empty() && (old.empty() || changed.empty())) return "";
  return fmt::format("as before: {}; as after: {}; neither: {}", fmt::join(old, " "), fmt::join(changed, " "),
                     fmt::join(neither, " "));
}

// The copies on the game's own server, which lives in the data folder.
Flat ServerCopies(const fs::path& data) {
  sqlite3* db = nullptr;
  std::map<std::string, Json> records;
  if (sqlite3_open((data / "server" / "server.db").c_str(), &db) == SQLITE_OK) {
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, value FROM objects WHERE collection = 'saves'", -1, &rows, nullptr);
    while (rows && sqlite3_step(rows) == SQLITE_ROW) {
      const auto text = [&](int column) {
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows, column)));
      };
      records[text(0)] = Json::parse(text(1), nullptr, false);
    }
    sqlite3_finalize(rows);
  }
  sqlite3_close(db);
  return FlatRecords(records);
}

// A try killed this long after the tap is one that went through.
constexpr std::chrono::duration<double> kReference = std::chrono::seconds(60);

struct Outcome {
  Flat records, copies;
};

class WholeChanges : public testing::TestWithParam<Action> {
 protected:
  void SetUp() override {
    const Action& action = GetParam();
    const fs::path early = folder_.Path() / "early";
    Run(early, {"give coins 100", "step 3"});
    if (action.playedOnTheServer.empty()) {
      CopyFolder(early, start_);
    } else {
      const fs::path later = folder_.Path() / "later";
      CopyFolder(early, later);
      Run(later, action.playedOnTheServer);
      CopyFolder(early, start_);
      fs::remove_all(start_ / "server");
      CopyFolder(later / "server", start_ / "server");
      fs::remove(start_ / "cloud.place");
    }
    // Before a meeting, the folder is the early one with its own server.
    before_ = Restarted(action.playedOnTheServer.empty() ? Tried(std::nullopt) : early);
    // Until the restart sends anything, the server holds what it had when the tap came or what the tap sent.
    tapCopies_ = CopiesAtTheTap();
    const fs::path through = Tried(kReference);
    sentCopies_ = ServerCopies(through);
    after_ = Restarted(through);
    ASSERT_NE(before_.records, after_.records) << "the action changed nothing";
    ASSERT_FALSE(after_.copies.empty()) << "the server's copies cannot be read";
  }

  // The game from the folder that every try starts from, through the scene up to the tap and `killAfter` beyond its
  // answer; with none, it is not tapped at all. Returns the folder it leaves.
  fs::path Tried(std::optional<std::chrono::duration<double>> killAfter) {
    const Action& action = GetParam();
    const fs::path data = folder_.Path() / fmt::format("try{}", tries_++);
    CopyFolder(start_, data);
    const auto launched = std::chrono::steady_clock::now();
    ChildProcess game = Launch(data);
    const bool atStart = action.tap == "start";
    if (!atStart) Ask(game, "start");
    for (const std::string& command : action.setUp) Ask(game, command);
    if (!killAfter) {
      Ask(game, "step 3");
      Ask(game, "state");
      return data;
    }
    game.WriteLine(action.tap);
    game.WriteLine("step 3");
    if (atStart && *killAfter < kReference) return std::this_thread::sleep_until(launched + *killAfter), data;
    EXPECT_THAT(game.ReadLine(), testing::StartsWith(R"({"ok":true)")) << action.tap;
    const auto answered = std::chrono::steady_clock::now();
    if (atStart) startTook_ = answered - launched;
    if (*killAfter < kReference) return std::this_thread::sleep_for(*killAfter), data;
    EXPECT_EQ(game.ReadLine(), R"({"ok":true})");
    settleTook_ = std::chrono::steady_clock::now() - answered;
    Ask(game, "state");
    return data;
  }

  // The server's copies as the tap finds them: the game ends where it would tap.
  Flat CopiesAtTheTap() {
    const fs::path data = folder_.Path() / fmt::format("try{}", tries_++);
    CopyFolder(start_, data);
    {
      ChildProcess game = Launch(data);
      if (GetParam().tap != "start") Ask(game, "start");
      for (const std::string& command : GetParam().setUp) Ask(game, command);
    }
    return ServerCopies(data);
  }

  // Started again on what a try left, and settled so that what the server lacks is sent.
  Outcome Restarted(const fs::path& data) {
    Outcome outcome;
    {
      ChildProcess game = Launch(data);
      Ask(game, "start");
      const Json state = Json::parse(Ask(game, "state"));
      std::map<std::string, Json> records;
      for (const char* key : {"playerprefs", "inventory", "gameprogress", "avatar"}) records[key] = state[key];
      outcome.records = FlatRecords(records);
      Ask(game, "step 3");
      Ask(game, "state");
    }
    outcome.copies = ServerCopies(data);
    return outcome;
  }

  void Run(const fs::path& data, const std::vector<std::string>& commands) {
    ChildProcess game = Launch(data);
    Ask(game, "start");
    for (const std::string& command : commands) Ask(game, command);
    Ask(game, "state");
  }

  ChildProcess Launch(const fs::path& data) {
    return ChildProcess(
        "zovastyle-drive",
        {"--data", data.string(), "--skip-tutorial", "--size=270x480", "--seed=7", "--clock=1790000000000"},
        data.string() + ".log");
  }

  static std::string Ask(ChildProcess& game, const std::string& command) {
    game.WriteLine(command);
    std::string answer = game.ReadLine();
    EXPECT_THAT(answer, testing::StartsWith(R"({"ok":true)")) << command;
    return answer;
  }

  using Milliseconds = std::chrono::duration<double, std::milli>;

  // Kills at each offset in turn, and counts those after which the server's copy, or on the restart the records or the
  // copy, are torn. `offset` gives the moment of each kill from `share`, a number from 0 to 1.
  void Sweep(int kills, const std::function<Milliseconds(double share)>& offset) {
    int torn = 0, tornOnTheServer = 0, cutShort = 0;
    for (int kill = 0; kill < kills; ++kill) {
      // Taken in an order that spreads a few kills over all of it.
      const Milliseconds at = offset((kill * 37 % 100) / 100.0);
      const fs::path data = Tried(at);
      cutShort += CutShort(data);
      const std::string sent = Torn(tapCopies_, sentCopies_, ServerCopies(data));
      const Outcome outcome = Restarted(data);
      const std::string records = Torn(before_.records, after_.records, outcome.records);
      const std::string copies = Torn(before_.copies, after_.copies, outcome.copies);
      tornOnTheServer += !sent.empty();
      if (sent.empty() && records.empty() && copies.empty()) {
        fs::remove_all(data);
        continue;
      }
      ++torn;
      const std::string after = GetParam().tap == "start" ? "the launch" : "\"" + GetParam().tap + "\"";
      ADD_FAILURE() << "killed " << at.count() << " ms after " << after << "\n server's copies at the kill: " << sent
                    << "\n records: " << records << "\n server's copies: " << copies << "\n kept in " << data;
    }
    std::printf(
        "%s: %d torn of %d kills (the server's copy at the kill in %d), of which %d cut a change of several "
        "files short\n",
        GetParam().name, torn, kills, tornOnTheServer, cutShort);
  }

  // Whether the kill came in the middle of a change of several files, which the start must finish or drop.
  static bool CutShort(const fs::path& data) {
    return std::ranges::any_of(fs::directory_iterator(data), [](const fs::directory_entry& entry) {
      return entry.path().extension() == ".waiting" || entry.path().filename() == "changes.list";
    });
  }

  TempFolder folder_;
  const fs::path start_ = folder_.Path() / "start";
  Outcome before_, after_;
  int tries_ = 0;
  Flat tapCopies_, sentCopies_;
  std::chrono::steady_clock::duration startTook_{std::chrono::milliseconds(300)};
  // From the tap's answer to the end of the frames after it, in which the change is sent.
  std::chrono::steady_clock::duration settleTook_{std::chrono::milliseconds(300)};
};

// Across the first 10 ms after the tap's answer in steps of 0.1 ms. A start meets the server near its end, so its kills
// go across the last 30 ms before its answer and 10 ms after, counted from the launch.
TEST_P(WholeChanges, AfterAKillAtAnyMoment) {
  Sweep(FromEnvironment("ZOVASTYLE_WHOLE_KILLS", 4), [&](double share) {
    return GetParam().tap == "start" ? Milliseconds(startTook_ - Milliseconds(30) + Milliseconds(40) * share)
                                     : Milliseconds(10) * share;
  });
}

// Across the frames after the tap's answer, in which what it changed goes to the server.
TEST_P(WholeChanges, AfterAKillWhileItIsSent) {
  Sweep(FromEnvironment("ZOVASTYLE_WHOLE_KILLS", 4), [&](double share) {
    const Milliseconds settle = Milliseconds(settleTook_) * share;
    return GetParam().tap == "start" ? Milliseconds(startTook_) + settle : settle;
  });
}

INSTANTIATE_TEST_SUITE_P(Actions, WholeChanges, testing::ValuesIn(kActions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
