// Settings that the game server's operator can change without a new version of the game. The last answer is kept on
// the device and serves when the server cannot be reached.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace RemoteSettings {

enum class Origin { Default, Cached, Remote };

void SetCacheFile(std::filesystem::path file);

// Asks the server for the environment in the settings. `onFetched` runs once, on a later frame.
void Fetch(std::function<void(Origin)> onFetched);

// From the last fetch.
std::string GetText(const std::string& key, const std::string& fallback);

}  // namespace RemoteSettings
