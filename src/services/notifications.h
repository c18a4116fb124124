// Six local notifications that call the player back: three reminders, and one for each renewal of tasks and rewards.
// They are scheduled when the game loses focus and cancelled when it comes back.
#pragma once

#include <cstdint>
#include <string>

namespace Notifications {

void Init();

// Schedules all six if the player allows notifications, and shows those that fall due until they are cancelled.
void CreateNotification();
void CreateAllNotifications();
void CancelNotification();

int SingleNotification(int id, const std::string& title, const std::string& text, std::int64_t fireAtUtcMillis);

}  // namespace Notifications
