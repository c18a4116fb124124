/*
 * Reaches the desktop through GIO: opening addresses and files, showing notifications and finding
 * the pictures folder. A notification is sent from a worker, because its D-Bus calls block; Open
 * and PicturesFolder work directly on the caller's thread.
 */
#include "platform/desktop.h"

#include <gio/gio.h>

#include "engine/core/log.h"
#include "engine/core/workers.h"

namespace Desktop {
namespace {

constexpr int kNotifyTimeoutMillis = 2000;

void CallNotificationService(const std::string& title, const std::string& text) {
  g_autoptr(GError) error = nullptr;
  g_autoptr(GDBusConnection) bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (bus) {
    // GIO otherwise ends the whole process when the session bus closes its connection.
    g_dbus_connection_set_exit_on_close(bus, false);
    // The 0 replaces no earlier notification, the null pointers stand for empty lists of actions
    // and hints, and -1 leaves the display time to the desktop. The call takes over this floating
    // variant, so it is not released here.
    GVariant* arguments = g_variant_new("(susssasa{sv}i)", "Zovastyle", 0u, "zovastyle", title.c_str(), text.c_str(),
                                        nullptr, nullptr, -1);
    GVariant* answer = g_dbus_connection_call_sync(bus, "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                                   "org.freedesktop.Notifications", "Notify", arguments, nullptr,
                                                   G_DBUS_CALL_FLAGS_NONE, kNotifyTimeoutMillis, nullptr, &error);
    if (answer) g_variant_unref(answer);
  }
  if (error) Log::Info("The desktop shows no notifications: {}", error->message);
}

}  // namespace

bool Open(const std::string& target) {
  g_autofree char* uri =
      target.starts_with('/') ? g_filename_to_uri(target.c_str(), nullptr, nullptr) : g_strdup(target.c_str());
  return uri && g_app_info_launch_default_for_uri(uri, nullptr, nullptr);
}

void Notify(const std::string& title, const std::string& text) {
  Workers::Start(Workers::Lane::Network, [title, text] {
    CallNotificationService(title, text);
    return Action();
  });
}

std::filesystem::path PicturesFolder() {
  const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
  return folder ? std::filesystem::path(folder) : std::filesystem::path(g_get_home_dir()) / "Pictures";
}

}  // namespace Desktop
