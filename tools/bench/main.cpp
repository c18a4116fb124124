// zovastyle-bench: plays the real game with the full wardrobe and prints how smooth it is. See docs/performance.md.
#include <CLI/CLI.hpp>

#include "child.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "measures.h"

namespace {

constexpr int kLaunches = 3;

// `limit` is the most a figure may be, or the least when `atLeast` is set.
struct Goal {
  const char *name, *meaning;
  double limit;
  bool atLeast = false;
};

// The order here is the order of the printed table. A name must match the figure's key exactly, or
// Print passes over the goal.
constexpr Goal kGoals[] = {
    {"frame_floor_ratio", "median frame of the worst scene, in floors", 3},
    {"frame_p99_ms", "99th percentile frame of the worst scene", 16.7},
    {"logic_ms", "median game logic in a frame of the worst scene", 0.5},
    {"tap_ms", "median frame of a put-on or an undo, the worse", 8},
    {"open_dressing_ms", "longest frame of opening the dressing screen", 50},
    {"closet_scale_ratio", "closet fling with every item, against 60", 1.2},
    {"start_s", "launch to the home menu", 2.5},
    {"peak_mb", "peak memory after every item and a long play", 500},
    {"server_writes_per_s", "acknowledged saves a second, none lost", 1000, true},
};

struct ScratchFolder {
  std::string path = std::filesystem::temp_directory_path() / "zovastyle-bench-XXXXXX";

  ScratchFolder() {
    // mkdtemp writes the unique name over the X's in `path` itself.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
  }
  ~ScratchFolder() {
    // A destructor must not throw, so a failed removal is let go.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

// Times from before the process starts until its line about the home menu arrives. The child's
// destructor then waits for its exit, so launches don't overlap and closing isn't counted. Of
// three launches the middle one is the result.
Figures MeasureStart(const std::string& data) {
  std::vector<double> seconds;
  for (int i = 0; i < kLaunches; ++i) {
    const Clock::time_point launch = Clock::now();
    Child game("zovastyle-bench", {"--launch-in", data});
    game.ReadLine();
    seconds.push_back(MillisSince(launch) / 1000);
    fmt::print(stderr, "launch: {:.2f} s\n", seconds.back());
  }
  return {{"start_s", Median(seconds)}};
}

// The play must come first, since it leaves in `data` the full save that the launches then load.
// The game runs in child processes, one at a time; the scratch folder goes last.
Figures MeasureAll(bool quick) {
  const ScratchFolder scratch;
  const std::string data = scratch.path + "/game";
  std::vector<std::string> arguments{"--play-in", data};
  if (quick) arguments.push_back("--quick");
  // The child is a temporary that lasts to the end of this statement, so it has exited before the
  // launches begin.
  auto figures = Json::parse(Child("zovastyle-bench", arguments).ReadLine()).get<Figures>();
  figures.merge(MeasureStart(data));
  if (!quick) figures.merge(MeasureServer(scratch.path + "/server"));
  return figures;
}

void Print(const Figures& figures, bool asJson) {
  Json json = Json::object();
  for (const Goal& goal : kGoals) {
    // Partial runs, such as with --quick or --server, simply give fewer lines.
    if (!figures.contains(goal.name)) continue;
    const double value = figures.at(goal.name);
    // Rounded for the JSON only; the goal is checked against the full value, so 16.7004 misses a
    // limit of 16.7.
    json[goal.name] = std::round(value * 1000) / 1000;
    if (asJson) continue;
    const bool reached = goal.atLeast ? value >= goal.limit : value <= goal.limit;
    fmt::print("{:<20} {:>8.2f}  {} {:<5} {:<7} {}\n", goal.name, value, goal.atLeast ? ">=" : "<=", goal.limit,
               reached ? "ok" : "MISSED", goal.meaning);
  }
  if (asJson) fmt::print("{}\n", json.dump());
}

}  // namespace

int main(int argc, char** argv) {
  bool asJson = false, quick = false, serverOnly = false;
  std::string playIn, launchIn;
  CLI::App cli("Measures how smooth Zovastyle is. Details go to standard error.");
  cli.add_flag("--json", asJson, "Print the figures as JSON");
  cli.add_flag("--quick", quick, "Leave out the memory and the server");
  cli.add_flag("--server", serverOnly, "Measure only the server");
  // How it runs its own parts.
  cli.add_option("--play-in", playIn)->group("");
  // An empty group hides the option from the help text.
  cli.add_option("--launch-in", launchIn)->group("");
  CLI11_PARSE(cli, argc, argv);
  Log::SetLevel(Log::Level::Warning);
  // Into a pipe, output would otherwise wait in a full buffer, and the parent would time "home"
  // too late.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  // The final 0 leaves a value that is already set alone. Child processes inherit the variable.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);

  try {
    if (!playIn.empty()) {
      fmt::print("{}\n", Json(MeasurePlay(playIn, !quick)).dump());
    } else if (!launchIn.empty()) {
      RunToHomeMenu(launchIn, [] { fmt::print("home\n"); });
    } else {
      // The temporary folder lasts until the whole statement is done, so it is there for the
      // entire server measurement.
      Print(serverOnly ? MeasureServer(ScratchFolder().path) : MeasureAll(quick), asJson);
    }
  } catch (const std::exception& error) {
    // Standard output gets no line here, so a parent waiting in ReadLine fails too instead of
    // taking this for an answer.
    fmt::print(stderr, "zovastyle-bench: {}\n", error.what());
    return 1;
  }
}
