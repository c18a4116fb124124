/*
 * Schedules the notifications under fixed ids and takes them back by the same ids.
 * CreateAllNotifications works out each time, hands the texts to SingleNotification and starts a
 * loop that delivers what falls due. CancelNotification stops that loop and clears the ids. Init
 * registers the channel that the sends name.
 */
#include "services/notifications.h"

#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "platform/local_notifications.h"
#include "player/player_manager.h"
#include "rules/tasks.h"
#include "services/services_node.h"
#include "util/time_utils.h"

namespace Notifications {
namespace {

using LocalNotifications::Status;

constexpr const char* kChannelId = "default_ch";
// Ids run from 1 to this number. It also sizes the list in CreateAllNotifications, so both must
// grow together, or CancelNotification would miss the new ids.
constexpr int kLastId = 6;
constexpr int kSoonMinutes = 30;
constexpr float kDeliveryPollSeconds = 1;

TaskHandle delivery;

// A renewal within half an hour is announced at once.
std::int64_t MinutesUntilRenewal(std::int64_t remainingMillis) {
  const std::int64_t minutes = remainingMillis / TimeUtils::kMillisPerMinute;
  // With 20 minutes left this gives -10, a time already past, so the notification is due
  // immediately; with 45 left it stays 45.
  return minutes < kSoonMinutes ? minutes - kSoonMinutes : minutes;
}

Task DeliverWhileAway() {
  // Has no end of its own; CancelNotification stops it through the delivery handle.
  while (true) {
    co_await WaitForSeconds(kDeliveryPollSeconds);
    LocalNotifications::DeliverDue();
  }
}

}  // namespace

void Init() {
  LocalNotifications::RegisterChannel({.id = kChannelId,
                                       .name = "Default Channel",
                                       .description = "Game notifications",
                                       .highImportance = true,
                                       .mayBypassDoNotDisturb = true,
                                       .lights = true,
                                       .publicOnLockScreen = true});
  // Clears what an earlier run may have left scheduled.
  CancelNotification();
}

void CreateNotification() {
  if (PlayerManager::Data.notifications == 1) CreateAllNotifications();
}

void CreateAllNotifications() {
  const std::pair<std::string, std::int64_t> termsAndMinutes[kLastId] = {
      {"NOTIF_BACK_TO_GAME_1", 24 * 60 + 59},
      {"NOTIF_BACK_TO_GAME_2", 49 * 60 + 59},
      {"NOTIF_BACK_TO_GAME_3", 79 * 60 + 59},
      {"NOTIF_DAILY_1", MinutesUntilRenewal(PlayerManager::GetDailyTaskRemainingMillis())},
      {"NOTIF_DAILY_2", MinutesUntilRenewal(PlayerManager::GetDailyTaskSingleRemainingMillis())},
      {"NOTIF_REWARDS_RESET", MinutesUntilRenewal(PlayerManager::GetStoreResetRemainingMillis())},
  };
  int id = 0;
  for (const auto& [term, minutes] : termsAndMinutes) {
    // The position in the list decides the id, the first entry getting 1, so scheduling again
    // reuses the same ids.
    SingleNotification(++id, Localization::Translate(term + "_TITLE"), Localization::Translate(term + "_TEXT"),
                       TimeUtils::CurrentTimeMillisUnixUtc() + minutes * TimeUtils::kMillisPerMinute);
  }
  LocalNotifications::Flush();
  // A second call before a cancel keeps the running loop instead of starting another beside it.
  if (!delivery.Running()) delivery = ServicesNode()->Start(DeliverWhileAway());
}

void CancelNotification() {
  delivery.Stop();
  for (int id = 1; id <= kLastId; ++id) {
    if (LocalNotifications::StatusOf(id) != Status::NotFound) LocalNotifications::Cancel(id);
  }
  LocalNotifications::Flush();
}

int SingleNotification(int id, const std::string& title, const std::string& text, std::int64_t fireAtUtcMillis) {
  const LocalNotifications::Notification notification{title, text, fireAtUtcMillis, "icon_0", "icon_1"};
  const Status status = LocalNotifications::StatusOf(id);
  if (status == Status::Scheduled) {
    try {
      LocalNotifications::Update(id, notification, kChannelId);
    } catch (const std::exception& error) {
      // A failed update is only logged, and the send below still runs.
      Log::Warning("BAD NOTIFICATION UPDATE: {}", error.what());
    }
  } else if (id != 0 && status != Status::NotFound) {
    LocalNotifications::Cancel(id);
  }
  LocalNotifications::Send(id, notification, kChannelId);
  return id;
}

}  // namespace Notifications
