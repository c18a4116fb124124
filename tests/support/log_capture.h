// Collects the log's lines for as long as it lives.
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

// Registers itself as the log's listener and stores each line it is handed, under a mutex because
// lines may arrive while a test reads them.
class LogCapture {
 public:
  LogCapture() {
    // The listener holds this object's address, so the object must stay in place until the
    // destructor unhooks it.
    Log::SetListener([this](Log::Level level, const std::string& line) {
      std::lock_guard lock(mutex_);
      lines_.push_back(line);
      // Warnings and above land in both lists.
      if (level >= Log::Level::Warning) complaints_.push_back(line);
    });
  }
  ~LogCapture() { Log::SetListener(nullptr); }

  bool Contains(std::string_view text) {
    std::lock_guard lock(mutex_);
    return std::ranges::any_of(lines_, [&](const std::string& line) { return line.find(text) != line.npos; });
  }

  int Count(std::string_view text) {
    std::lock_guard lock(mutex_);
    // Counts matching lines, so a text that occurs twice in one line counts once.
    return static_cast<int>(
        std::ranges::count_if(lines_, [&](const std::string& line) { return line.find(text) != line.npos; }));
  }

  // The warnings and errors so far.
  std::vector<std::string> Complaints() {
    std::lock_guard lock(mutex_);
    return complaints_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_, complaints_;
};
