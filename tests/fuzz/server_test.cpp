/*
 * Damages both sides of the talk between game and server. The first test has an HTTP handler put
 * the damaged text in its answers to the client's calls, or parses it directly as a record. The
 * second runs the server's Api in process and damages one part of a good request at a time. Either
 * way a target reports whether the text was accepted, and Fuzz does the rest.
 */
#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "fuzz/fuzzer.h"
#include "platform/http.h"
#include "player/player_manager.h"
#include "player/record_json.h"
#include "server/api.h"
#include "server/tokens.h"
#include "services/remote_config.h"
#include "support/test_server.h"

namespace {

constexpr char kDevice[] = R"({"deviceId":"device-0123456789"})";

// Damaged text may not be valid UTF-8, on which a plain dump() throws; `replace` writes the
// replacement character instead.
std::string Quoted(const std::string& text) { return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace); }

template <class Record>
FuzzTarget Payload(std::string seed) {
  return {seed, [](const std::string& input) {
            std::optional<Record> record;
            // Only the first parse may throw, which counts as a refusal. An exception from saving
            // and reading again leaves the lambda and fails the input.
            try {
              record = FromJsonText<Record>(input);
            } catch (const std::exception&) {
              return false;
            }
            // What was read can be saved, and reads again.
            FromJson<Record>(ToJson(*record));
            return true;
          }};
}

