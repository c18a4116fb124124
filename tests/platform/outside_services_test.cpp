#include <gmock/gmock.h>
#include <netinet/in.h>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "platform/analytics_log.h"
#include "platform/device_identifier.h"
#include "platform/file_descriptor.h"
#include "platform/http.h"
#include "platform/links.h"
#include "platform/remote_settings.h"
#include "platform/share_sheet.h"
#include "support/log_capture.h"
#include "support/test_server.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Waits for the workers first and then runs their completions on the test's own thread. In the
// other order, a job that ended late would leave its callback unrun.
void FinishWork() {
  Workers::WaitIdle();
  Workers::RunCompleted();
}

TEST(SettingsFile, ABadValueIsNamedButNotQuotedAndTheRestApplies) {
  const TempFolder folder;
  const auto file = folder.Path() / "settings.json";
  LogCapture log;
  // The file does not exist yet. Defaults must come back without a complaint, since the log is
  // already captured and the exact list below has no entry for this load.
  EXPECT_EQ(LoadSettings(file).server.key, "");
  // The raw string keeps \n as two characters, which JSON then decodes to a line break inside the
  // key. The unnamed stream closes at the end of the statement, so the bytes are in the file
  // before it is loaded.
  std::ofstream(file) << R"({"server":{"address":"http://example.org","key":"secret\n","timeoutSeconds":3,"prot":1},
    "ads":7,"links":{"support":"https://example.org/help","website":"file:///etc/passwd"}})";

  const Settings settings = LoadSettings(file);
  EXPECT_EQ(settings.server.address, "");
  EXPECT_EQ(settings.server.timeoutSeconds, 3);
  EXPECT_EQ(settings.links.support, "https://example.org/help");
  EXPECT_EQ(settings.links.website, "");
  EXPECT_THAT(log.Complaints(), ElementsAre(HasSubstr("server.address"), HasSubstr("server.key"),
                                            HasSubstr("server.prot"), HasSubstr("ads"), HasSubstr("links.website")));
  EXPECT_FALSE(log.Contains("secret"));
}

TEST(SettingsFile, ANumberBeyondTheFloatRangeIsNamedAndTheRestApplies) {
  const TempFolder folder;
  const auto file = folder.Path() / "settings.json";
  LogCapture log;
  // A float ends near 3.4e38, so 1e39 does not fit. The same digits inside the key are text and
  // must stay as they are, even after an escaped quote that could be mistaken for the end of the
  // string.
  std::ofstream(file) << R"({"server":{"timeoutSeconds":1e39,"key":"1e39\"-5e99"},"ads":{"platformName":-2.5e-3},
    "remoteSettings":{"environmentName":-1E+400},"links":{"support":"https://example.org/help"}})";

  const Settings settings = LoadSettings(file);
  EXPECT_EQ(settings.server.timeoutSeconds, 8);
  EXPECT_EQ(settings.server.key, "1e39\"-5e99");
  EXPECT_EQ(settings.links.support, "https://example.org/help");
  EXPECT_THAT(log.Complaints(), ElementsAre(HasSubstr("server.timeoutSeconds"), HasSubstr("ads.platformName"),
                                            HasSubstr("remoteSettings.environmentName")));
}

TEST(HttpClient, SpeaksPlainHttpOnlyToLoopback) {
  for (const char* url : {"https://example.org", "http://127.0.0.1:80/x", "http://localhost", "http://[::1]:8"}) {
    EXPECT_TRUE(Http::IsAllowed(url)) << url;
  }
  // The second and third only begin like loopback: one is a name under example.org, and in the
  // other the part before the @ is user information, so the host is example.org. Comparing
  // prefixes would let both through.
  for (const char* url : {"http://example.org", "http://127.0.0.1.example.org", "http://127.0.0.1@example.org",
                          "file:///etc/passwd", "example.org", ""}) {
    EXPECT_THAT(Http::Send({"GET", url}).error, HasSubstr("neither https nor on loopback")) << url;
  }
}

TEST(HttpClient, ASilentServerIsAFailedCall) {
  const FileDescriptor silent(socket(AF_INET, SOCK_STREAM, 0));
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(silent.Number(), reinterpret_cast<sockaddr*>(&address), size), 0);
  // Nothing ever accepts. The system completes the connection from the backlog, so the client
  // connects, sends its request and then waits in vain.
  ASSERT_EQ(listen(silent.Number(), 1), 0);
  getsockname(silent.Number(), reinterpret_cast<sockaddr*>(&address), &size);

  // The port was left at 0 for the system to choose and is read back above. The time-out of 1
  // makes this a real wait of about a second.
  const GameServerClient client({fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port)), "k", "", 1});
  EXPECT_THAT(ReadSave(client, {}, "avatar").error, HasSubstr("Timeout"));
  // Otherwise the silence just noted could make a later call to the same address fail without
  // being sent.
  GameServerClient::ForgetSilence();
}

