/*
 * Answers requests to sign in, to keep accounts and objects, and to read settings. Admit judges a
 * request by its head and body size; Handle then has Route pick a method by the path, which
 * returns JSON or throws Refused, and Answered turns either into an answer. A write of objects
 * takes two steps: the route only fills in a PendingWrite, and Handle passes it to the store,
 * whose callback words the outcome through Saved. Handle checks the key or token again but not the
 * size of a body, so Admit has to be asked first.
 */
#include "server/api.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <nlohmann/json.hpp>
#include <sstream>

#include "server/bounded_json.h"
#include "server/crypto.h"
#include "server/served_content.h"
#include "server/tokens.h"

using nlohmann::json;

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr size_t kMaxNameBytes = 64, kMaxDisplayNameBytes = 255;
// Every body is a small object of texts and numbers; the parser would otherwise build a value for each bracket.
constexpr JsonLimits kBodyLimits{.depth = 16, .elements = 256};

// Thrown by a route that turns its request down. The reason never quotes the request.
struct Refused {
  int status;
  std::string reason;
};

void RequireMethod(const ApiRequest& request, std::initializer_list<std::string_view> allowed) {
  if (std::ranges::find(allowed, request.method) == allowed.end()) throw Refused{405, "method not allowed here"};
}

// The two limits are told apart first, since a discarded value is no object either: malformed text
// and valid JSON such as [1] both end at the last refusal.
json ParseObject(const std::string& text, const char* what = "the body") {
  JsonFault fault = JsonFault::kNone;
  json parsed = ParseBounded(text, kBodyLimits, fault);
  if (fault == JsonFault::kTooDeep)
    throw Refused{400, fmt::format("{} nests deeper than {} levels", what, kBodyLimits.depth)};
  if (fault == JsonFault::kTooMany)
    throw Refused{400, fmt::format("{} holds more than {} values", what, kBodyLimits.elements)};
  if (!parsed.is_object()) throw Refused{400, fmt::format("{} must be a JSON object", what)};
  return parsed;
}

// The reference points into `body`, which must outlive it. Both bounds are included and count
// bytes, so a letter of two bytes in UTF-8 counts twice.
const std::string& TextMember(const json& body, const char* name, size_t minBytes, size_t maxBytes) {
  const auto member = body.find(name);
  if (member != body.end() && member->is_string()) {
    const auto& text = member->get_ref<const std::string&>();
    if (text.size() >= minBytes && text.size() <= maxBytes) return text;
  }
  throw Refused{400, fmt::format("{} must be a text of {} to {} bytes", name, minBytes, maxBytes)};
}

void RequirePlainName(const std::string& name, const char* what) {
  constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
  if (name.empty() || name.size() > kMaxNameBytes || name.find_first_not_of(kAllowed) != name.npos) {
    throw Refused{400, fmt::format("{} must be 1 to {} letters, digits, - or _", what, kMaxNameBytes)};
  }
}

// An object's value from its part of a body, whose permissions, if given, must be the owner's alone.
const std::string& ObjectValue(const json& object) {
  // Looked up only after `contains`, because indexing a const object by a name it lacks is
  // undefined. A missing permission passes, while 0, 2 or the text "1" is refused.
  for (const char* permission : {"permissionRead", "permissionWrite"}) {
    if (object.contains(permission) && object[permission] != 1) {
      throw Refused{400, fmt::format("{} must be 1: objects are for their owner only", permission)};
    }
  }
  return TextMember(object, "value", 0, Api::kMaxRecordBytes);
}

// The leading slash gives an empty first segment: /v1/storage/u/c/k splits into "", v1, storage,
// u, c and k, six in all, with the user's id at index 3. A slash at the very end adds none, so
// /v1/storage/u/c/ counts as five.
std::vector<std::string> Segments(const std::string& path) {
  std::vector<std::string> segments;
  std::istringstream stream(path);
  for (std::string segment; std::getline(stream, segment, '/');) segments.push_back(segment);
  return segments;
}

enum class Bearer { kKey, kLogin };

