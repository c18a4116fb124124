/*
 * Loads the player record, inventory, progress and avatar, and puts a fresh or basic one in place
 * of an inventory, progress or avatar that is absent or damaged. Load reads the files ahead while
 * frames go on and then runs LoadAtOnce, which does the actual work. Decoders report bad data by
 * throwing, and LoadFile turns that into a plain false. What was really found is noted in
 * foundOnDevice.
 */
#include <system_error>

#include "engine/core/log.h"
#include "engine/scene/task.h"
#include "platform/save_files.h"
#include "player/live_forms.h"
#include "player/old_inventories.h"
#include "player/player_manager.h"
#include "player/player_preferences.h"
#include "player/record_files.h"
#include "player/record_json.h"
#include "player/repairs.h"
#include "player/shop_timers.h"

namespace PlayerManager {
namespace {

using Decode = std::function<void(const std::string& type, const Json& record)>;

struct LogTexts {
  const char* loaded;
  const char* undecodable;
};

// False means missing, unreadable or undecodable alike. The decoder runs inside the try, so
// whatever it throws as a std::exception counts as a damaged file.
bool LoadFile(const char* fileName, const char* key, LogTexts texts, const Decode& decode) {
  if (!SaveFiles::Exists(fileName)) return false;
  try {
    const std::size_t bytes = SaveFiles::Read(fileName, key, decode);
    Log::Debug("{}{}", texts.loaded, bytes);
    // Returns before SetAside, which is therefore reached only after one of the two failures.
    return true;
  } catch (const std::system_error& error) {
    Log::Warning("IOException. Reason: {}", error.what());
  } catch (const std::exception& error) {
    Log::Warning("{} Reason: {}", texts.undecodable, error.what());
  }
  SaveFiles::SetAside(fileName);
  return false;
}

bool LoadRecord(const RecordFile& file, LogTexts texts, const Decode& decode) {
  // The legacy file wins when both exist. The other is read only if the legacy one is missing or
  // fails to load.
  return LoadFile(file.legacyFileName, file.key, texts, decode) || LoadFile(file.fileName, file.key, texts, decode);
}

// LoadFile catches this exception, so a record of an unknown type is set aside like a damaged one.
void RequireType(const RecordFile& file, const std::string& type) {
  if (type != file.type) throw std::invalid_argument(fmt::format("the record is of the unknown type \"{}\"", type));
}

template <class Newer>
Newer Upgraded(const auto& old) {
  Newer inventory;
  inventory.UpgradeFromOldInventory(old);
  return inventory;
}

Inventory3 DecodeInventory(const std::string& type, const Json& record) {
  // Upgrades go one step at a time: the oldest record passes through Inventory2 on its way to
  // Inventory3.
  if (type == "Inventory") return Upgraded<Inventory3>(Upgraded<Inventory2>(FromJson<::Inventory>(record)));
  if (type == "Inventory2") return Upgraded<Inventory3>(FromJson<Inventory2>(record));
  RequireType(kInventoryFile, type);
  return FromJson<Inventory3>(record);
}

void LoadInventory() {
  foundOnDevice.inventory =
      LoadRecord(kInventoryFile, {"PlayerManager : LoadInventory: ", "PlayerManager : Failed to deserialize."},
                 [](const std::string& type, const Json& record) { Inventory() = DecodeInventory(type, record); });
  if (!foundOnDevice.inventory) CreateNewInventory();
}

void LoadProgress() {
  // Cleared first, so that without a usable file the progress is empty rather than left from an
  // earlier load.
  gameProgress = {};
  foundOnDevice.progress = LoadRecord(kProgressFile, {"LoadProgress: ", "Failed to deserialize (Progress)."},
                                      [](const std::string& type, const Json& record) {
                                        RequireType(kProgressFile, type);
                                        gameProgress = FromJson<GameProgressSave>(record);
                                      });
}

OutfitSave BasicAvatar() {
  using namespace DataManager;
  OutfitSave avatar;
  for (const auto* parts :
       {&avatarEyesIDs, &avatarHairIDs, &avatarEarringsIDs, &avatarMakeupIDs, &avatarGlassesIDs, &avatarSkinsIDs}) {
    // front() needs each of these six lists to hold an ID, so the catalogue must be loaded before.
    avatar.AddItem(parts->front());
  }
  Log::Debug("PlayerManager : Avatar not loaded. Init Basic Avatar. | {}", avatar.combinedItems.size());
  return avatar;
}

OutfitSave ReadAvatar() {
  foundOnDevice.avatar = !Data.avatarOutfitItems.empty();
  try {
    if (foundOnDevice.avatar) return FromJsonText<OutfitSave>(Data.avatarOutfitItems);
  } catch (const std::exception& error) {
    // Takes back the value set above: a damaged text counts as not found, just like an empty one.
    foundOnDevice.avatar = false;
    Log::Error("The preference \"avatarOutfitItems\" is damaged; the basic avatar is used: {}", error.what());
  }
  return BasicAvatar();
}

}  // namespace

void LoadAtOnce() {
  // Pending writes must reach the disk first, or older contents would be read.
  DiskWrites::Flush();
  Data = ReadPlayerData();
  foundOnDevice.player = Data.tutorialFinished != 0;
  // The record was just replaced, so an export from here on would overwrite its texts with the
  // previous live forms.
  liveFormsCurrent = false;
  shopFreeBoxStartTimerMultiple_Cache.clear();
  LoadInventory();
  LoadProgress();
  // Parses a text of Data and therefore has to follow ReadPlayerData.
  avatarOutfit = ReadAvatar();
}

Task Load() {
  // The files are read and parsed on the disk's worker: a huge or damaged one must not stop the frames.
  DiskWrites::Flush();
  // Shared with the callback, so the flag outlives this task if the task ends before the reading
  // does.
  const auto ready = std::make_shared<bool>(false);
  // Names both files of each pair, since LoadRecord may turn to either.
  SaveFiles::ReadAhead(
      {kInventoryFile.legacyFileName, kInventoryFile.fileName, kProgressFile.legacyFileName, kProgressFile.fileName},
      [ready] { *ready = true; });
  while (!*ready) co_await NextFrame();
  LoadAtOnce();
  // Only after LoadAtOnce, which is what the files were read ahead for.
  SaveFiles::ForgetReadAhead();
  co_await NextFrame();
}

}  // namespace PlayerManager
