#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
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

std::string Printable(std::string_view text) {
  std::string printable;
  printable.reserve(std::min(text.size(), kMaxLineBytes) + 16);
  std::size_t i = 0;
  for (; i < text.size() && printable.size() < kMaxLineBytes; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool c1 = byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F &&
                    static_cast<unsigned char>(text[i + 1]) >= 0x80;
    if (byte >= 0x20 && byte != 0x7F && !c1) {
      printable += text[i];
    } else if (byte == '\n') {
      printable += "\\n";
    } else if (byte == '\r') {
      printable += "\\r";
    } else if (byte == '\t') {
      printable += "\\t";
    } else {
      // A terminal would act on these: move the cursor, change colours, or start a line that looks like ours.
      const unsigned code = c1 ? static_cast<unsigned char>(text[++i]) : byte;
      printable += fmt::format("\\x{:02x}", code);
    }
  }
  if (i < text.size()) {
    // Never end inside a letter of several bytes.
    while (!printable.empty() && (static_cast<unsigned char>(printable.back()) & 0xC0) == 0x80) {
      printable.pop_back();
      --i;
    }
    if (!printable.empty() && static_cast<unsigned char>(printable.back()) >= 0xC0) {
      printable.pop_back();
      --i;
    }
    printable += fmt::format(" ... ({} bytes more)", text.size() - i);
  }
  return printable;
}

void Write(Level level, const std::string& text) {
  const std::string line = Printable(text);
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
