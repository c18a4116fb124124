// Moving an account from a device id that others could work out to a secret one.
#include <utility>

#include "engine/core/log.h"
#include "platform/device_identifier.h"
#include "platform/preferences.h"
#include "player/player_manager.h"
#include "services/social_center_internal.h"

namespace SocialCenter {
namespace {

bool renewing = false;

void Keep() { PlayerManager::SaveInternal(false); }

void OnRenewed(const std::string& next, const ServerReply<std::monostate>& reply) {
  renewing = false;
  std::string& kept = PlayerManager::Data.sessionDeviceIdNext;
  if (kept != next) return;
  if (!reply.value) {
    // Refused outright, the new id is no good (taken, or replaced before): a fresh one is tried at the next sign-in.
    if (reply.forbidden || reply.error.find(" 409") != std::string::npos) kept.clear();
    Log::Info("The account could not move to a secret device id yet: {}", reply.error);
    return Keep();
  }
  PlayerManager::Data.sessionDeviceId = next;
  kept.clear();
  MarkDeviceIdSecret();
  Keep();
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
  Keep();
  renewing = true;
  const std::string asked = next;
  Client().ReplaceDevice(*session, asked, [asked](ServerReply<std::monostate> reply) { OnRenewed(asked, reply); });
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