struct Rule {
  Bearer bearer;
  size_t bodyBytes;  // The most that the route's body may be.
};

// Each route's rule, by the path alone; nothing for an address that is none of them.
std::optional<Rule> RuleOf(const std::string& path) {
  // The paths and segment counts here have to match those in Route: an address missing here is
  // turned away by Admit before Route sees it. The sizes are in bytes, so 4 << 10 is 4096.
  if (path == "/v1/auth/device") return Rule{Bearer::kKey, 1 << 10};
  if (path == "/v1/auth/refresh") return Rule{Bearer::kKey, 4 << 10};
  if (path == "/v1/account") return Rule{Bearer::kLogin, 4 << 10};
  if (path == "/v1/account/device") return Rule{Bearer::kLogin, 1 << 10};
  const size_t segments = Segments(path).size();
  if (path.starts_with("/v1/storage/") && segments == 6) return Rule{Bearer::kLogin, Api::kMaxBodyBytes};
  if (path.starts_with("/v1/storage/") && segments == 5) return Rule{Bearer::kLogin, Api::kMaxObjectsBodyBytes};
  if (path.starts_with("/v1/functions/") && segments == 4) return Rule{Bearer::kLogin, 16 << 10};
  if (path.starts_with("/v1/settings/") && segments == 4) return Rule{Bearer::kKey, 0};
  return std::nullopt;
}

}  // namespace

ApiAnswer ApiAnswer::Refusal(int status, const std::string& reason) { return {status, json{{"error", reason}}.dump()}; }

// `options_` is initialized first because the store and the quota read it, the parameter having
// been moved from; the order of the members in the class must stay so.
Api::Api(GameServerOptions options)
    : options_(std::move(options)),
      store_(options_.dataFolder, {.databaseBytes = options_.databaseBytes, .accountBytes = options_.accountBytes}),
      signUps_(options_.signUpsPerMinute) {
  if (!options_.clock) options_.clock = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
}

std::optional<ApiAnswer> Api::Admit(const ApiRequest& head, size_t bodyBytes) const {
  const std::optional<Rule> rule = RuleOf(head.path);
  if (!rule) return ApiAnswer::Refusal(404, "no such address");
  if (rule->bearer == Bearer::kKey) {
    if (!Crypto::SameSecret(head.bearer, options_.serverKey)) return ApiAnswer::Refusal(401, "wrong server key");
  } else {
    // Only the signature and the time here: whether its account and device still hold is for the request itself.
    const auto claims = VerifyToken(head.bearer, store_.SigningSecret());
    // A refresh token carries a valid signature too; its purpose keeps it from serving as a login
    // token.
    if (!claims || claims->purpose != "login") return ApiAnswer::Refusal(401, "the token is not valid");
    if (claims->expiresAtSeconds <= options_.clock()) return ApiAnswer::Refusal(401, "the token has expired");
  }
  // Checked last, so a client without the right key or token gets a 401 whatever the size of its
  // body. A body of exactly the limit passes.
  if (bodyBytes > rule->bodyBytes) return ApiAnswer::Refusal(413, "the body is too large");
  return std::nullopt;
}

void Api::ReportFull() {
  constexpr std::int64_t kSecondsBetweenReports = 3600;
  const std::int64_t now = options_.clock();
  std::int64_t last = lastFullReport_;
  // Several threads may find a report due at once; the exchange succeeds for the one that still
  // finds the value it read, and the others leave. With the last report at 10,000 the next is due
  // from 13,600. The field starts far below zero, so the first need not wait.
  if (now - last < kSecondsBetweenReports || !lastFullReport_.compare_exchange_strong(last, now)) return;
  if (options_.onWarning) {
    options_.onWarning(
        fmt::format("the database has reached its limit of {} MB: new accounts and larger records are "
                    "refused until it is raised",
                    options_.databaseBytes >> 20));
  }
}

