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
