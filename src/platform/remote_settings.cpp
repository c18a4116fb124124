/*
 * Holds the fetched texts in memory and mirrors them in a cache file. The reply to Fetch goes
 * through Take, which either replaces the texts and updates the cache or falls back to what the
 * cache holds; GetText looks only at the texts in memory. For an answer to be kept, SetCacheFile
 * must be called before it arrives.
 */
#include "platform/remote_settings.h"

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/json_parsing.h"
#include "engine/core/log.h"
#include "platform/atomic_file.h"
#include "platform/game_server_client.h"

namespace RemoteSettings {
namespace {

using Texts = std::map<std::string, std::string>;

std::filesystem::path cacheFile;
Texts texts;

std::optional<Texts> ReadCache() {
  const auto cached = ReadFile(cacheFile);
  if (!cached) return std::nullopt;
  try {
    // JSON of the wrong shape, such as {"a":1}, throws here too and is set aside like a damaged
    // file.
    return ParseJson(*cached).get<Texts>();
  } catch (const Json::exception&) {
    SetFileAside(cacheFile);
    return std::nullopt;
  }
}

void WriteCache() {
  // Saves a write when the file already holds the same texts. An absent cache is an empty
  // optional, which differs even from an empty map, so a first answer without texts is still
  // written.
  if (cacheFile.empty() || ReadCache() == texts) return;
  try {
    ReplaceFile(cacheFile, Json(texts).dump());
  } catch (const std::exception& error) {
    Log::Warning("The remote settings cannot be kept: {}", error.what());
  }
}

Origin Take(const ServerReply<Texts>& reply) {
  if (reply.value) {
    texts = *reply.value;
    WriteCache();
    return Origin::Remote;
  }
  Log::Info("The remote settings were not fetched: {}", reply.error);
  const auto cached = ReadCache();
  // Texts of an earlier fetch do not survive a failed one unless the cache has them.
  texts = cached.value_or(Texts());
  return cached ? Origin::Cached : Origin::Default;
}

}  // namespace

void SetCacheFile(std::filesystem::path file) { cacheFile = std::move(file); }

void Fetch(std::function<void(Origin)> onFetched) {
  // The id wins over the name when both are set.
  const Settings::Remote& remote = CurrentSettings().remoteSettings;
  GameServerClient(CurrentSettings().server)
      .FetchSettings(remote.environmentId.empty() ? remote.environmentName : remote.environmentId,
                     [onFetched = std::move(onFetched)](const ServerReply<Texts>& reply) { onFetched(Take(reply)); });
}

std::string GetText(const std::string& key, const std::string& fallback) {
  const auto found = texts.find(key);
  return found == texts.end() ? fallback : found->second;
}

}  // namespace RemoteSettings
