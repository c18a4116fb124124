// Many games saving at once to the server program. It is then killed and started again, and must still have the last
// save that it acknowledged of every record.
#include <fstream>
#include <future>

#include "child.h"
#include "engine/core/json.h"
#include "measures.h"
#include "platform/http.h"

namespace {

constexpr int kClients = 64;
constexpr double kLoadMillis = 10'000;
constexpr size_t kSaveBytes = 4096;
constexpr const char* kServerKey = "the-key-of-the-benchmark";
constexpr std::array kRecords{"inventory", "gameprogress", "playerprefs", "avatar"};

// The server reads its key from a file or the environment, never from its command line.
std::string KeyFile(const std::filesystem::path& data) {
  const std::string file = data.string() + ".key";
  // The stream is a temporary that closes at the end of this statement, so the key is on file
  // before the server is started with its path.
  std::ofstream(file) << kServerKey;
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  return file;
}

struct Server {
  // Members are initialised in this order, and the address is read from the first line the process
  // prints. Port 0 lets the system choose a free port, so the address is not known before that.
  Child process;
  std::string address;

  explicit Server(const std::filesystem::path& data)
      : process("zovastyle-server",
                {"--data", data, "--key-file", KeyFile(data), "--port", "0", "--sign-ups-per-minute", "0"}),
        address(process.ReadLine().substr(std::string_view("listening on ").size())) {}
  ~Server() { process.Kill(); }

  // Anything but status 200 throws, so a caller that gets past this call holds an acknowledged
  // answer. A null body is sent as an empty one.
  Json Ask(const char* method, const std::string& path, const std::string& bearer, const Json& body = {}) const {
    const Http::Response answer = Http::Send({method, address + path, bearer, body.is_null() ? "" : body.dump()});
    if (answer.status == 200) return Json::parse(answer.body);
    throw std::runtime_error(fmt::format("{} {}: {} {}{}", method, path, answer.status, answer.body, answer.error));
  }
};

// During the load each client is used by one thread only, so its map and counter need no lock.
struct Client {
  std::string token, folder;
  std::map<std::string, std::string> acknowledged;
  size_t saves = 0;

  void SignIn(const Server& server, int number) {
    token = server.Ask("POST", "/v1/auth/device", kServerKey, {{"deviceId", fmt::format("bench-device-{}", number)}})
                .at("token");
    folder =
        fmt::format("/v1/storage/{}/saves/", server.Ask("GET", "/v1/account", token).at("userId").get<std::string>());
  }

  void Save(const Server& server) {
    const std::string path = folder + kRecords[saves % kRecords.size()];
    // Path, number and filler make each value differ from the one before it: save 27 goes to the
    // fourth record and is padded with 'b' to the full size.
    std::string value = fmt::format("{} {} ", path, saves);
    value.resize(kSaveBytes, static_cast<char>('a' + saves % 26));
    server.Ask("PUT", path, token, {{"value", value}});
    // Must stay after the request, which throws when the save is refused; otherwise the check
    // would expect a value the server never accepted.
    acknowledged[path] = std::move(value);
    ++saves;
  }
};

}  // namespace

Figures MeasureServer(const std::filesystem::path& data) {
  std::optional<Server> server(std::in_place, data);
  std::vector<Client> clients(kClients);
  for (int i = 0; i < kClients; ++i) clients[i].SignIn(*server, i);

  const Clock::time_point start = Clock::now();
  std::vector<std::future<void>> running;
  for (Client& client : clients) {
    running.push_back(std::async(std::launch::async, [&] {
      while (MillisSince(start) < kLoadMillis) client.Save(*server);
    }));
  }
  // Rethrows what a client threw. The time is taken after the last client is done, because a save
  // begun just before the limit still finishes and is counted.
  for (std::future<void>& client : running) client.get();
  const double seconds = MillisSince(start) / 1000;

  // Destroys the old server first, which kills its process, and then starts a new one on the same
  // data.
  server.emplace(data);
  size_t saves = 0;
  for (const Client& client : clients) {
    saves += client.saves;
    for (const auto& [path, value] : client.acknowledged) {
      // The tokens date from before the kill, so the new process has to accept them too.
      if (server->Ask("GET", path, client.token).at("value") != value) throw std::runtime_error("lost: " + path);
    }
  }
  fmt::print(stderr, "server: {} saves of {} bytes by {} clients, none lost after a kill\n", saves, kSaveBytes,
             kClients);
  return {{"server_writes_per_s", saves / seconds}};
}
