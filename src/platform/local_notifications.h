// The device's notification service. The schedule is kept in a file; a desktop can show a notification only while the
// game runs, so the game calls `DeliverDue` while it is out of focus.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace LocalNotifications {

struct Channel {
  std::string id, name, description;
  bool highImportance = false, mayBypassDoNotDisturb = false, showsBadge = false, lights = false, vibration = false,
       publicOnLockScreen = false;
};

struct Notification {
  std::string title, text;
  std::int64_t fireAtMillis = 0;  // UTC, since 1970.
  std::string smallIcon, largeIcon, intentData;
};

enum class Status { NotFound, Scheduled, Delivered };

// Reads the schedule. `show` may be empty: notifications are then marked delivered unseen.
void Open(std::filesystem::path file, std::function<void(const std::string& title, const std::string& text)> show);

void RegisterChannel(const Channel& channel);

Status StatusOf(int id);

// Replaces any notification with this id. One for a channel that was never registered is dropped with a warning.
void Send(int id, const Notification& notification, const std::string& channelId);
// Throws unless the id is scheduled and the channel registered.
void Update(int id, const Notification& notification, const std::string& channelId);
void Cancel(int id);

void DeliverDue();

// Writes the schedule if it has changed, so that a run of changes costs one trip to the disk.
void Flush();

}  // namespace LocalNotifications