// A server from before the writes of several objects answers them 404; it gets the objects one at a time, in order,
// and the first it refuses ends the write.
TEST(GameServerClientWrites, AnOlderServerGetsObjectsWrittenTogetherOneByOne) {
  std::vector<std::string> asked;
  Http::SetStandIn([&](const Http::Request& request) {
    const std::string path = request.url.substr(request.url.find("/v1/"));
    // The joint write is noted by its path alone, a single one with its value too, so that the
    // list shows both order and content.
    asked.push_back(
        path == "/v1/storage/ada/saves" ? path : path + "=" + Json::parse(request.body)["value"].get<std::string>());
    if (path == "/v1/storage/ada/saves") return Http::Response{.status = 404, .body = R"({"error":"no such address"})"};
    if (path.ends_with("/refused")) return Http::Response{.status = 409, .body = R"({"error":"no room"})"};
    return Http::Response{.status = 200, .body = R"({"saved":true})"};
  });
  const GameServerClient client({"http://127.0.0.1:1", "k"});
  const Session ada{.authToken = "t", .userId = "ada"};

  EXPECT_TRUE(WriteSaves(client, ada, {{"inventory", "1"}, {"avatar", "2"}}).value);
  EXPECT_THAT(asked, ElementsAre("/v1/storage/ada/saves", "/v1/storage/ada/saves/inventory=1",
                                 "/v1/storage/ada/saves/avatar=2"));
  asked.clear();
  // The joint address is tried again first, although it answered 404 a moment ago. The 409 for the
  // second object ends the write, so the avatar is never asked for.
  EXPECT_THAT(WriteSaves(client, ada, {{"inventory", "3"}, {"refused", "4"}, {"avatar", "5"}}).error, HasSubstr("409"));
  EXPECT_THAT(asked, ElementsAre("/v1/storage/ada/saves", "/v1/storage/ada/saves/inventory=3",
                                 "/v1/storage/ada/saves/refused=4"));
  Http::SetStandIn(nullptr);
}

