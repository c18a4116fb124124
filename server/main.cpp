// zovastyle-server: the game server as a program. It serves until it is interrupted or terminated.
#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "server/game_server.h"

namespace {

constexpr const char* kKeyVariable = "ZOVASTYLE_SERVER_KEY";

std::filesystem::path BakedContentFolder() {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() /
         "../share/games/zovastyle/data/server";
}

// From the file when one is named, else from the environment: never from the command line, which every user can see.
// Every player's game holds the key, so one that others on this machine can read gives them no more than a player has;
// it is said, not refused, for an operator who meant to keep it to a few.
std::string ReadKey(const std::filesystem::path& file) {
  if (file.empty()) {
    const char* key = std::getenv(kKeyVariable);
    return key ? key : "";
  }
  struct stat status {};
  if (::stat(file.c_str(), &status) == 0 && (status.st_mode & 077) != 0) {
    fmt::print(stderr, "warning: the key file {} can be read by others than its owner: chmod 600 it\n", file.string());
  }
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  std::string key = text.str();
  key.erase(key.find_last_not_of(" \t\r\n") + 1);
  return key;
}

// Each connection holds a file descriptor while it waits for its request: as many as the system allows, less a few for
// the database and the log.
void AllowManyConnections(GameServerOptions& options) {
  constexpr int kSpareFiles = 64;
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
  const auto room = static_cast<long long>(files.rlim_cur) - kSpareFiles;
  if (room < options.connections) {
    fmt::print(stderr, "warning: the system allows {} open files, so {} connections are held at most\n", files.rlim_cur,
               room);
    options.connections = static_cast<int>(std::max(16LL, room));
  }
}

// Large bodies go straight back to the system when they are freed, rather than staying in the heap for good.
void ReturnLargeBlocks() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  GameServerOptions options{.contentFolder = BakedContentFolder(), .port = 8443};
  options.onWarning = [](const std::string& line) { fmt::print(stderr, "warning: {}\n", line); };
  std::int64_t tokenSeconds = options.tokenLifetime.count();
  std::filesystem::path keyFile;

  CLI::App app(
      fmt::format("The game server of Zovastyle. The key that games must show is read from {}, or from the "
                  "file given as --key-file.",
                  kKeyVariable));
  app.add_option("--data", options.dataFolder, "Folder of the database")->required();
  app.add_option("--key-file", keyFile, "File that holds the key that games must show")->check(CLI::ExistingFile);
  // Gone, since every user could read it; named so that an old command line gets a plain answer.
  app.add_option_function<std::string>(
         "--key",
         [](const std::string&) {
           throw CLI::ValidationError("--key", fmt::format("give the key in {} or a --key-file instead", kKeyVariable));
         })
      ->group("");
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
  std::int64_t databaseMegabytes = options.databaseBytes >> 20, accountKilobytes = options.accountBytes >> 10;
  app.add_option("--connections", options.connections, "Connections held at once")
      ->check(CLI::Range(16, 1 << 20))
      ->capture_default_str();
  app.add_option("--sign-ups-per-minute", options.signUpsPerMinute, "New accounts from one address in a minute; 0: any")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  app.add_option("--database-megabytes", databaseMegabytes, "Size of the database past which writes are refused")
      ->check(CLI::Range(1, 1 << 30))
      ->capture_default_str();
  app.add_option("--account-kilobytes", accountKilobytes, "What one account may store")
      ->check(CLI::Range(1, 1 << 30))
      ->capture_default_str();
  CLI11_PARSE(app, argc, argv);
  options.tokenLifetime = std::chrono::seconds(tokenSeconds);
  options.databaseBytes = databaseMegabytes << 20;
  options.accountBytes = accountKilobytes << 10;
  options.serverKey = ReadKey(keyFile);
  AllowManyConnections(options);
  ReturnLargeBlocks();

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
