// The game's client of the game server: the login, the account's display name, the storage objects and the server
// functions. The only kind of account is a device's, made at its first sign-in. Everything runs on the main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/action.h"
#include "engine/core/json_fwd.h"
#include "engine/scene/task.h"
#include "platform/game_server_client.h"
#include "services/save_type.h"

namespace SocialCenter {

// What the game's screens and controllers do for it; each may be left empty.
struct Hooks {
  Action showLoginOverlay, hideLoginOverlay;
  Action hideConsentCanvas;
  Action makeFadeOpaque;             // at once
  Action startTutorial;              // at stage 0
  std::function<bool()> initPassed;  // neither the reload nor the tutorial starts before this holds
  std::function<void(Action onComplete)> reloadFromCloud;
};
inline Hooks hooks;

inline std::optional<Session> session;
// The account as last read.
inline std::optional<Account> accountUser;
// Set while Initialize runs.
inline bool initLock = false;

// Restores, refreshes or replaces the stored login. Without one it ends signed out, and a guest sign-in follows the
// start-up's cloud load. A second run during the first ends at once.
Task Initialize();

// Signs in with the device id, and goes on trying after a failure. One that is not silent then reloads the cloud
// records. It does nothing while signed in or while another sign-in is under way. One that is not silent is the
// player's: while the game's own server cannot start, as on a full disk, it raises onSignInImpossible instead.
void Authenticate_Guest(bool silent);
inline Event<> onSignInImpossible;
// Raised once a run, for the player: her account is out of reach, since its id is in a keyring that does not answer,
// and the game plays on with the records on the device; or a folder played before found its id nowhere and goes on
// under a new account.
inline Event<> onAccountOutOfReach, onNewAccountForPlayedFolder;

bool IsLoggedIn();
// Empty without a session.
std::string UserID();
std::string UserName();

// Reads the account and gives it a display name if it has none. The action runs once it has a name of its own.
void LoadAccountAsync(Action action = nullptr);
// Waits for a login, updates the account and reads it again.
void SaveAccountAsync(const std::string& displayName, std::optional<std::string> username = std::nullopt,
                      Action onComplete = nullptr);

// Gets the object's text, which is empty when there is no such object, or nothing when the read failed.
using CloudObjectLoadString = std::function<void(std::optional<std::string>)>;

// False, and no callback, while signed out.
bool LoadObject(SaveType type, CloudObjectLoadString onLoadCompleted);
// Each record's text by its type, written all or none. `onDone` runs exactly once. Signed out, it tries to sign in
// first.
void SaveObjects(const std::vector<std::pair<SaveType, std::string>>& texts,
                 std::function<void(bool acknowledged)> onDone);

// The callback runs only for a successful call with an answer. `read` turns the answer into the action to run, and
// throws for one that it cannot use.
void CallServerFunction(const std::string& rpcId, const std::string& payloadJson,
                        std::function<Action(const Json&)> read);

// Waits for a login, calls a server function and reads its answer as a T. A failed call never calls back.
template <class T>
void RemoteProcedureCall(const std::string& rpcId, const std::string& payloadJson,
                         std::function<void(const T&)> onComplete) {
  CallServerFunction(rpcId, payloadJson, [onComplete](const Json& answer) -> Action {
    T record;
    ReadJson(answer, record);
    if (!onComplete) return nullptr;
    return [onComplete, record] { onComplete(record); };
  });
}

// The payload of "getootd_js": {"version":123} for version 1.2.3.
std::string VersionPayload();

}  // namespace SocialCenter
