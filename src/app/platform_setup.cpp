#include "app/platform_setup.h"

#include <malloc.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "platform/analytics_log.h"
#include "platform/atomic_file.h"
#include "platform/credentials.h"
#include "platform/data_folder.h"
#include "platform/desktop.h"
#include "platform/disk_writes.h"
#include "platform/house_ads.h"
#include "platform/http.h"
#include "platform/links.h"
#include "platform/local_notifications.h"
#include "platform/own_server.h"
#include "platform/reachability.h"
#include "platform/remote_settings.h"
#include "platform/settings.h"
#include "platform/share_sheet.h"
#include "platform/wall_clock.h"
#include "server/game_server.h"
#include "services/anti_cheat_utils.h"
#include "services/cloud_saves.h"
#include "ui/house_ad_view.h"

namespace {

namespace fs = std::filesystem;

constexpr std::chrono::seconds kCloudPatience{3};
constexpr int kEmbeddedServerThreads = 4;
// The player's own connections only, since its socket is hers alone.
constexpr int kEmbeddedServerConnections = 32;

std::optional<GameServer> embeddedServer;

// Its database holds only copies of the player's records, so one that cannot serve (damaged, another program's, with a
// weak secret or write-protected) gives way to a new one.
Settings::Server StartEmbeddedServer(const fs::path& folder) {
  // On a socket in its own folder, which only the player may enter: no one else on the machine can even connect.
  const GameServerOptions options{.dataFolder = folder / "server",
                                  .contentFolder = ContentFolder() / "data" / "server",
                                  .serverKey = GameServer::MakeKey(),
                                  .socket = folder / "server" / "socket",
                                  .threads = kEmbeddedServerThreads,
                                  .connections = kEmbeddedServerConnections,
                                  .signUpsPerMinute = 0,
                                  .clock = [] { return WallClock::NowUtcMillis() / 1000; },
                                  .onWarning = [](const std::string& line) { Log::Warning("Game server: {}", line); }};
  try {
    embeddedServer.emplace(options);
  } catch (const DamagedDatabase& damaged) {
    Log::Warning("The game's server starts afresh: {}", damaged.what());
    SetFileAside(options.dataFolder);
    embeddedServer.emplace(options);
  }
  return {.address = embeddedServer->Address(),
          .key = options.serverKey,
          .own = true,
          .socket = embeddedServer->SocketPath()};
}

// As on a full disk. The records on the device are enough to play with, and a new player's sign-in tries again.
bool StartOwnServer(const fs::path& folder, Settings& settings, Log::Level complaint) {
  try {
    settings.server = StartEmbeddedServer(folder);
    return true;
  } catch (const std::exception& error) {
    Log::Write(complaint, fmt::format("The game goes on without its server, which cannot start: {}", error.what()));
    return false;
  }
}

// Left to itself, the allocator keeps the room of freed pictures for each worker, hundreds of megabytes in all.
void ReturnLargeBlocksToSystem() {
#ifdef __GLIBC__
  constexpr int kLargeBlockBytes = 1 << 20, kSpareBytes = 4 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  mallopt(M_TRIM_THRESHOLD, kSpareBytes);
#endif
}

void ConnectDesktop(const fs::path& folder) {
  Credentials::UseKeyring(MakeDesktopKeyring());
  Links::SetOpener(Desktop::Open);
  ShareSheet::SetUp(Desktop::PicturesFolder(), Desktop::Open);
  LocalNotifications::Open(folder / "notifications.json", Desktop::Notify);
}

void ConnectNoDesktop(const fs::path& folder) {
  Links::SetOpener([](const std::string& address) {
    Log::Info("Link: {}", address);
    return true;
  });
  ShareSheet::SetUp(folder / "pictures", nullptr);
  LocalNotifications::Open(folder / "notifications.json", nullptr);
}

}  // namespace

void StartPlatform(const PlatformOptions& options) {
  ReturnLargeBlocksToSystem();
  if (!options.serverAddress.empty() && !Http::IsAllowed(options.serverAddress)) {
    throw std::runtime_error("The server's address must be https, or http on loopback.");
  }
  DataFolder::Open(options.dataFolder);
  const fs::path& folder = DataFolder::Path();

  Settings settings = LoadSettings(folder / "settings.json");
  if (!options.serverAddress.empty()) settings.server.address = options.serverAddress;
  const bool ownServer = settings.server.address.empty();
  if (ownServer) {
    if (!StartOwnServer(folder, settings, Log::Level::Error)) {
      // Still the server that the cloud marks speak of, so that what is played meanwhile is owed to it, and its older
      // copies do not replace it at the next start.
      settings.server.own = true;
      OwnServer::SetStarter([folder] {
        Settings again = CurrentSettings();
        if (!StartOwnServer(folder, again, Log::Level::Warning)) return false;
        Log::Info("The game's server has started at last");
        SetCurrentSettings(std::move(again));
        return true;
      });
    }
  } else if (settings.server.key.empty()) {
    Log::Warning("The setting server.key is not set, so the server will refuse to sign the game in");
  }
  SetCurrentSettings(settings);

  options.driven ? ConnectNoDesktop(folder) : ConnectDesktop(folder);
  AnalyticsLog::Open(folder / "analytics.jsonl");
  RemoteSettings::SetCacheFile(folder / "remote_settings.json");
  HouseAds::presenter = HouseAdView::Present;
  if (ownServer || options.driven) Reachability::Force(Reachability::State::LocalNetwork);
  AntiCheatUtils::CheckInternet();
}

void ShutDownPlatform() {
  DiskWrites::Flush();
  PlayerManager::FlushCloudSaves(kCloudPatience);
  DataFolder::Close();
  Http::AbortRunning();
  Workers::Stop();
  OwnServer::SetStarter(nullptr);
  embeddedServer.reset();
}
