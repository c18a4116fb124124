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

// One write at a time, so that an older text cannot overtake a newer one; what is asked meanwhile follows it.
bool sending = false, sendAgain = false;

// Every record that the server lacks goes in one write, which the server keeps whole or not at all: so its copies go
// from one moment of play to a later one, and never hold half of what one tap changed.
void SendOwed() {
  if (sending) {
    sendAgain = true;
    return;
  }
  std::vector<CloudRecord*> records;
  std::vector<std::pair<SaveType, std::string>> texts;
  std::vector<int> saveCounts;
  for (CloudRecord* record : kAll) {
    if (!record->owed) continue;
    record->pending.Stop();
    records.push_back(record);
    texts.emplace_back(record->type, record->toText());
    saveCounts.push_back(record->saveCount);
  }
  if (records.empty()) return;
  sending = true;
  if (inventory.owed) Log::Debug("CLOUD SAVE INVENTORY COUNT: {}", PlayerManager::Inventory().WearableCount());
  SocialCenter::SaveObjects(texts, [records, saveCounts](bool acknowledged) {
    sending = false;
    for (size_t i = 0; i < records.size(); ++i) {
      if (acknowledged && saveCounts[i] == records[i]->saveCount) records[i]->owed = false;
    }
    if (!Any(&CloudRecord::owed)) unsent.Set(false);
    if (std::exchange(sendAgain, false)) SendOwed();
  });
}

Task SendAfter(float seconds) {
  co_await WaitForSeconds(seconds);
  while (loadRunning) co_await NextFrame();
  SendOwed();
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
  record.pending = ServicesNode()->Start(SendAfter(instant ? 0 : PlayerManager::CloudSaveWaitDelay));
}

}  // namespace CloudRecords

void PlayerManager::SaveInternalCloud(bool instant) { CloudRecords::Schedule(CloudRecords::player, instant); }
void PlayerManager::SaveInventoryCloud(bool instant) { CloudRecords::Schedule(CloudRecords::inventory, instant); }
void PlayerManager::SaveGameProgressCloud(bool instant) { CloudRecords::Schedule(CloudRecords::progress, instant); }
void PlayerManager::SaveAvatarCloud(bool instant) { CloudRecords::Schedule(CloudRecords::avatar, instant); }

void PlayerManager::FlushCloudSaves(std::chrono::milliseconds patience) {
  // A sign-in needs frames. What stays unsent goes out at the next start.
  if (!SocialCenter::IsLoggedIn() || SocialCenter::initLock) return;
  CloudRecords::SendOwed();
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (CloudRecords::sending && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Workers::RunCompleted();
  }
}
