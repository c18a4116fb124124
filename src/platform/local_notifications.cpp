/*
 * Keeps the schedule in memory by id, filled from the file by Open. Changes raise a flag, and
 * Flush writes the whole schedule when it finds the flag up. Channels are not in the file, so each
 * run has to register them before anything is sent to them.
 */
#include "platform/local_notifications.h"

#include <map>
#include <set>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/json_parsing.h"
#include "engine/core/log.h"
#include "platform/atomic_file.h"
#include "platform/wall_clock.h"

namespace LocalNotifications {
namespace {

struct Entry {
  Notification notification;
  Status status;
};

std::filesystem::path scheduleFile;
std::function<void(const std::string&, const std::string&)> showOnDesktop;
std::set<std::string> channels;
std::map<int, Entry> schedule;
bool changed = false;

}  // namespace

void Open(std::filesystem::path file, std::function<void(const std::string&, const std::string&)> show) {
  scheduleFile = std::move(file);
  showOnDesktop = std::move(show);
  schedule.clear();
  try {
    // When there is no file to read, the schedule is an empty list and not a damaged one.
    for (const Json& entry : ParseJson(ReadFile(scheduleFile).value_or("[]"))) {
      schedule[entry.at("id")] = {{entry.at("title"), entry.at("text"), entry.at("fireAtMillis")},
                                  entry.at("status") == "delivered" ? Status::Delivered : Status::Scheduled};
    }
  } catch (const Json::exception&) {
    Log::Warning("{} is damaged; the reminders start afresh", scheduleFile.string());
    SetFileAside(scheduleFile);
    // The next Flush then writes a new file even if nothing is sent meanwhile.
    changed = true;
  }
}

void RegisterChannel(const Channel& channel) { channels.insert(channel.id); }

// Looks before indexing, because operator[] would add an entry for an unknown id.
Status StatusOf(int id) { return schedule.contains(id) ? schedule[id].status : Status::NotFound; }

void Send(int id, const Notification& notification, const std::string& channelId) {
  if (!channels.contains(channelId)) return Log::Warning("There is no notification channel {}", channelId);
  schedule[id] = {notification, Status::Scheduled};
  changed = true;
}

void Update(int id, const Notification& notification, const std::string& channelId) {
  if (StatusOf(id) != Status::Scheduled) throw std::runtime_error("the notification is not scheduled");
  // Checked here as well, since Send would only log a warning and drop the update.
  if (!channels.contains(channelId)) throw std::runtime_error("there is no channel " + channelId);
  Send(id, notification, channelId);
}

// With |=, cancelling an unknown id does not wipe out the mark of an earlier unsaved change.
void Cancel(int id) { changed |= schedule.erase(id) > 0; }

void DeliverDue() {
  for (auto& [id, entry] : schedule) {
    // A time equal to now is due, and one that passed while the game was closed is delivered on
    // the first call.
    if (entry.status != Status::Scheduled || entry.notification.fireAtMillis > WallClock::NowUtcMillis()) continue;
    entry.status = Status::Delivered;
    changed = true;
    // The map is being walked here, so the callback must not cancel this entry.
    if (showOnDesktop) showOnDesktop(entry.notification.title, entry.notification.text);
  }
  Flush();
}

void Flush() {
  if (!std::exchange(changed, false) || scheduleFile.empty()) return;
  Json entries = Json::array();
  for (const auto& [id, entry] : schedule) {
    entries.push_back({{"id", id},
                       {"status", entry.status == Status::Delivered ? "delivered" : "scheduled"},
                       {"fireAtMillis", entry.notification.fireAtMillis},
                       {"title", entry.notification.title},
                       {"text", entry.notification.text}});
  }
  try {
    ReplaceFile(scheduleFile, entries.dump(1));
  } catch (const std::exception& error) {
    Log::Warning("The reminders cannot be kept: {}", error.what());
  }
}

}  // namespace LocalNotifications