// What `answer` gives, or the refusal that it threw.
template <class Answer>
ApiAnswer Answered(const std::function<void(const std::string&)>& onWarning, Answer answer) {
  try {
    return {200, answer().dump()};
  } catch (const Refused& refused) {
    // Refused is no std::exception, so it needs a handler of its own.
    return ApiAnswer::Refusal(refused.status, refused.reason);
  } catch (const std::exception& error) {
    if (onWarning) onWarning(error.what());
    return ApiAnswer::Refusal(500, "the server failed; its log says why");
  }
}

ApiAnswer Api::Handle(const ApiRequest& request) {
  // Shared, because a std::function must be copyable and a promise is not.
  auto done = std::make_shared<std::promise<ApiAnswer>>();
  std::future<ApiAnswer> answer = done->get_future();
  Handle(request, [done](ApiAnswer answered) { done->set_value(std::move(answered)); });
  return answer.get();
}

void Api::Handle(const ApiRequest& request, Reply reply) {
  std::optional<PendingWrite> write;
  ApiAnswer answer = Answered(options_.onWarning, [&] { return Route(request, write); });
  // A refusal leaves `write` empty, since the routes fill it in as their last step. When it is
  // filled in, the answer so far is an empty placeholder and is dropped.
  if (!write) return reply(std::move(answer));
  // The callback keeps `this`, so the Api has to live until the write is answered.
  store_.WriteObjects(std::move(write->userId), std::move(write->collection), std::move(write->objects),
                      [this, reply = std::move(reply)](Store::Write outcome, std::exception_ptr failed) {
                        reply(Answered(options_.onWarning, [&] {
                          // Thrown again inside Answered, so that a failed write becomes a 500 and
                          // a warning like other faults.
                          if (failed) std::rethrow_exception(failed);
                          return Saved(outcome);
                        }));
                      });
}

void Api::FinishWrites() { store_.FinishWrites(); }

json Api::Route(const ApiRequest& request, std::optional<PendingWrite>& write) {
  if (request.path == "/v1/auth/device") return SignInDevice(request);
  if (request.path == "/v1/auth/refresh") return Refresh(request);
  if (request.path == "/v1/account") return ServeAccount(request);
  if (request.path == "/v1/account/device") return ReplaceDevice(request);

  const std::vector<std::string> at = Segments(request.path);
  if (request.path.starts_with("/v1/storage/") && at.size() == 6) {
    return ServeObject(request, {at[3], at[4], at[5]}, write);
  }
  if (request.path.starts_with("/v1/storage/") && at.size() == 5) {
    WriteObjects(request, at[3], at[4], write);
    return {};
  }
  if (request.path.starts_with("/v1/functions/") && at.size() == 4) return CallFunction(request, at[3]);
  if (request.path.starts_with("/v1/settings/") && at.size() == 4) {
    RequireMethod(request, {"GET"});
    RequireServerKey(request);
    return {{"settings", RemoteSettingTexts(options_.contentFolder, at[3])}};
  }
  throw Refused{404, "no such address"};
}

void Api::RequireServerKey(const ApiRequest& request) const {
  if (!Crypto::SameSecret(request.bearer, options_.serverKey)) throw Refused{401, "wrong server key"};
}

// Judges the token itself first and asks the database after, so a forged or expired one costs no
// lookup of an account. `purpose` must match, so login and refresh tokens cannot stand in for each
// other. `openedBeforeReplacement` is only ever set to true, so the caller has to start it as
// false.
Store::Account Api::AccountOfToken(const std::string& token, const std::string& purpose, std::string* tokenId,
                                   bool* openedBeforeReplacement) {
  const auto claims = VerifyToken(token, store_.SigningSecret());
  if (!claims || claims->purpose != purpose) throw Refused{401, "the token is not valid"};
  if (claims->expiresAtSeconds <= options_.clock()) throw Refused{401, "the token has expired"};
  auto account = store_.FindAccount(claims->userId);
  if (!account) throw Refused{401, "the token's account no longer exists"};
  // A token has the mark that its account bore when it was signed, so a later change of the mark
  // ends the tokens from before it.
  if (claims->deviceMark != account->deviceMark) {
    if (!openedBeforeReplacement) throw Refused{401, "the token was opened with a replaced device id"};
    *openedBeforeReplacement = true;
  }
  if (tokenId) *tokenId = claims->id;
  return *account;
}

