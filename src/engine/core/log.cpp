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

namespace {

// The bytes of the letter that starts at `at`, or 0 when they do not make one.
std::size_t LetterLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0x80   ? 1
                             : lead < 0xC2 ? 0
                             : lead < 0xE0 ? 2
                             : lead < 0xF0 ? 3
                             : lead < 0xF5 ? 4
                                           : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string printable;
  printable.reserve(std::min(text.size(), kMaxLineBytes) + 32);
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t length = LetterLength(text, i);
    const auto byte = static_cast<unsigned char>(text[i]);
    const auto next = length == 2 ? static_cast<unsigned char>(text[i + 1]) : 0;
    std::string piece;
    if (length > 1 && !(byte == 0xC2 && next < 0xA0)) {
      piece = text.substr(i, length);
    } else if (length == 1 && byte >= 0x20 && byte != 0x7F) {
      piece = text[i];
    } else if (byte == '\n') {
      piece = "\\n";
    } else if (byte == '\r') {
      piece = "\\r";
    } else if (byte == '\t') {
      piece = "\\t";
    } else {
      // A terminal would act on these: move the cursor, change colours, or start a line that looks like ours. So
      // would a stray byte, where the terminal does not read UTF-8.
      piece = fmt::format("\\x{:02x}", length == 2 ? next : byte);
    }
    if (printable.size() + piece.size() > kMaxLineBytes) break;
    printable += piece;
    i += std::max<std::size_t>(length, 1);
  }
  if (i < text.size()) printable += fmt::format(" ... ({} bytes more)", text.size() - i);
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
