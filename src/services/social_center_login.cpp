/*
 * Keeps the player signed in to the game server. Initialize restores or refreshes the saved
 * session; where that is not enough, SignIn asks for a new one with the device id. Results end in
 * OnInitLoggedStatus, which either schedules another sign-in or goes on to the account, the
 * consent and the tutorial. The flags signingIn, awaitingSignInReply and initLock keep these tasks
 * from overlapping, and the other calls to the server wait on initLock or on the login itself.
 */
#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "platform/credentials.h"
#include "platform/device_identifier.h"
#include "platform/own_server.h"
#include "platform/preferences.h"
#include "platform/social_network.h"
#include "player/player_manager.h"
#include "player/player_preferences.h"
#include "rules/tutorial_progress.h"
#include "services/cloud_saves.h"
#include "services/social_center_internal.h"
#include "util/time_utils.h"

namespace SocialCenter {
namespace {

constexpr float kTutorialDelaySeconds = 0.3f;

// A sign-in lasts from its request to the end of the reload that may follow it.
bool signingIn = false, awaitingSignInReply = false;
// Failures in a row, counting attempts that had no device id to use. It sets the pause before the
// next try.
int failedSignIns = 0;
TaskHandle nextSignIn, tutorialStart;

bool CloudLoading() { return PlayerManager::CLOUD_LOADING; }
// An unset hook counts as nothing to wait for.
bool InitPending() { return hooks.initPassed && !hooks.initPassed(); }

void SetConsent(int given) { PlayerManager::Data.gdprConsent = PlayerManager::Data.gdprConsentAnswered = given; }

// The tokens are copied to the player's data, from which RestoreSavedLogin rebuilds the session
// when there is no live one.
void Adopt(const Session& fresh) {
  session = fresh;
  PlayerManager::Data.sessionSaved = fresh.authToken;
  PlayerManager::Data.sessionSavedRefreshToken = fresh.refreshToken;
}

bool PlayedBefore() {
  return Preferences::GetInt(kRandomDeviceIdKey) || !PlayerManager::Data.sessionSaved.empty() ||
         PlayerManager::Data.tutorialFinished;
}

// A folder played before the id was a secret signed in with the derived id, and keeps the account it has under it.
bool SignedInWithDerivedId() { return !Preferences::GetInt(kRandomDeviceIdKey) && PlayedBefore(); }

// The folder's id may be in a keyring that has not answered: a new one would open a second account.
bool IdOutOfReach() {
  // The second test holds only for a folder with signs of earlier play; a new folder has no old id
  // to lose.
  return Credentials::Unreachable(kDeviceIdName) || (Credentials::KeyringSilentOnUnknownFolder() && PlayedBefore());
}

// Nothing while the id is out of reach.
std::optional<std::string> DeviceId() {
  std::string& stored = PlayerManager::Data.sessionDeviceId;
  // The order matters: a stored id wins, then an unreachable one stops the sign-in, then the
  // derived id is taken for an old folder, and only then is a fresh one made.
  if (!stored.empty()) {
    Log::Debug("SocialCenter : Authenticate_Guest : Found saved device ID.");
    return stored;
  }
  if (IdOutOfReach()) {
    static bool said = false;
    // The retries come through here again and again, but exchange lets the warning and the event
    // out just once.
    if (!std::exchange(said, true)) {
      Log::Warning(
          "This folder's device id is in the keyring, which does not answer: the game goes on with the "
          "records on this device, and signs in to its account at a later start");
      onAccountOutOfReach.Invoke();
    }
    return std::nullopt;
  }
  if (SignedInWithDerivedId()) stored = DeviceIdentifier::Derived();
  if (stored.empty() || stored == DeviceIdentifier::kUnavailable) {
    // Must be asked before MarkDeviceIdSecret, whose mark would itself make PlayedBefore true.
    if (PlayedBefore()) {
      Log::Warning(
          "This folder's device id was found in none of the places where it is kept, so its account cannot "
          "be reached: it goes on under a new account, to which it sends the records on this device");
      onNewAccountForPlayedFolder.Invoke();
    }
    stored = DeviceIdentifier::NewGuid();
    MarkDeviceIdSecret();
  } else {
    Log::Info("This folder was played before its device id was kept secret, so it goes on with the id it had");
  }
  Log::Debug("SocialCenter : Authenticate_Guest : device id empty - retrieving new");
  PlayerManager::SaveInternal(false);
  return stored;
}

void SignIn(bool silent);

Task SignInAfterPause() {
  // No pause without failures, 4 seconds after three, and 30 from the sixth on.
  co_await WaitForSeconds(RetryPauseSeconds(failedSignIns));
  // Calls SignIn and not Authenticate_Guest, so a retry does not raise onSignInImpossible.
  SignIn(false);
}

// The second-stage initialisation stops the tutorial, so the start waits for it.
Task StartTutorialBehindFade() {
  Run(hooks.makeFadeOpaque);
  co_await WaitForSeconds(kTutorialDelaySeconds);
  while (InitPending()) co_await NextFrame();
  Run(hooks.hideConsentCanvas);
  Run(hooks.startTutorial);
}

// Handles the outcome of both a restored session and a sign-in, once the cloud load is over. It
// can run more than once, so the retry and the tutorial start are each guarded against a second
// copy.
Task OnInitLoggedStatus(bool signedIn) {
  while (CloudLoading()) co_await NextFrame();
  if (!signingIn) Run(hooks.hideLoginOverlay);
  Log::Debug("Init login callback : {}", signedIn);
  if (!signedIn) {
    if (!nextSignIn.Running()) nextSignIn = ServicesNode()->Start(SignInAfterPause());
    co_return;
  }

  LoadAccountAsync();
  RenewDeviceIdIfKnowable();
  SetConsent(1);
  if (PlayerManager::Data.tutorialFinished || TutorialProgress::Shared().Started()) {
    Run(hooks.hideConsentCanvas);
  } else if (!signingIn && !tutorialStart.Running()) {
    // With a sign-in still in hand the tutorial is left alone: EndSignIn reports again after the
    // reload, and that report can start it.
    tutorialStart = ServicesNode()->Start(StartTutorialBehindFade());
  }
}

void Report(bool signedIn) { ServicesNode()->Start(OnInitLoggedStatus(signedIn)); }

void EndSignIn(bool signedIn) {
  // Cleared before the report, since OnInitLoggedStatus reads it to decide on the overlay and the
  // tutorial.
  signingIn = false;
  Report(signedIn);
}

Task OnManualLoginStatus(bool signedIn) {
  Log::Debug("Manual login callback : {}", signedIn);
  if (!signedIn || !hooks.reloadFromCloud) co_return EndSignIn(signedIn);
  while (CloudLoading() || InitPending()) co_await NextFrame();
  // The flag signingIn stays set during the reload, until its completion calls EndSignIn.
  hooks.reloadFromCloud(std::bind(EndSignIn, true));
}

void OnSignInReply(bool silent, const ServerReply<Session>& reply) {
  // Initialize waits for this flag alone and not for the reload, so initLock is released while
  // signingIn may still be set. Saves wait for that lock in AfterInitialize.
  awaitingSignInReply = false;
  const bool signedIn = reply.value.has_value();
  failedSignIns = signedIn ? 0 : failedSignIns + 1;
  if (signedIn) {
    Adopt(*reply.value);
    Log::Debug("SocialCenter : Authenticate_Guest : Auth OK {}", session->userId);
    Log::Debug("SocialCenter : Authenticate_Guest : Account created: {}", session->created);
  } else {
    Log::Warning("SocialCenter : Authenticate_Guest : Guest Login Task Fault {}", reply.error);
    // The account moved to the secret id, and only its answer was lost on the way.
    if (reply.forbidden && TakeNextDeviceId()) {
      // Without this SignIn would return at once. It sets awaitingSignInReply again within the
      // same call when it sends a request, so a waiting Initialize keeps waiting. TakeNextDeviceId
      // agrees once in a run, which bounds the repetition.
      signingIn = false;
      return SignIn(silent);
    }
  }
  if (silent) return EndSignIn(signedIn);
  ServicesNode()->Start(OnManualLoginStatus(signedIn));
}

// A failure leaves the session as it was.
Task Refresh() {
  if (session->refreshToken.empty()) co_return Log::Debug("SocialCenter : Initialize : SessionRefreshAsync FAILED");

  // Shared with the callback, so an answer that arrives after this task was stopped still has a
  // place to go.
  const auto reply = std::make_shared<std::optional<ServerReply<Session>>>();
  Client().RefreshSession(*session, [reply](ServerReply<Session> arrived) { *reply = std::move(arrived); });
  while (!*reply) co_await NextFrame();
  if ((*reply)->value) {
    Adopt(*(*reply)->value);
  } else {
    Log::Info("SocialCenter : Initialize : SessionRefreshAsync ERROR: {}", (*reply)->error);
  }
  Log::Debug("SocialCenter : Initialize : Saved Session Refreshed? {} Should Silent login Only?{}", session.has_value(),
             !(*reply)->value);
}

Task RestoreSavedLogin() {
  Log::Debug("SocialCenter : Initialize : Saved Session Auth Token NOT Null");
  // The live session knows more than its token says: the server may have turned it down.
  if (!session)
    session = Session::Restore(PlayerManager::Data.sessionSaved, PlayerManager::Data.sessionSavedRefreshToken);
  // Refreshed a day ahead: a token with 20 hours left is renewed now, and if that fails it still
  // counts as logged in until it expires.
  if (!session || session->ExpiresWithin(TimeUtils::kMillisPerDay)) {
    Log::Debug("SocialCenter : Initialize : Restored Session NULL or EXPIRED");
    if (session) co_await Refresh();
  }
  Log::Debug("SocialCenter : Initialize : Saved Session expired? {}", !IsLoggedIn());
}

// Releases the lock however Initialize ends, also when its task is destroyed while suspended.
struct InitLockHolder {
  InitLockHolder() { initLock = true; }
  ~InitLockHolder() { initLock = false; }
};

}  // namespace

Task Initialize() {
  if (initLock) co_return;
  const InitLockHolder lock;
  Log::Debug("SocialCenter : Initialize : {}", Time::Now());
  while (!SocialNetwork::Get().IsInitialized()) co_await NextFrame();

  const bool hasSavedLogin = !PlayerManager::Data.sessionSaved.empty();
  // A sign-in that is under way or waiting its turn will report by itself.
  const bool signInInHand = signingIn || nextSignIn.Running();
  if (hasSavedLogin && !signInInHand) co_await RestoreSavedLogin();

  if (IsLoggedIn()) {
    Report(true);
  } else if (hasSavedLogin) {
    Log::Debug("SocialCenter : Initialize : Saved Session is NULL & Expired Only");
    // Silent, so no cloud reload follows. The reply reports the outcome, hence no Report here.
    if (!signInInHand) Authenticate_Guest(true);
    while (awaitingSignInReply) co_await NextFrame();
  } else if (!signInInHand) {
    Log::Debug("SocialCenter : Initialize : NO SESSION SAVED OR EXPIRED > MANUAL LOGIN");
    co_await NextFrame();
    // This is how a first run signs in: the report of no login starts SignInAfterPause, which does
    // not pause while nothing has failed.
    Report(false);
    SetConsent(0);
  }
  Log::Debug("SocialCenter : Initialize-END : {}", Time::Now());
}

namespace {

void SignIn(bool silent) {
  if (signingIn || IsLoggedIn()) return;
  const std::optional<std::string> deviceId = DeviceId();
  if (!deviceId) {
    ++failedSignIns;  // Asked again later, and less and less often.
    // Not EndSignIn, because signingIn has not been set yet.
    return Report(false);
  }
  signingIn = awaitingSignInReply = true;
  // A retry still waiting is dropped, since this attempt reports for itself.
  nextSignIn.Stop();
  Log::Debug("SocialCenter : Authenticate_Guest : Start");
  Run(hooks.showLoginOverlay);
  Client().AuthenticateDevice(*deviceId, std::bind_front(OnSignInReply, silent));
}

}  // namespace

void Authenticate_Guest(bool silent) {
  if (IsLoggedIn()) return;
  // Before the test for a sign-in under way, since the retries go on in vain meanwhile.
  if (!silent && !OwnServer::StartIfMissing()) return onSignInImpossible.Invoke();
  SignIn(silent);
}

// CallWithSession sets the expiry to zero when the server turns a token down, which makes this
// false while the session object stays. UserID and UserName therefore still answer after an
// expiry.
bool IsLoggedIn() { return session && !session->HasExpired(); }
std::string UserID() { return session ? session->userId : ""; }
std::string UserName() { return session ? session->username : ""; }

namespace {

// The condition is tested before the first wait, so the action can run without losing a frame. It
// is a plain function pointer, so the lambdas given to it cannot capture anything.
Task RunWhenOver(bool (*waiting)(), Action action) {
  while (waiting()) co_await NextFrame();
  action();
}

}  // namespace

void AfterInitialize(Action action) {
  ServicesNode()->Start(RunWhenOver([] { return initLock; }, std::move(action)));
}

void OnceLoggedIn(const char* caller, Action action) {
  if (!IsLoggedIn()) {
    Log::Debug("{} : ERROR: NOT LOGGED IN!", caller);
    // Harmless when repeated: a second Initialize returns as soon as it sees initLock.
    ServicesNode()->Start(Initialize());
  }
  // Waits for the login itself, so the action may run while Initialize is still finishing.
  ServicesNode()->Start(RunWhenOver([] { return !IsLoggedIn(); }, std::move(action)));
}

}  // namespace SocialCenter