json Api::NewSession(const Store::Account& account, bool created) {
  const std::int64_t now = options_.clock(), refreshExpiry = now + options_.refreshLifetime.count();
  const auto sign = [&](const char* purpose, std::int64_t expiresAt, std::string id = "") {
    return SignToken({.purpose = purpose,
                      .userId = account.userId,
                      .username = account.username,
                      .expiresAtSeconds = expiresAt,
                      .deviceMark = account.deviceMark,
                      .id = std::move(id)},
                     store_.SigningSecret());
  };
  // Only the refresh token gets an id, which comes from the store and which Refresh later spends;
  // the login token's stays empty. With a lifetime of 3600 and the clock at 1000, the login token
  // expires at 4600.
  return {{"token", sign("login", now + options_.tokenLifetime.count())},
          {"refreshToken", sign("refresh", refreshExpiry, store_.NewRefreshToken(account.userId, refreshExpiry, now))},
          {"expiresInSeconds", options_.tokenLifetime.count()},
          {"created", created}};
}

json Api::SignInDevice(const ApiRequest& request) {
  RequireMethod(request, {"POST"});
  RequireServerKey(request);
  // The parsed body is a temporary that lives to the end of this statement, which keeps the
  // reference from TextMember valid during the call. The quota goes along as a function for the
  // store to call.
  const Store::SignIn signIn = store_.SignInDevice(TextMember(ParseObject(request.body), "deviceId", 10, 128), [&] {
    return signUps_.Take(SignUpQuota::Holder(request.peer), options_.clock());
  });
  if (signIn.retired) throw Refused{403, "the device id was replaced"};
  if (signIn.full) ReportFull();
  if (signIn.full) throw Refused{507, "the server has no room for new accounts"};
  if (signIn.refused) throw Refused{429, "too many new accounts from this address: try again in a minute"};
  return NewSession(signIn.account, signIn.created);
}

json Api::Refresh(const ApiRequest& request) {
  RequireMethod(request, {"POST"});
  RequireServerKey(request);
  std::string tokenId;
  const Store::Account account =
      AccountOfToken(TextMember(ParseObject(request.body), "refreshToken", 1, 2048), "refresh", &tokenId);
  // Spent on use, so that a copied refresh token is good for one session at most.
  if (tokenId.empty() || !store_.SpendRefreshToken(tokenId, account.userId)) {
    throw Refused{401, "the refresh token has been used already"};
  }
  return NewSession(account, false);
}

json Api::ReplaceDevice(const ApiRequest& request) {
  RequireMethod(request, {"PUT"});
  // Asking for the flag makes AccountOfToken report an outdated mark instead of refusing it, which
  // the repeated request below depends on.
  bool openedBeforeReplacement = false;
  const Store::Account account = AccountOfToken(request.bearer, "login", nullptr, &openedBeforeReplacement);
  const std::string deviceId = TextMember(ParseObject(request.body), "deviceId", 10, 128);
  // The replacement ended this session, so it can only hear again that it was made, as when its answer was lost. Asking
  // for another is a move that came second, as when two were sent at once; which of them finds the first committed
  // is chance, so both hear the same.
  if (openedBeforeReplacement) {
    if (!store_.SignsInWith(account.userId, deviceId)) throw Refused{409, "another move of the account came first"};
  } else if (!store_.ReplaceDevice(account.userId, account.deviceMark, deviceId)) {
    throw Refused{409, "that device id cannot be taken, or another move of the account came first"};
  }
  return {{"replaced", true}};
}

// GET and PUT share the last line, so a PUT answers with the names it has just stored. A member
// left out of the body keeps its value: {"displayName":""} clears that name and leaves the
// username alone.
json Api::ServeAccount(const ApiRequest& request) {
  RequireMethod(request, {"GET", "PUT"});
  Store::Account account = AccountOfToken(request.bearer, "login");
  if (request.method == "PUT") {
    const json body = ParseObject(request.body);
    if (body.contains("username")) {
      account.username = TextMember(body, "username", 1, kMaxNameBytes);
      RequirePlainName(account.username, "username");
    }
    if (body.contains("displayName")) account.displayName = TextMember(body, "displayName", 0, kMaxDisplayNameBytes);
    if (!store_.UpdateAccount(account)) throw Refused{409, "the username is taken"};
  }
  return {{"userId", account.userId}, {"username", account.username}, {"displayName", account.displayName}};
}

