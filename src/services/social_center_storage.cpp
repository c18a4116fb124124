/*
 * Reads and writes the storage objects and calls the server functions, all through
 * CallWithSession, which repeats a call once after a refused token. The three differ when signed
 * out: LoadObject gives up at once, SaveObjects waits for one run of Initialize and then reports
 * failure if need be, and CallServerFunction waits until there is a login.
 */
#include "engine/core/json.h"
#include "engine/core/json_parsing.h"
#include "engine/core/log.h"
#include "platform/app_version.h"
#include "services/social_center_internal.h"

namespace SocialCenter {
namespace {

constexpr const char* kCollection = "saves";

// Only the reading is inside the try. If it throws, the action stays empty and nothing is handed
// on; an exception from the action itself is not taken for an unreadable answer.
void HandOver(const std::string& payload, const std::function<Action(const Json&)>& read) {
  Log::Debug("RemoteProcedureCall : res.Result.Payload{}", payload);
  Action complete;
  try {
    complete = read(ParseJson(payload));
  } catch (const std::exception& error) {
    Log::Warning("RemoteProcedureCall : Error: {}", error.what());
  }
  Run(complete);
}

}  // namespace

bool LoadObject(SaveType type, CloudObjectLoadString onLoadCompleted) {
  Log::Debug("SocialCenter : LoadObject : Load Type: {}", EnumName(type));
  const std::string key = GetSaveKeyFromType(type);
  if (!IsLoggedIn()) {
    Log::Debug("SocialCenter : LoadObject : ERROR: NOT LOGGED IN!");
    return false;
  }
  CallWithSession<std::string>(
      [key](const Session& login, auto onReply) { Client().ReadObject(login, kCollection, key, onReply); },
      [key, onLoadCompleted](ServerReply<std::string> reply) {
        if (!reply.value) Log::Warning("SocialCenter : LoadObject : {} was not read: {}", key, reply.error);
        // A failed read arrives here as an empty optional, unlike the signed-out case above, which
        // returns false without calling back.
        onLoadCompleted(std::move(reply.value));
      });
  return true;
}

void SaveObjects(const std::vector<std::pair<SaveType, std::string>>& texts, std::function<void(bool)> onDone) {
  std::vector<StorageObject> objects;
  std::string keys;
  for (const auto& [type, text] : texts) {
    objects.push_back({GetSaveKeyFromType(type), text});
    // For Inventory3 and OutfitSave this builds "inventory, avatar", used in the log alone.
    keys += (keys.empty() ? "" : ", ") + objects.back().key;
  }
  Log::Debug("SocialCenter : SaveObjects : {}", keys);
  if (!IsLoggedIn()) {
    Log::Debug("SocialCenter : SaveObjects : ERROR: NOT LOGGED IN!");
    // No return here: the write below still goes ahead after this attempt.
    ServicesNode()->Start(Initialize());
  }
  const auto write = [objects = std::move(objects)](const Session& login, auto onReply) {
    Client().WriteObjects(login, kCollection, objects, onReply);
  };
  const auto report = [keys, onDone](const ServerReply<std::monostate>& reply) {
    if (reply.value) {
      Log::Debug("SocialCenter : SaveObjects : {} written", keys);
    } else {
      Log::Warning("SocialCenter : SaveObjects : {} not written: {}", keys, reply.error);
    }
    onDone(reply.value.has_value());
  };
  // OnceLoggedIn would not do, as it waits for as long as there is no login. This waits just for
  // initLock; if the game is still signed out then, CallWithSession answers "not logged in" and
  // onDone gets false.
  AfterInitialize([=] { CallWithSession<std::monostate>(write, report); });
}

void CallServerFunction(const std::string& rpcId, const std::string& payloadJson,
                        std::function<Action(const Json&)> read) {
  const auto call = [rpcId, payloadJson](const Session& login, auto onReply) {
    Log::Debug("RemoteProcedureCall - START | {} | Payload: {}", rpcId, payloadJson);
    Client().CallFunction(login, rpcId, payloadJson, onReply);
  };
  const auto finish = [read](const ServerReply<std::string>& reply) {
    if (!reply.value) return Log::Warning("RemoteProcedureCall : Error: {}", reply.error);
    // An empty answer counts as success, but there is nothing to read, so the caller's action does
    // not run.
    if (!reply.value->empty()) HandOver(*reply.value, read);
    Log::Debug("RemoteProcedureCall - END");
  };
  OnceLoggedIn("RemoteProcedureCall", [=] { CallWithSession<std::string>(call, finish); });
}

std::string VersionPayload() {
  std::string digits = AppVersion();
  std::erase(digits, '.');
  // As a number, since JSON allows no leading zero.
  return fmt::format(R"({{"version":{}}})", std::stoll(digits));
}

}  // namespace SocialCenter
