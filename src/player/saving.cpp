/*
 * Writes the player's state to disk and asks the cloud hooks to copy it. The inventory and the
 * progress go to record files, while the avatar and the other values travel through Data into the
 * preferences. Until the tutorial is finished, only the sign-in keys are written.
 */
#include "engine/core/action.h"
#include "engine/core/log.h"
#include "platform/preferences.h"
#include "platform/save_files.h"
#include "player/live_forms.h"
#include "player/player_manager.h"
#include "player/player_preferences.h"
#include "player/record_files.h"
#include "player/record_json.h"

namespace PlayerManager {
namespace {

void ScheduleCloudCopy(const std::function<void(bool)>& hook, bool instant) {
  if (hook) hook(instant);
}

// Copies the record, which the worker then puts into words while the game goes on changing the original. The file of
// an earlier version goes in the same change, since it would be read first.
template <class Record>
void WriteRecord(const RecordFile& file, const Record& record, Action onWritten) {
  // The outer function copies the record when it is called, and the inner one makes the JSON from
  // that copy. The record is held by reference until then, so it must outlive this call. The
  // shared pointer lets the inner function be copied without copying the record again.
  const auto take = [&record] { return [copy = std::make_shared<const Record>(record)] { return ToJson(*copy); }; };
  SaveFiles::Write(file.fileName, file.key, file.type, take, [onWritten](const std::optional<std::string>& error) {
    if (!error) Run(onWritten);
  });
  SaveFiles::Remove(file.legacyFileName);
}

}  // namespace

void Save(bool cloudInstant) {
  SaveInventory(cloudInstant);
  SaveGameProgress(cloudInstant);
  // Must come before SaveInternal, which writes the outfit text that this puts into Data.
  SaveAvatar(cloudInstant);
  SaveInternal(cloudInstant);
  if (cloudInstant) DiskWrites::Flush();
}

void SaveInternal(bool cloudInstant) {
  WriteSignInKeys(Data);
  if (Data.tutorialFinished) {
    ExportLiveForms();
    WriteOtherKeys(Data);
    ScheduleCloudCopy(cloudHooks.saveInternal, cloudInstant);
  }
  Preferences::Save();
}

void SaveInventory(bool cloudInstant) {
  if (!Data.tutorialFinished) return;
  Inventory3& inventory = Inventory();
  inventory.timestamp = TimeUtils::CurrentTimeMillisUnixUtc();
  Log::Debug("PlayerManager : SaveInventory {} {}", inventory.timestamp, inventory.WearableCount());
  Run(cloudHooks.beforeInventoryWrite);
  // The cloud copy waits for the file: a failed write asks for none. The time stamp and the hook
  // come before this, so what they change in the inventory is in the copy.
  WriteRecord(kInventoryFile, inventory, [cloudInstant] { ScheduleCloudCopy(cloudHooks.saveInventory, cloudInstant); });
}

void SaveGameProgress(bool cloudInstant) {
  if (!Data.tutorialFinished) return;
  WriteRecord(kProgressFile, gameProgress, nullptr);
  ScheduleCloudCopy(cloudHooks.saveGameProgress, cloudInstant);
}

void SaveAvatar(bool cloudInstant) {
  if (!Data.tutorialFinished) return;
  Data.avatarOutfitItems = ToJsonText(avatarOutfit);
  ScheduleCloudCopy(cloudHooks.saveAvatar, cloudInstant);
}

CloudSave ExportPrefsToCloudSave() {
  ExportLiveForms();
  // The cast copies just the CloudSave part of Data and leaves out what PlayerData adds.
  return static_cast<const CloudSave&>(Data);
}

void ImportPrefsFromCloudSave(const CloudSave& cloudSave) {
  Log::Debug("PlayerManager : ImportPrefsFromCloudSave");
  static_cast<CloudSave&>(Data) = cloudSave;
  // The live forms still hold the values from before the import, until PrepareLoadedRecords reads
  // them again.
  liveFormsCurrent = false;
}

}  // namespace PlayerManager
