/*
 * Runs a test's script in a forked child and brings the outcome back to the test's process. Play
 * wraps Launch, which forks RunScript; the child writes kept and its clock to kept.json, from
 * which Launch sets up the next run. Anything else a script changes in memory is lost with the
 * child.
 */
#include "play/play_test.h"

#include <fstream>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "game/game_controller.h"
#include "platform/wall_clock.h"
#include "screens/calendar/daily_reward_online.h"
#include "support/part_processes.h"

namespace {

// 2026-03-04, 09:00 UTC.
constexpr std::int64_t kFirstRunMillis = 1772614800000;

const char* ShotsFolder() { return std::getenv("ZOVASTYLE_SHOTS"); }

}  // namespace

PlayTest::PlayTest() {
  options = {.data = folder_.Path() / "data",
             .skipTutorial = true,
             .window = ShotsFolder() != nullptr,
             .clockMillis = kFirstRunMillis};
}

void PlayTest::Play(const std::function<void(Harness&)>& script) {
  Launch([&](Harness& game) {
    if (!withCalendar) {
      // The calendar comes with the game controller, so frames run until there is one. It is
      // disabled before FinishStartUp, or it could show itself during the start-up.
      ASSERT_TRUE(game.StepUntil([] { return GameController::game != nullptr; }));
      GameController::game->dailyRewardOnline->SetEnabled(false);
    }
    game.FinishStartUp();
    script(game);
  });
}

void PlayTest::Launch(const std::function<void(Harness&)>& script) {
  // Later runs build on the data of earlier ones, so after a failure they are left out.
  if (HasFailure()) return;
  ForkedCopy::Run([&] { RunScript(script); });
  ASSERT_FALSE(HasFailure()) << "the run failed or crashed; see above";
  const Json left = Json::parse(ReadFile(folder_.Path() / "kept.json").value());
  kept = left["kept"];
  options.clockMillis = left["clock"].get<std::int64_t>() + 60'000;
}

void PlayTest::RunScript(const std::function<void(Harness&)>& script) {
  Log::SetLevel(Log::Level::Warning);
  Log::SetListener([this](Log::Level level, const std::string& line) {
    const auto mentions = [&](const std::string& part) { return line.find(part) != line.npos; };
    if (level == Log::Level::Error && std::ranges::none_of(allowedErrors, mentions)) ADD_FAILURE() << line;
  });
  WallClock::FixUtcOffset(0);
  try {
    if (beforeEachRun) beforeEachRun();
    Harness game(options);
    script(game);
    // Reached only if the script did not throw.
    std::ofstream(folder_.Path() / "kept.json") << Json{{"kept", kept}, {"clock", WallClock::NowUtcMillis()}};
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
  Log::SetListener(nullptr);
}

void PlayTest::Snap(Harness& game, const std::string& name) {
  if (ShotsFolder()) game.Shot(std::filesystem::path(ShotsFolder()) / (name + ".png"));
}

void PlayTest::WatchAd(Harness& game) {
  game.WaitFor("adCloseBtn");
  game.Step(5.5f);
  game.Press("adCloseBtn");
  game.Step(0.2f);
}
