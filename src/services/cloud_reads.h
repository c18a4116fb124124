// What the start-up's cloud load shares between its files: the texts that the reads brought, and how a copy is read.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "player/player_manager.h"
#include "player/record_json.h"
#include "services/cloud_copy_checks.h"
#include "services/cloud_records.h"
#include "services/social_center.h"

namespace PlayerManager {

struct CloudReads {
  int underWay = 0;
  // Only the reads that succeeded; the text is empty where the server has no copy.
  std::map<const CloudRecord*, std::string> texts;

  bool NoneFailed() const { return texts.size() == CloudRecords::kAll.size(); }
};

inline std::string_view TextOf(const CloudRecord& record, const CloudReads& reads) {
  const auto read = reads.texts.find(&record);
  return read == reads.texts.end() ? std::string_view() : read->second;
}

// The server's copy, unless it has none or it is damaged or absurd. A copy of what the device holds is taken as it is,
// since the device's own records may hold such numbers and taking it changes nothing.
template <class Record>
std::optional<Record> ReadCopy(const CloudRecord& record, const CloudReads& reads) {
  const std::string_view text = TextOf(record, reads);
  const std::string key = SocialCenter::GetSaveKeyFromType(record.type);
  Log::Debug("LoadCloud :: {}: {}", record.nameInLog, text);
  if (text.empty()) return std::nullopt;
  std::optional<Record> copy;
  try {
    copy = FromJsonText<Record>(text);
  } catch (const std::exception& error) {
    Log::Error("The cloud copy \"{}\" is damaged; the local record stays: {}", key, error.what());
    return std::nullopt;
  }
  try {
    if (text != record.toText()) RequirePlausible(*copy);
  } catch (const std::exception& error) {
    Log::Warning("The cloud copy \"{}\" cannot be right, so the local record stays: {}", key, error.what());
    return std::nullopt;
  }
  return copy;
}

// Puts each copy that was read in place of the device's record.
inline void TakeCopies(std::optional<Inventory3>& inventory, std::optional<GameProgressSave>& progress,
                       const std::optional<CloudSave>& player, const std::optional<OutfitSave>& avatar) {
  if (inventory) Inventory() = std::move(*inventory);
  if (progress) gameProgress = std::move(*progress);
  if (player) ImportPrefsFromCloudSave(*player);
  if (avatar) {
    avatarOutfit = *avatar;
    Data.avatarOutfitItems = ToJsonText(avatarOutfit);
  }
}

// The device must hold what was taken before a later save sets the unsent mark, which would let its older files win.
inline void StoreMergedRecords() {
  const CloudHooks hooks = std::exchange(cloudHooks, {});
  Save(true);
  cloudHooks = hooks;
}

// Played records that have not met this server or account, or whose marks are older than their place, meet it now.
bool MustMeet(const CloudReads& reads);

// Neither side is lost: the one that gives way is kept beside the save files first, and the log says what happened.
// Answers the records to send, or nothing when the losing side cannot be kept: then nothing changes, and the next load
// meets the server again.
std::optional<std::vector<CloudRecord*>> Meet(const CloudReads& reads);

}  // namespace PlayerManager
