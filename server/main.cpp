// zovastyle-server: the game server as a program. It serves until it is interrupted or terminated.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "server/game_server.h"

namespace {

std::filesystem::path BakedContentFolder() {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "../share/games/zovastyle/data/server";
}

}  // namespace

int main(int argc, char** argv) {
  GameServerOptions options{.contentFolder = BakedContentFolder(), .port = 8443};
  options.onWarning = [](const std::string& line) { fmt::print(stderr, "warning: {}\n", line); };
  std::int64_t tokenSeconds = options.tokenLifetime.count();

  CLI::App app("The game server of Zovastyle.");
  app.add_option("--data", options.dataFolder, "Folder of the database")->required();
  app.add_option("--key", options.serverKey, "The key that games must show")
      ->envname("ZOVASTYLE_SERVER_KEY")
      ->required();
  app.add_option("--host", options.host, "Address to listen on")->capture_default_str();
  app.add_option("--port", options.port, "Port; 0 takes a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--certificate", options.certificate, "Certificate chain (PEM)")->check(CLI::ExistingFile);
  app.add_option("--private-key", options.privateKey, "The certificate's key (PEM)")->check(CLI::ExistingFile);
  app.add_option("--content", options.contentFolder, "Folder of outfits.json and remote_settings.json")
      ->check(CLI::ExistingDirectory);
  app.add_option("--token-seconds", tokenSeconds, "How long a login lasts")
      ->check(CLI::Range(1, 366 * 86400))
      ->capture_default_str();
  CLI11_PARSE(app, argc, argv);
  options.tokenLifetime = std::chrono::seconds(tokenSeconds);

  // Blocked before any thread starts, so that only the wait below sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  try {
    const GameServer server(options);
    fmt::print("listening on {}\n", server.Address());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
  } catch (const std::exception& error) {
    fmt::print(stderr, "zovastyle-server: {}\n", error.what());
    return 1;
  }
}
