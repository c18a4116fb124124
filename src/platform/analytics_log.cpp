/*
 * Appends each event as one line of JSON to the file given to Open, and starts a new file when the
 * line would take it past the size limit. After a failed write the event is lost, and only the
 * first failure is logged.
 */
#include "platform/analytics_log.h"

#include <fstream>
#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "platform/wall_clock.h"

namespace AnalyticsLog {
namespace {

namespace fs = std::filesystem;

constexpr const char* kServiceNames[] = {"product", "attribution", "app"};

fs::path logFile;
bool warned = false;

bool Append(const std::string& line) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(logFile, error);
  // With 524,250 bytes there and a line of 100, the sum passes 524,288 and the file is moved
  // first. A file that does not exist yet gives an error here and is created below.
  if (!error && size + line.size() > kMaxFileBytes) {
    fs::rename(logFile, fs::path(logFile).replace_extension(".old.jsonl"), error);
    if (error) return false;
  }
  return static_cast<bool>(std::ofstream(logFile, std::ios::app) << line << std::flush);
}

}  // namespace

void Open(fs::path file) { logFile = std::move(file); }

void Write(Service service, const std::string& event, const Json& parameters) {
  if (logFile.empty()) return;
  const Json entry{{"time", WallClock::NowUtcMillis()},
                   {"service", kServiceNames[static_cast<int>(service)]},
                   {"event", event},
                   {"parameters", parameters.is_null() ? Json::object() : parameters}};
  // Bytes that are not valid UTF-8 are replaced, since dump would otherwise throw.
  if (Append(entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n')) return;
  if (!std::exchange(warned, true)) Log::Warning("Analytics events cannot be written to {}", logFile.string());
}

}  // namespace AnalyticsLog