TEST(HttpClient, ACallAfterATimeOutFailsAtOnceForAsLongAsTheTimeOut) {
  // With the clock frozen, five seconds can pass without waiting, and exactly.
  WallClock::Freeze(1'700'000'000'000);
  int asked = 0;
  Http::SetStandIn([&](const Http::Request&) {
    ++asked;
    return Http::Response{.error = "Timeout was reached", .timedOut = true};
  });
  const GameServerClient client({"http://127.0.0.1:1", "k", "", 5}), other({"http://127.0.0.1:2", "k", "", 5});
  const auto timesOut = [&](const GameServerClient& to) {
    return ReadSave(to, {}, "avatar").error == "Timeout was reached";
  };

  EXPECT_TRUE(timesOut(client));
  EXPECT_THAT(ReadSave(client, {}, "avatar").error, HasSubstr("did not answer a moment ago"));
  EXPECT_EQ(asked, 1);
  // The silence is remembered for an address, not for all servers, so a client of another port
  // still gets its call sent.
  EXPECT_TRUE(timesOut(other));
  EXPECT_EQ(asked, 2);

  // At 4,999 ms the call still fails without being sent; one more makes the full 5,000 of the
  // time-out, and the third request goes out.
  WallClock::Skip(4'999);
  EXPECT_FALSE(timesOut(client));
  WallClock::Skip(1);
  EXPECT_TRUE(timesOut(client));
  EXPECT_EQ(asked, 3);

  Http::SetStandIn(nullptr);
  GameServerClient::ForgetSilence();
  WallClock::SetSource(nullptr);
}

TEST(Sessions, ANewLoginHoldsOnADeviceWhoseClockIsFarAhead) {
  TestServer server;
  server.Stop();
  // The server's time lies far behind the device's, so by the device's clock the token has long
  // run out. The session fresh from signing in must hold all the same, while the same token
  // restored counts as expired.
  server.options.clock = [] { return 1'000'000; };
  server.Start();
  const Session session = SignIn(server.Client(), "device-of-ada");
  EXPECT_FALSE(session.HasExpired());
  EXPECT_TRUE(Session::Restore(session.authToken, "")->HasExpired());
  for (const char* junk : {"", "a.b.c", "..", "a.e30.c", "no dots"}) EXPECT_FALSE(Session::Restore(junk, "")) << junk;
}

TEST(RemoteSettingsFetch, FallsBackToTheLastAnswerAndThenToNothing) {
  TestServer server;
  server.Author("remote_settings.json", R"({"production":{"coins1":{"value":5}},"other":{"coins2":"x"}})");
  SetCurrentSettings({.server = server.ClientSettings()});
  const auto cache = server.folder.Path() / "cache.json";
  RemoteSettings::SetCacheFile(cache);
  const auto fetch = [] {
    std::optional<RemoteSettings::Origin> origin;
    // The callback runs within FinishWork, so the origin is filled in by the time it is read. Had
    // it never run, value() would throw.
    RemoteSettings::Fetch([&](RemoteSettings::Origin fetched) { origin = fetched; });
    FinishWork();
    return std::pair(origin.value(), RemoteSettings::GetText("coins1", "-") + RemoteSettings::GetText("coins2", "-"));
  };

  using enum RemoteSettings::Origin;
  // Only the "production" part applies, so coins2 from "other" falls back to the dash. A value
  // that is an object comes back as its JSON text.
  EXPECT_EQ(fetch(), std::pair(Remote, std::string(R"({"value":5}-)")));
  server.Stop();
  EXPECT_EQ(fetch(), std::pair(Cached, std::string(R"({"value":5}-)")));
  // Cut-off JSON in the cache must not leave the earlier values in force: both names give the
  // dash.
  std::ofstream(cache) << "[1,";
  EXPECT_EQ(fetch(), std::pair(Default, std::string("--")));
}

TEST(Device, TheIdentifierIsStableAndHidesTheMachinesId) {
  EXPECT_EQ(DeviceIdentifier::Derived(), DeviceIdentifier::Derived());
  // Where the machine has no such file, this check is skipped.
  if (const std::string machineId = ReadFile("/etc/machine-id").value_or(""); !machineId.empty()) {
    EXPECT_THAT(DeviceIdentifier::Derived(), Not(HasSubstr(machineId.substr(0, 8))));
  }
  EXPECT_THAT(DeviceIdentifier::NewGuid(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST(Device, OnlyWebAddressesAreOpened) {
  std::vector<std::string> opened;
  Links::SetOpener([&](const std::string& address) { return opened.push_back(address), true; });
  for (const char* address : {"", "https://", "file:///x", "/bin/sh", "https://a b", "https://example.org/?a=1&b"}) {
    Links::Open(address);
  }
  EXPECT_THAT(opened, ElementsAre("https://example.org/?a=1&b"));
}

TEST(Device, ASharedPictureNeverReplacesAnEarlierOneAndTheSheetAlwaysCloses) {
  const TempFolder folder;
  std::vector<std::string> opened, kept;
  const auto share = [&](const char* bytes) {
    ShareSheet::Share("Image.png", bytes, [&](const std::string& keptAs) { kept.push_back(keptAs); });
    FinishWork();
  };
  // Records what the file holds when it is opened, not its name, so the picture must be complete
  // by then.
  ShareSheet::SetUp(folder.Path(), [&](const std::string& file) { return opened.push_back(*ReadFile(file)), true; });
  share("one");
  share("two");
  EXPECT_THAT(opened, ElementsAre("one", "two"));
  EXPECT_EQ(ReadFile(folder.Path() / "Image.png"), "one");

  LogCapture log;
  // A file stands where the folder should be, so nothing can be written beneath it.
  ShareSheet::SetUp(folder.Path() / "Image.png", nullptr);
  share("three");
  // The sheet says where each went, and nothing for the one that could not be kept.
  EXPECT_THAT(kept, ElementsAre((folder.Path() / "Image.png").string(), (folder.Path() / "Image 2.png").string(), ""));
  EXPECT_THAT(log.Complaints(), ElementsAre(HasSubstr("could not be kept")));

  // Under the home folder it is said the short way.
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  // The old value was copied first, because setenv may invalidate the pointer that getenv gave.
  setenv("HOME", folder.Path().c_str(), 1);
  ShareSheet::SetUp(folder.Path() / "Pictures", nullptr);
  share("four");
  home.empty() ? unsetenv("HOME") : setenv("HOME", home.c_str(), 1);
  EXPECT_EQ(kept.back(), "~/Pictures/Image.png");
}

TEST(AnalyticsFile, StaysBoundedAndKeepsTheNewestEvents) {
  const TempFolder folder;
  AnalyticsLog::Open(folder.Path() / "analytics.jsonl");
  for (int i = 0; i < 200; ++i) {
    AnalyticsLog::Write(AnalyticsLog::Service::App, std::to_string(i), {{"pad", std::string(10'000, 'x')}});
  }
  std::uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) bytes += file.file_size();
  // The bound is on the folder as a whole, whatever number of files the log is spread over.
  EXPECT_LE(bytes, 2 * AnalyticsLog::kMaxFileBytes);
  EXPECT_THAT(*ReadFile(folder.Path() / "analytics.jsonl"), HasSubstr(R"("event":"199")"));
}

}  // namespace
