#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace Log {
namespace {

struct State {
  std::mutex mutex;
  Level level = Level::Info;
  std::function<void(Level, const std::string&)> listener;
  spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};

  State() {
    logger.set_level(spdlog::level::debug);
    logger.set_pattern("%T.%e %^%l%$: %v");
  }
};

// Never destroyed, so that other statics may log while the program ends.
State& TheState() {
  static State* state = new State;
  return *state;
}

}  // namespace

void Write(Level level, const std::string& line) {
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  State& state = TheState();
  std::lock_guard lock(state.mutex);
  if (state.listener) state.listener(level, line);
  if (level >= state.level) state.logger.log(kLevels[static_cast<int>(level)], line);
}

void SetLevel(Level level) {
  std::lock_guard lock(TheState().mutex);
  TheState().level = level;
}

void SetListener(std::function<void(Level, const std::string&)> listener) {
  std::lock_guard lock(TheState().mutex);
  TheState().listener = std::move(listener);
}

}  // namespace Log
