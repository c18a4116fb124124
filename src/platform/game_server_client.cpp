#include "platform/game_server_client.h"

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/json_parsing.h"
#include "engine/core/workers.h"
#include "platform/http.h"
#include "platform/reachability.h"
#include "platform/wall_clock.h"

namespace {

std::string RefusalText(int status, const Json& answer) {
  const bool explained = answer.contains("error") && answer["error"].is_string();
  return fmt::format("the server answered {}{:.200}", status,
                     explained ? ": " + answer["error"].get<std::string>() : "");
}

template <class T>
ServerReply<T> ToReply(const Http::Response& response, T (*read)(const Json&)) {
  if (response.status == 0) return {.error = response.error};
  const Json answer = ParseJsonOrNull(response.body);
  if (response.status != 200) {
    return {.error = RefusalText(response.status, answer), .unauthorized = response.status == 401};
  }
  try {
    return {read(answer)};
  } catch (const std::exception&) {
    return {.error = "the server's answer is malformed"};  // Never quoted: it may hold a token.
  }
}

Session ReadSession(const Json& answer) {
  Session session = Session::Restore(answer.at("token"), answer.at("refreshToken")).value();
  const Json& lifetime = answer.at("expiresInSeconds");
  if (!lifetime.is_number_unsigned() || lifetime.get<int>() <= 0) throw std::range_error("no lifetime");
  // Counted on the device's clock: were that far ahead, every new login would look expired already.
  session.expiresAtMillis = WallClock::NowUtcMillis() + lifetime.get<int>() * std::int64_t{1000};
  session.created = answer.at("created");
  return session;
}

Account ReadAccount(const Json& answer) {
  return {answer.at("userId"), answer.at("username"), answer.at("displayName")};
}

std::string ObjectPath(const Session& session, const std::string& collection, const std::string& key) {
  return fmt::format("/v1/storage/{}/{}/{}", session.userId, collection, key);
}

}  // namespace

template <class T>
void GameServerClient::Call(const char* method, const std::string& path, const std::string& bearer, const Json& body,
                            T (*read)(const Json&), OnReply<T> onReply) const {
  const auto replyWith = [read, onReply = std::move(onReply)](Http::Response response) -> Action {
    return [read, onReply, response = std::move(response)] { onReply(ToReply(response, read)); };
  };
  if (Reachability::IsSwitchedOff()) return Workers::Post(replyWith({.error = "the network is off"}));

  const std::string address = server_.address.substr(0, server_.address.find_last_not_of('/') + 1);
  const Http::Request request{method,
                              address + path,
                              bearer,
                              body.dump(-1, ' ', false, Json::error_handler_t::replace),
                              server_.trustedCertificates,
                              server_.timeoutSeconds};
  Workers::Start(Workers::Lane::Network, [request, replyWith] { return replyWith(Http::Send(request)); });
}

void GameServerClient::AuthenticateDevice(const std::string& deviceId, OnReply<Session> onReply) const {
  Call("POST", "/v1/auth/device", server_.key, {{"deviceId", deviceId}}, ReadSession, std::move(onReply));
}

void GameServerClient::RefreshSession(const Session& session, OnReply<Session> onReply) const {
  Call("POST", "/v1/auth/refresh", server_.key, {{"refreshToken", session.refreshToken}}, ReadSession,
       std::move(onReply));
}

void GameServerClient::GetAccount(const Session& session, OnReply<Account> onReply) const {
  Call("GET", "/v1/account", session.authToken, {}, ReadAccount, std::move(onReply));
}

void GameServerClient::UpdateAccount(const Session& session, const std::optional<std::string>& username,
                                     const std::string& displayName, OnReply<Account> onReply) const {
  Json body{{"displayName", displayName}};
  if (username) body["username"] = *username;
  Call("PUT", "/v1/account", session.authToken, body, ReadAccount, std::move(onReply));
}

void GameServerClient::ReadObject(const Session& session, const std::string& collection, const std::string& key,
                                  OnReply<std::string> onReply) const {
  const auto read = [](const Json& answer) {
    return answer.at("value").is_null() ? std::string() : answer["value"].get<std::string>();
  };
  Call("GET", ObjectPath(session, collection, key), session.authToken, {}, +read, std::move(onReply));
}

void GameServerClient::WriteObject(const Session& session, const std::string& collection, const std::string& key,
                                   const std::string& value, OnReply<std::monostate> onReply) const {
  const auto read = [](const Json& answer) {
    if (answer.at("saved") != true) throw std::runtime_error("not saved");
    return std::monostate();
  };
  Call("PUT", ObjectPath(session, collection, key), session.authToken,
       {{"value", value}, {"permissionRead", 1}, {"permissionWrite", 1}}, +read, std::move(onReply));
}

void GameServerClient::CallFunction(const Session& session, const std::string& id, const std::string& payload,
                                    OnReply<std::string> onReply) const {
  const auto read = [](const Json& answer) { return answer.at("payload").get<std::string>(); };
  Call("POST", "/v1/functions/" + id, session.authToken, {{"payload", payload}}, +read, std::move(onReply));
}

void GameServerClient::FetchSettings(const std::string& environment,
                                     OnReply<std::map<std::string, std::string>> onReply) const {
  const auto read = [](const Json& answer) { return answer.at("settings").get<std::map<std::string, std::string>>(); };
  Call("GET", "/v1/settings/" + environment, server_.key, {}, +read, std::move(onReply));
}
