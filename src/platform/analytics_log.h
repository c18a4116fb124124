// The three analytics services. All write to one file of JSON lines in the data folder; nothing leaves the machine.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/json_fwd.h"

namespace AnalyticsLog {

enum class Service { Product, Attribution, App };

constexpr std::uintmax_t kMaxFileBytes = 512 * 1024;

// Events are dropped until this is called. A full file becomes NAME.old.jsonl, in place of the one before.
void Open(std::filesystem::path file);

void Write(Service service, const std::string& event, const Json& parameters);

}  // namespace AnalyticsLog
