// What the source files of SocialCenter share.
#pragma once

#include <algorithm>
#include <memory>

#include "services/services_node.h"
#include "services/social_center.h"

namespace SocialCenter {

inline GameServerClient Client() { return GameServerClient(CurrentSettings().server); }

// 1, 2, 4... seconds, up to 30.
inline float RetryPauseSeconds(int failuresInARow) {
  return failuresInARow <= 0 ? 0 : std::min(1 << std::min(failuresInARow - 1, 5), 30);
}

// Set in a folder whose device id was made at random, so that a lost id is never replaced by the derivable one.
inline constexpr char kRandomDeviceIdKey[] = "sessionDeviceIdRandom";
void MarkDeviceIdSecret();
// Signed in with an id that others could work out (one that earlier versions derived from the machine), the account is
// moved to a random secret one, which is kept before the server is asked.
void RenewDeviceIdIfKnowable();
// After the server refused the current id as replaced: signs in next with the id it was replaced by, if this device
// kept one, or else with a fresh one. False when that was done already in this run.
bool TakeNextDeviceId();

// Each runs the action at once when there is nothing to wait for.
void AfterInitialize(Action action);
// Signed out, it logs that in the caller's name and starts Initialize.
void OnceLoggedIn(const char* caller, Action action);

// Makes a call with the current login. A token that the server turns down counts as expired: the game signs in anew
// and the call is made once more.
template <class T>
void CallWithSession(std::function<void(const Session&, GameServerClient::OnReply<T>)> call,
                     GameServerClient::OnReply<T> onReply, bool mayRepeat = true) {
  if (!IsLoggedIn()) return onReply({.error = "not logged in"});
  call(*session, [=, usedToken = session->authToken](ServerReply<T> reply) {
    if (!reply.unauthorized) return onReply(std::move(reply));
    if (session->authToken == usedToken) session->expiresAtMillis = 0;
    if (!mayRepeat) return onReply(std::move(reply));
    if (!IsLoggedIn()) ServicesNode()->Start(Initialize());
    AfterInitialize([=] { CallWithSession<T>(call, onReply, false); });
  });
}

}  // namespace SocialCenter
