// Moving an account from a device id that others could work out to a secret one.
#include <utility>

#include "engine/core/log.h"
#include "platform/credentials.h"
#include "platform/device_identifier.h"
#include "platform/preferences.h"
#include "player/player_manager.h"
#include "player/player_preferences.h"
#include "services/social_center_internal.h"

namespace SocialCenter {
namespace {

bool renewing = false;

void Keep() { PlayerManager::SaveInternal(false); }

void Adopt(const std::string& next) {
  PlayerManager::Data.sessionDeviceId = next;
  PlayerManager::Data.sessionDeviceIdNext.clear();
  MarkDeviceIdSecret();
  Keep();
}

// Another move of the same account was answered first: the new id may be this device's own, asked twice across a
// restart, or one that another copy of the folder chose. Signing in with it tells which, and opens no new account,
// since the server has that id already.
void AskWhoTookIt(const std::string& next) {
  Client().AuthenticateDevice(next, [next, userId = UserID()](ServerReply<Session> reply) {
    std::string& kept = PlayerManager::Data.sessionDeviceIdNext;
    if (kept != next) return;
    if (reply.value && reply.value->userId == userId && !reply.value->created) {
      Log::Info("The account had moved to this device's secret id already");
      return Adopt(next);
    }
    if (!reply.value && !reply.forbidden) return;  // Unheard: asked again at the next start.
    Log::Warning("Another copy of this folder moved the account first; this one keeps its id until the next start");
    kept.clear();
    Keep();
  });
}

void OnRenewed(const std::string& next, const ServerReply<std::monostate>& reply) {
  renewing = false;
  std::string& kept = PlayerManager::Data.sessionDeviceIdNext;
  if (kept != next) return;
  if (!reply.value) {
    Log::Info("The account could not move to a secret device id yet: {}", reply.error);
    if (reply.error.find(" 409") != std::string::npos) return AskWhoTookIt(next);
    // Refused outright, the new id is no good: a fresh one is tried at the next sign-in.
    if (reply.forbidden) kept.clear();
    return Keep();
  }
  Adopt(next);
  Log::Info("The account now signs in with a secret device id that nobody else can work out");
}

}  // namespace

void MarkDeviceIdSecret() { Preferences::SetInt(kRandomDeviceIdKey, 1); }

void RenewDeviceIdIfKnowable() {
  if (renewing || !IsLoggedIn() || Preferences::GetInt(kRandomDeviceIdKey)) return;
  const std::string& current = PlayerManager::Data.sessionDeviceId;
  if (current.empty()) return;
  // Any other id was made at random, by this version or an earlier one on a machine without an id of its own.
  if (current != DeviceIdentifier::Derived()) return MarkDeviceIdSecret();
  std::string& next = PlayerManager::Data.sessionDeviceIdNext;
  if (next.empty()) next = DeviceIdentifier::NewGuid();
  renewing = true;
  // The new id is on the disk before the server hears of it, or a kill in between would leave the folder without
  // either id. Where it cannot be kept, as on a full disk, the account stays where it is.
  Credentials::Keep(kNextDeviceIdName, next, [asked = next](bool kept) {
    if (!kept) {
      renewing = false;
      return Log::Warning("The account stays on its device id for now, since the new one cannot be kept");
    }
    if (PlayerManager::Data.sessionDeviceIdNext != asked || !IsLoggedIn()) {
      renewing = false;
      return;
    }
    Client().ReplaceDevice(*session, asked, [asked](ServerReply<std::monostate> reply) { OnRenewed(asked, reply); });
  });
}

bool TakeNextDeviceId() {
  static bool tookOne = false;  // A fresh id is never refused, so once is enough in a run.
  if (std::exchange(tookOne, true)) return false;
  std::string& next = PlayerManager::Data.sessionDeviceIdNext;
  if (!next.empty() && next != PlayerManager::Data.sessionDeviceId) {
    Log::Info("The device id was replaced by the secret one that this device kept, which it now signs in with");
    PlayerManager::Data.sessionDeviceId = std::exchange(next, "");
  } else {
    // Another folder that shared the id moved its account away: this one goes on under an account of its own, to
    // which it sends its records.
    Log::Warning("The device id was replaced elsewhere, so this folder signs in afresh with a secret id of its own");
    PlayerManager::Data.sessionDeviceId = DeviceIdentifier::NewGuid();
    next.clear();
  }
  MarkDeviceIdSecret();
  Keep();
  return true;
}

}  // namespace SocialCenter