TEST(FuzzedServer, Answers) {
  Log::SetLevel(kNoLog);
  Http::Response answer;
  // The handler returns the shared `answer`, so each target has to set it before it asks.
  Http::SetStandIn([&](const Http::Request&) { return answer; });
  const GameServerClient client({"http://127.0.0.1:1", "key"});
  const Session session;
  const auto reply = [&](std::string seed, auto ask) {
    return FuzzTarget{seed, [&answer, ask](const std::string& input) {
                        answer = {200, input};
                        return ask().value.has_value();
                      }};
  };
  const auto readSave = [&] { return ReadSave(client, session, "avatar"); };
  const auto setting = [&](std::string key, std::string seed) {
    return FuzzTarget{seed, [&answer, key](const std::string& input) {
                        // The damaged text goes in as a quoted string, so the outer answer stays
                        // well formed and the damage reaches the setting's own reader.
                        answer = {200, fmt::format(R"({{"settings":{{"{}":{}}}}})", key, Quoted(input))};
                        bool read = false;
                        RemoteConfig::Fetch([&](const RemoteConfig& got) {
                          // A rate dialog counts only when the key isn't coins1, so that it can't
                          // pass off a refused sale as understood.
                          read = got.coinSales[0] || (got.rateDialog && key != "coins1");
                        });
                        // The callback writes to the local `read`, so the fetch has to finish and
                        // then its callback has to run before this returns.
                        Workers::WaitIdle();
                        Workers::RunCompleted();
                        return read;
                      }};
  };
  const std::string token = SignToken({"login", "12", "ada", 1'900'000'000}, "secret");
  const std::string outfit = R"({"combinedItems":[102,202],"hairColor":{"x":1,"y":0.5,"z":0,"w":1},"ID":7})";

  Fuzz({reply(R"({"token":")" + token + R"(","refreshToken":"r","expiresInSeconds":604800,"created":true})",
              [&] { return Ask<Session>(client, &GameServerClient::AuthenticateDevice, "device"); }),
        reply(R"({"userId":"12","username":"ada","displayName":"Ada"})",
              [&] { return Ask<Account>(client, &GameServerClient::GetAccount, session); }),
        reply(R"({"value":"{\"ID\":7}"})", readSave),
        reply(R"({"saved":true})", [&] { return WriteSave(client, session, "avatar", ""); }),
        reply(R"({"payload":"{}"})",
              [&] { return Ask<std::string>(client, &GameServerClient::CallFunction, session, "f", ""); }),
        {R"({"error":"wrong server key"})",
         [&](const std::string& input) {
           // The status is fixed at 401, so only the text decides; the seed's error must come out
           // as unauthorized.
           answer = {401, input};
           return readSave().unauthorized;
         }},
        setting("coins1", R"({"value":25,"end":"2030-01-31T10:20:30.5+01:00"})"),
        setting("ratePopupShowConfig", R"({"minLevel":4,"minResultStars":3})"),
        Payload<OutfitOfTheDayServer>(R"({"data":)" + outfit +
                                      R"(,"happyStartHour":18,"happydurationMinutes":120,"day":4})"),
        Payload<OutfitSave>(outfit),
        Payload<CloudSave>(R"({"tutorialFinished":1,"currentMoney":120,"dailyRewards":"|||","defaultHairID":201})"),
        Payload<Inventory3>(
            R"({"wearablesCombined":{"102":{"counter":2,"type":"BODY","insertionOrder":1}},"version":3})"),
        Payload<GameProgressSave>(
            R"({"version":1,"eventsSaveItems":[{"eventID":5,"highestOriginality":0.5,"score":8}]})")});
}

TEST(FuzzedServer, Requests) {
  const TempFolder folder;
  Api api({.dataFolder = folder.Path(), .contentFolder = SourceFolder() / "content/data/server", .serverKey = "key"});
  const Json login = Json::parse(api.Handle({"POST", "/v1/auth/device", "key", kDevice}).body);
  const std::string token = login["token"];
  const std::string object = "/v1/storage/" + Session::Restore(token, "")->userId + "/saves/avatar";
  // The order matters: Fuzz tries the seeds in turn, and the PUT stores the object that the GET
  // after it asks for.
  const ApiRequest requests[] = {
      {"POST", "/v1/auth/device", "key", kDevice},
      {"POST", "/v1/auth/refresh", "key", Json{{"refreshToken", login["refreshToken"]}}.dump()},
      {"PUT", "/v1/account", token, R"({"username":"ada12","displayName":"Ada 3"})"},
      {"PUT", object, token, R"({"value":"[1,2]","permissionRead":1,"permissionWrite":1})"},
      {"GET", object, token, ""},
      {"POST", "/v1/functions/getootd_js", token, R"({"payload":"{\"version\":100}"})"},
      {"GET", "/v1/settings/production", "key", ""}};

  // A refresh token serves once, so each input gets a new one in place of the seed's.
  const std::string seedRefresh = login["refreshToken"];
  const auto renewRefresh = [&](std::string& text) {
    const size_t at = text.find(seedRefresh);
    // When the damage hit the token itself, the text is left as it is.
    if (at == text.npos) return;
    const Json again = Json::parse(api.Handle({"POST", "/v1/auth/device", "key", kDevice}).body);
    text.replace(at, seedRefresh.size(), again["refreshToken"].get<std::string>());
  };

  std::vector<FuzzTarget> targets;
  for (const ApiRequest& good : requests) {
    // The body is listed twice to get twice the inputs. Empty parts are skipped, so the five
    // requests with a body give four targets each and the two without give two each: 24 in all.
    for (const auto part : {&ApiRequest::path, &ApiRequest::bearer, &ApiRequest::body, &ApiRequest::body}) {
      if ((good.*part).empty()) continue;
      targets.push_back({good.*part, [&api, &good, part, &renewRefresh](const std::string& input) {
                           ApiRequest request = good;
                           request.*part = input;
                           renewRefresh(request.body);
                           const ApiAnswer answer = api.Handle(request);
                           EXPECT_LT(answer.status, 500);
                           // A bearer that differs at all must be refused with 401, whatever the
                           // rest of the request; with the bearer unchanged, this asks for
                           // nothing.
                           EXPECT_TRUE(request.bearer == good.bearer || answer.status == 401);
                           return answer.status == 200;
                         }});
    }
  }
  Fuzz(targets, {"/", "..", "'", "%00", "=", "."});
}

}  // namespace
