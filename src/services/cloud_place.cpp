/*
 * Keeps the place that the cloud marks belong to in a small JSON file, with a copy in memory.
 * Marked reads the file on first use and again after the data folder changes; Mark updates memory
 * at once and requests the write.
 */
#include "services/cloud_place.h"

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/json_parsing.h"
#include "engine/core/log.h"
#include "platform/data_folder.h"
#include "platform/disk_writes.h"
#include "platform/settings.h"
#include "services/social_center.h"

namespace CloudPlaces {
namespace {

constexpr char kFileName[] = "cloud.place";

struct Remembered {
  bool read = false;
  std::optional<CloudPlace> place;
  // Another folder has its own file, so the next Marked must read again.
  Subscription changed = DataFolder::Changed().Add([this] { read = false; });
};

Remembered& TheRemembered() {
  static Remembered remembered;
  return remembered;
}

std::optional<CloudPlace> ReadPlace() {
  if (!DataFolder::IsOpen()) return std::nullopt;
  const std::optional<std::string> text = ReadFile(DataFolder::Path() / kFileName);
  if (!text) return std::nullopt;
  try {
    const Json json = ParseJson(*text);
    return CloudPlace{json.at("server").get<std::string>(), json.at("account").get<std::string>()};
  } catch (const std::exception& error) {
    // Then the records meet their server anew, which loses nothing.
    Log::Warning("{} is damaged: {}", kFileName, error.what());
    return std::nullopt;
  }
}

}  // namespace

CloudPlace Current() {
  const Settings::Server& server = CurrentSettings().server;
  return {server.own ? "own" : server.address, SocialCenter::UserID()};
}

const std::optional<CloudPlace>& Marked() {
  Remembered& remembered = TheRemembered();
  if (!remembered.read) remembered.place = ReadPlace();
  // Set even when nothing was found, so a missing or damaged file is not read on every call.
  remembered.read = true;
  return remembered.place;
}

void Mark(const CloudPlace& place) {
  // Calling Marked first also completes any outstanding read, which would otherwise replace the
  // new place with the file's older one.
  if (Marked() == place) return;
  TheRemembered().place = place;
  if (!DataFolder::IsOpen()) return;
  // Along with the records that met the place. When it cannot be written, the next run meets the server anew.
  DiskWrites::Request(
      kFileName, [text = Json{{"server", place.server}, {"account", place.account}}.dump()] { return text; }, nullptr);
}

bool MarksAreForHere() {
  const CloudPlace here = Current();
  const std::optional<CloudPlace>& marked = Marked();
  // Before sign-in the account is empty, so the server alone decides.
  return marked && marked->server == here.server && (here.account.empty() || marked->account == here.account);
}

}  // namespace CloudPlaces
