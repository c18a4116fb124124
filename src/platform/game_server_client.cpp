/*
 * Talks to the game server in JSON over HTTP. The public methods put together a path, a bearer and
 * a body and hand them to Call with a function that reads the answer. Call sends the request on a
 * network worker, which also parses the body; the reply is then read and delivered on the main
 * thread. Read functions throw on an answer they cannot use, and ToReply turns that into an error.
 * Clients share one record of addresses that timed out, which only the main thread touches.
 */
#include "platform/game_server_client.h"

#include <fmt/core.h>

#include <memory>

#include "engine/core/json.h"
#include "engine/core/json_parsing.h"
#include "engine/core/workers.h"
#include "platform/http.h"
#include "platform/reachability.h"
#include "platform/wall_clock.h"

namespace {

// The server's own words are added only when "error" is a string, and are cut so that a long
// answer cannot flood a message or a log.
std::string RefusalText(int status, const Json& answer) {
  const bool explained = answer.contains("error") && answer["error"].is_string();
  return fmt::format("the server answered {}{:.200}", status,
                     explained ? ": " + answer["error"].get<std::string>() : "");
}

// A response with its body read, which a worker does: an answer may be large.
struct ParsedResponse {
  Http::Response response;
  Json answer;
};

// Status 0 means that no HTTP answer came, so the transport's error is passed on. Only 200 counts
// as success; another 2xx status is a refusal too. A body that did not parse is null here, and the
// `at` calls of the read functions throw on it.
template <class T>
ServerReply<T> ToReply(const ParsedResponse& parsed, T (*read)(const Json&)) {
  const auto& [response, answer] = parsed;
  if (response.status == 0) return {.error = response.error};
  if (response.status != 200) {
    return {.error = RefusalText(response.status, answer),
            .unauthorized = response.status == 401,
            .forbidden = response.status == 403,
            .unknownAddress = response.status == 404};
  }
  try {
    return {read(answer)};
  } catch (const std::exception&) {
    return {.error = "the server's answer is malformed"};  // Never quoted: it may hold a token.
  }
}

// Throws when a field is missing or has the wrong type, or when the tokens do not make a session,
// so a half-filled session never gets out.
Session ReadSession(const Json& answer) {
  Session session = Session::Restore(answer.at("token"), answer.at("refreshToken")).value();
  const Json& lifetime = answer.at("expiresInSeconds");
  // The 64-bit factor matters: in a 32-bit int, milliseconds would overflow after about 24 days. A
  // lifetime of 3600 puts the expiry 3,600,000 ms from now.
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

// Status 200 alone does not prove a write; the answer must also say that it was saved.
std::monostate ReadSaved(const Json& answer) {
  if (answer.at("saved") != true) throw std::runtime_error("not saved");
  return std::monostate();
}

// Objects are the owner's alone; the server takes no other permission.
Json ObjectBody(const std::string& value) { return {{"value", value}, {"permissionRead", 1}, {"permissionWrite", 1}}; }

// Writes `objects` from `next` on, each once the one before it is acknowledged, and replies once.
void WriteOneByOne(const GameServerClient& client, const Session& session, const std::string& collection,
                   std::shared_ptr<const std::vector<StorageObject>> objects, size_t next,
                   GameServerClient::OnReply<std::monostate> onReply) {
  if (next == objects->size()) return onReply({std::monostate()});
  const StorageObject& object = (*objects)[next];
  client.WriteObject(session, collection, object.key, object.value,
                     [client, session, collection, objects, next, onReply](ServerReply<std::monostate> reply) {
                       if (!reply.value) return onReply(std::move(reply));
                       WriteOneByOne(client, session, collection, objects, next + 1, onReply);
                     });
}

// A server that has just let a request time out is not asked again for as long, so that the calls that follow fail at
// once in place of each waiting out its own time. Only the main thread makes calls and takes their replies.
struct Silence {
  std::int64_t sinceMillis = 0, forMillis = 0;

  bool Holds() const {
    const std::int64_t now = WallClock::NowUtcMillis();
    // A clock set back must not stretch it.
    return now >= sinceMillis && now < sinceMillis + forMillis;
  }
};
std::map<std::string, Silence> silences;  // By address.

// A silence that has run out keeps its entry, which no longer holds; the next answer from that
// address removes it.
bool IsSilent(const std::string& address) {
  const auto found = silences.find(address);
  return found != silences.end() && found->second.Holds();
}

}  // namespace

// Lets the next call to any address go out at once, whatever timed out before.
void GameServerClient::ForgetSilence() { silences.clear(); }

// Replies exactly once, also when nothing is sent. `read` is a plain function pointer, so it
// carries no state from one thread to another.
template <class T>
void GameServerClient::Call(const char* method, const std::string& path, const std::string& bearer, const Json& body,
                            T (*read)(const Json&), OnReply<T> onReply) const {
  // Cuts trailing slashes, since the paths start with one. It also gives "host/" and "host" the
  // same entry in `silences`.
  const std::string address = server_.address.substr(0, server_.address.find_last_not_of('/') + 1);
  // Calling this only builds the action, which is why the worker may do it; the action itself
  // touches `silences` and runs the caller's callback, and so belongs to the main thread. It holds
  // copies, because the client may be gone by then.
  const auto replyWith = [read, onReply = std::move(onReply), address,
                          waitMillis = server_.timeoutSeconds * std::int64_t{1000}](ParsedResponse response) -> Action {
    return [read, onReply, address, waitMillis, response = std::move(response)] {
      // With a timeout of 10 seconds, a request that times out silences the address for the next
      // 10. Any HTTP status, even a refusal, shows that the server is there and ends the silence.
      // Other failures, such as a refused connection, change nothing.
      if (response.response.timedOut) {
        silences[address] = {WallClock::NowUtcMillis(), waitMillis};
      } else if (response.response.status != 0) {
        silences.erase(address);
      }
      onReply(ToReply(response, read));
    };
  };
  // Posted and not called directly, so that a caller never gets its reply while it is still inside
  // Call. These replies carry only an error text, so they do not prolong a silence.
  if (Reachability::IsSwitchedOff()) return Workers::Post(replyWith({.response = {.error = "the network is off"}}));
  if (IsSilent(address)) {
    return Workers::Post(replyWith({.response = {.error = "the server did not answer a moment ago"}}));
  }

  // The worker gets its own copy of all it needs. Invalid UTF-8 in the body is replaced, where
  // dump would otherwise throw.
  const Http::Request request{method,
                              address + path,
                              bearer,
                              body.dump(-1, ' ', false, Json::error_handler_t::replace),
                              server_.trustedCertificates,
                              server_.timeoutSeconds,
                              server_.socket};
  Workers::Start(Workers::Lane::Network, [request, replyWith] {
    Http::Response response = Http::Send(request);
    Json answer = response.status == 0 ? Json() : ParseJsonOrNull(response.body);
    return replyWith({std::move(response), std::move(answer)});
  });
}

void GameServerClient::AuthenticateDevice(const std::string& deviceId, OnReply<Session> onReply) const {
  Call("POST", "/v1/auth/device", server_.key, {{"deviceId", deviceId}}, ReadSession, std::move(onReply));
}

// Goes out under the server's key, with the refresh token in the body, so it does not depend on
// the session's own auth token still being valid.
void GameServerClient::RefreshSession(const Session& session, OnReply<Session> onReply) const {
  Call("POST", "/v1/auth/refresh", server_.key, {{"refreshToken", session.refreshToken}}, ReadSession,
       std::move(onReply));
}

void GameServerClient::ReplaceDevice(const Session& session, const std::string& newDeviceId,
                                     OnReply<std::monostate> onReply) const {
  // Status 200 is enough here; the body is not looked at. The plus below turns the lambda into a
  // function pointer, from which the compiler can deduce T.
  const auto read = [](const Json&) { return std::monostate(); };
  Call("PUT", "/v1/account/device", session.authToken, {{"deviceId", newDeviceId}}, +read, std::move(onReply));
}

void GameServerClient::GetAccount(const Session& session, OnReply<Account> onReply) const {
  Call("GET", "/v1/account", session.authToken, {}, ReadAccount, std::move(onReply));
}

void GameServerClient::UpdateAccount(const Session& session, const std::optional<std::string>& username,
                                     const std::string& displayName, OnReply<Account> onReply) const {
  Json body{{"displayName", displayName}};
  // Without a username the field is left out altogether, which is not the same as sending it empty
  // or null.
  if (username) body["username"] = *username;
  Call("PUT", "/v1/account", session.authToken, body, ReadAccount, std::move(onReply));
}

void GameServerClient::ReadObject(const Session& session, const std::string& collection, const std::string& key,
                                  OnReply<std::string> onReply) const {
  // A null value reads as an empty string, so the caller cannot tell the two apart. A missing
  // "value" is a malformed answer.
  const auto read = [](const Json& answer) {
    return answer.at("value").is_null() ? std::string() : answer["value"].get<std::string>();
  };
  Call("GET", ObjectPath(session, collection, key), session.authToken, {}, +read, std::move(onReply));
}

void GameServerClient::WriteObject(const Session& session, const std::string& collection, const std::string& key,
                                   const std::string& value, OnReply<std::monostate> onReply) const {
  Call("PUT", ObjectPath(session, collection, key), session.authToken, ObjectBody(value), ReadSaved,
       std::move(onReply));
}

// Tries to send the whole list in one request. When the server answers 404 to that address, the
// objects are written one by one; any other reply, success or failure, goes straight to the
// caller. The fallback gives up the single request, so it can end with only some of the objects
// stored.
void GameServerClient::WriteObjects(const Session& session, const std::string& collection,
                                    std::vector<StorageObject> objects, OnReply<std::monostate> onReply) const {
  Json list = Json::array();
  for (const StorageObject& object : objects) {
    Json body = ObjectBody(object.value);
    body["key"] = object.key;
    list.push_back(std::move(body));
  }
  // Moves the objects away, so the request's list has to be complete by now. They are kept for the
  // fallback, which starts only after this method has returned.
  const auto shared = std::make_shared<const std::vector<StorageObject>>(std::move(objects));
  const auto onAnswer = [client = *this, session, collection, shared, onReply](ServerReply<std::monostate> reply) {
    if (!reply.unknownAddress) return onReply(std::move(reply));
    WriteOneByOne(client, session, collection, shared, 0, onReply);
  };
  Call("PUT", fmt::format("/v1/storage/{}/{}", session.userId, collection), session.authToken, {{"objects", list}},
       ReadSaved, OnReply<std::monostate>(onAnswer));
}

// The payload is a string in both directions: JSON inside it is the caller's to write and to
// parse.
void GameServerClient::CallFunction(const Session& session, const std::string& id, const std::string& payload,
                                    OnReply<std::string> onReply) const {
  const auto read = [](const Json& answer) { return answer.at("payload").get<std::string>(); };
  Call("POST", "/v1/functions/" + id, session.authToken, {{"payload", payload}}, +read, std::move(onReply));
}

// Needs no session, only the server's key. One setting that is not a string makes the whole answer
// malformed.
void GameServerClient::FetchSettings(const std::string& environment,
                                     OnReply<std::map<std::string, std::string>> onReply) const {
  const auto read = [](const Json& answer) { return answer.at("settings").get<std::map<std::string, std::string>>(); };
  Call("GET", "/v1/settings/" + environment, server_.key, {}, +read, std::move(onReply));
}
