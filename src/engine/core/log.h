// The debug log, in English, on standard error. Any thread may write to it. Each line is printable and bounded, so text
// from a file or a server cannot break it up, fake a line or drive the terminal.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace Log {

enum class Level { Debug, Info, Warning, Error };

// Longer lines are cut there.
inline constexpr std::size_t kMaxLineBytes = 2048;

// The text with its control characters escaped (a line break as \n, others as \x1b) and its length bounded.
std::string Printable(std::string_view text);

void Write(Level level, const std::string& text);

// Lines below this level are not printed. It is Info until set.
void SetLevel(Level level);

// The listener hears every line, printed or not.
void SetListener(std::function<void(Level, const std::string&)> listener);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
