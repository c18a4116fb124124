#include <thread>

#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "player/player_manager.h"
#include "player/record_json.h"
#include "services/cloud_place.h"
#include "services/cloud_records.h"
#include "services/cloud_saves.h"
#include "services/services_node.h"
#include "services/social_center.h"

namespace CloudRecords {
namespace {

bool Any(bool CloudRecord::*flag) { return std::ranges::any_of(kAll, flag); }

void Send(CloudRecord& record) {
  record.sendAgain = record.sending;
  if (record.sending) return;
  record.sending = true;
  if (&record == &inventory) Log::Debug("CLOUD SAVE INVENTORY COUNT: {}", PlayerManager::Inventory().WearableCount());
  SocialCenter::SaveObject(record.type, record.toText(), [&record, sent = record.saveCount](bool acknowledged) {
    record.sending = false;
    if (acknowledged && sent == record.saveCount) record.owed = false;
    if (!Any(&CloudRecord::owed)) unsent.Set(false);
    if (record.sendAgain) Send(record);
  });
}

Task SendAfter(CloudRecord* record, float seconds) {
  co_await WaitForSeconds(seconds);
  while (loadRunning) co_await NextFrame();
  // The others that wait go along, so that what one tap changed in several records reaches the server together.
  for (CloudRecord* other : kAll) {
    if (other == record || !other->pending.Running()) continue;
    other->pending.Stop();
    Send(*other);
  }
  Send(*record);
}

// Whether the record may be sent at all. Records that have not met the server or account are held back for the load
// that meets it, which decides which side stays.
bool NoteSave(CloudRecord& record) {
  if (PlayerManager::CLOUD_LOADING || !record.loaded.IsSet() || !CloudPlaces::MarksAreForHere()) return false;
  record.owed = true;
  ++record.saveCount;
  unsent.Set(true);
  return true;
}

}  // namespace

CloudRecord inventory{SaveType::Inventory3, "inventoryJson", [] { return ToJsonText(PlayerManager::Inventory()); }};
CloudRecord progress{SaveType::GameProgressSave, "gameProgressJson",
                     [] { return ToJsonText(PlayerManager::gameProgress); }};
CloudRecord player{SaveType::CloudSave, "cloudSaveJson",
                   [] { return ToJsonText(PlayerManager::ExportPrefsToCloudSave()); }};
CloudRecord avatar{SaveType::OutfitSave, "outfitSaveJson", [] { return ToJsonText(PlayerManager::avatarOutfit); }};
CloudMark unsent("unsent");

void InstallSaveHooks() {
  PlayerManager::cloudHooks = {.saveInternal = PlayerManager::SaveInternalCloud,
                               .saveInventory = PlayerManager::SaveInventoryCloud,
                               .saveGameProgress = PlayerManager::SaveGameProgressCloud,
                               .saveAvatar = PlayerManager::SaveAvatarCloud,
                               .beforeInventoryWrite = [] { NoteSave(inventory); }};
}

void Schedule(CloudRecord& record, bool instant) {
  if (!NoteSave(record)) return;
  record.pending.Stop();
  record.pending = ServicesNode()->Start(SendAfter(&record, instant ? 0 : PlayerManager::CloudSaveWaitDelay));
}

}  // namespace CloudRecords

void PlayerManager::SaveInternalCloud(bool instant) { CloudRecords::Schedule(CloudRecords::player, instant); }
void PlayerManager::SaveInventoryCloud(bool instant) { CloudRecords::Schedule(CloudRecords::inventory, instant); }
void PlayerManager::SaveGameProgressCloud(bool instant) { CloudRecords::Schedule(CloudRecords::progress, instant); }
void PlayerManager::SaveAvatarCloud(bool instant) { CloudRecords::Schedule(CloudRecords::avatar, instant); }

void PlayerManager::FlushCloudSaves(std::chrono::milliseconds patience) {
  // A sign-in needs frames. What stays unsent goes out at the next start.
  if (!SocialCenter::IsLoggedIn() || SocialCenter::initLock) return;
  for (CloudRecord* record : CloudRecords::kAll) {
    record->pending.Stop();
    if (record->owed) CloudRecords::Send(*record);
  }
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (CloudRecords::Any(&CloudRecord::sending) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Workers::RunCompleted();
  }
}