json Api::ServeObject(const ApiRequest& request, const Store::ObjectId& id, std::optional<PendingWrite>& write) {
  RequireMethod(request, {"GET", "PUT"});
  if (AccountOfToken(request.bearer, "login").userId != id.userId) throw Refused{403, "the object is not yours"};
  RequirePlainName(id.collection, "the collection");
  RequirePlainName(id.key, "the key");

  // "No such object" is a successful answer, so that no error on the way can ever be taken for it.
  if (request.method == "GET") {
    const auto value = store_.ReadObject(id);
    // A missing object gives null and a stored empty text gives "", so a client can tell the two
    // apart.
    return {{"value", value ? json(*value) : json()}};
  }
  const json body = ParseObject(request.body);
  write = PendingWrite{id.userId, id.collection, {{id.key, ObjectValue(body)}}};
  return {};
}

// Checks the whole list before it fills in `write`, so one bad object refuses them all and nothing
// reaches the store.
void Api::WriteObjects(const ApiRequest& request, const std::string& userId, const std::string& collection,
                       std::optional<PendingWrite>& write) {
  RequireMethod(request, {"PUT"});
  if (AccountOfToken(request.bearer, "login").userId != userId) throw Refused{403, "the objects are not yours"};
  RequirePlainName(collection, "the collection");
  const json body = ParseObject(request.body);
  const auto list = body.find("objects");
  // The cap comes before the loop, so comparing each key with the earlier ones stays cheap: 28
  // comparisons at most for eight objects.
  if (list == body.end() || !list->is_array() || list->empty() || list->size() > kMaxObjectsPerWrite) {
    throw Refused{400, fmt::format("objects must be a list of 1 to {} objects", kMaxObjectsPerWrite)};
  }
  std::vector<Store::KeyedValue> objects;
  for (const json& object : *list) {
    if (!object.is_object()) throw Refused{400, "each of the objects must be a JSON object"};
    const std::string& key = TextMember(object, "key", 1, kMaxNameBytes);
    RequirePlainName(key, "each key");
    if (std::ranges::any_of(objects, [&](const Store::KeyedValue& earlier) { return earlier.key == key; })) {
      throw Refused{400, "each key may come once"};
    }
    objects.push_back({key, ObjectValue(object)});
  }
  write = PendingWrite{userId, collection, std::move(objects)};
}

json Api::Saved(Store::Write outcome) {
  switch (outcome) {
    case Store::Write::kAccountFull:
      throw Refused{409, "the account has no room for this object"};
    case Store::Write::kDatabaseFull:
      ReportFull();
      throw Refused{507, "the server has no room for this object"};
    case Store::Write::kSaved:
      return {{"saved", true}};
  }
  throw std::logic_error("no such outcome of a write");
}

json Api::CallFunction(const ApiRequest& request, const std::string& name) {
  RequireMethod(request, {"POST"});
  AccountOfToken(request.bearer, "login");
  if (name != "getootd_js") throw Refused{404, "no such function"};

  // The payload is JSON written as text inside the JSON body, hence the two parses, each held to
  // the same limits.
  json payload = ParseObject(TextMember(ParseObject(request.body), "payload", 0, 4096), "the payload");
  // Indexing adds a null member when `version` is missing, so that case is refused here as well.
  if (!payload["version"].is_number_integer()) throw Refused{400, "version must be a whole number"};
  // The division gives whole days: a clock at 172,799 gives day 1 and at 172,800 day 2, so with
  // the default clock the day changes at midnight UTC.
  return {
      {"payload", OutfitOfTheDayText(options_.contentFolder, options_.clock() / kSecondsPerDay, payload["version"])}};
}
