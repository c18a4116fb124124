/*
 * Takes a snapshot of the content folder, working folder and environment as a test starts, and
 * compares or restores them as it ends. The clock, reachability and log have no snapshot: they go
 * back to fixed defaults.
 */
#include "support/kept_world.h"

#include <cstdlib>
#include <ctime>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/text/localization.h"
#include "platform/reachability.h"
#include "platform/wall_clock.h"
#include "support/folders.h"
#include "support/part_processes.h"

extern char** environ;

namespace {

std::map<std::string, std::string> Environment() {
  std::map<std::string, std::string> variables;
  for (char** variable = environ; *variable; ++variable) {
    const std::string text = *variable;
    // Splits at the first equals sign, so A=b=c gives A the value b=c.
    const std::size_t equals = text.find('=');
    if (equals != text.npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
  }
  return variables;
}

}  // namespace

void KeptWorld::OnTestStart(const testing::TestInfo&) {
  TempFolder::OnTestStart();
  FreshProcess::OnTestStart();
  contentFolder_ = ContentFolder();
  workingFolder_ = std::filesystem::current_path();
  environment_ = Environment();
}

void KeptWorld::OnTestEnd(const testing::TestInfo&) {
  // A job that a test started ends with it, and no result of one reaches the next test.
  Workers::Stop();
  // Languages are reset only after the folder is back, and only if it had changed.
  if (ContentFolder() != contentFolder_) {
    SetContentFolder(contentFolder_);
    Localization::Reset();
  }
  WallClock::SetSource(nullptr);
  WallClock::FixUtcOffset(std::nullopt);
  Reachability::Force(std::nullopt);
  Log::SetListener(nullptr);
  Log::SetLevel(Log::Level::Info);
  std::error_code ignored;
  std::filesystem::current_path(workingFolder_, ignored);

  // A copy, because unsetenv and setenv alter environ itself. Variables the test added go first,
  // then removed or changed ones return.
  const auto now = Environment();
  for (const auto& [name, value] : now) {
    if (!environment_.contains(name)) unsetenv(name.c_str());
  }
  for (const auto& [name, value] : environment_) {
    if (!now.contains(name) || now.at(name) != value) setenv(name.c_str(), value.c_str(), 1);
  }
  // The C library keeps its own reading of TZ, which may have just changed.
  tzset();
}
