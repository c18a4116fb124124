#include <fmt/chrono.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <utility>

#include "engine/core/log.h"
#include "platform/atomic_file.h"
#include "platform/data_folder.h"
#include "platform/wall_clock.h"
#include "player/player_manager.h"
#include "player/record_json.h"
#include "services/anti_cheat_utils.h"
#include "services/cloud_copy_checks.h"
#include "services/cloud_place.h"
#include "services/cloud_records.h"
#include "services/cloud_saves.h"
#include "services/social_center.h"

namespace PlayerManager {
namespace {

constexpr float kSettleSeconds = 0.5f;

struct CloudReads {
  int underWay = 0;
  // Only the reads that succeeded; the text is empty where the server has no copy.
  std::map<const CloudRecord*, std::string> texts;

  bool NoneFailed() const { return texts.size() == CloudRecords::kAll.size(); }
};

void StartReads(const std::shared_ptr<CloudReads>& reads) {
  for (const CloudRecord* record : CloudRecords::kAll) {
    reads->underWay += SocialCenter::LoadObject(record->type, [reads, record](std::optional<std::string> text) {
      if (text) reads->texts[record] = std::move(*text);
      --reads->underWay;
    });
  }
}

// A record that the device did not have was made new, and no longer continues its cloud copy.
void ForgetLostRecords() {
  if (!foundOnDevice.inventory) CloudRecords::inventory.loaded.Set(false);
  if (!foundOnDevice.progress) CloudRecords::progress.loaded.Set(false);
  if (!foundOnDevice.player) CloudRecords::player.loaded.Set(false);
  if (!foundOnDevice.avatar) CloudRecords::avatar.loaded.Set(false);
}

std::string_view TextOf(const CloudRecord& record, const CloudReads& reads) {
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

// The copy that should take the local record's place, if there is one.
template <class Record>
std::optional<Record> CopyToTake(const CloudRecord& record, const CloudReads& reads, bool copiesAreBehind) {
  if (copiesAreBehind && record.loaded.IsSet()) return std::nullopt;
  return ReadCopy<Record>(record, reads);
}

std::vector<std::string> LocalTexts() {
  std::vector<std::string> texts;
  for (const CloudRecord* record : CloudRecords::kAll) texts.push_back(record->toText());
  return texts;
}

// The device must hold what was taken before a later save sets the unsent mark, which would let its older files win.
void StoreMergedRecords() {
  const CloudHooks hooks = std::exchange(cloudHooks, {});
  Save(true);
  cloudHooks = hooks;
}

void ReplaceLocalSavesWithCloud(const CloudReads& reads, bool copiesAreBehind) {
  auto inventory = CopyToTake<Inventory3>(CloudRecords::inventory, reads, copiesAreBehind);
  auto progress = CopyToTake<GameProgressSave>(CloudRecords::progress, reads, copiesAreBehind);
  const auto player = CopyToTake<CloudSave>(CloudRecords::player, reads, copiesAreBehind);
  const auto avatar = CopyToTake<OutfitSave>(CloudRecords::avatar, reads, copiesAreBehind);
  Log::Debug(
      "PlayerManager : Load Cloud  Is cloud null? {} Is progress null? {} Is internal null? {} Is outfit null? {}",
      !inventory, !progress, !player, !avatar);

  Log::Debug("PlayerManager : ReplaceLocalSavesWithCloud");
  if ((player ? player->tutorialFinished : Data.tutorialFinished) == 0) return;
  const auto before = LocalTexts();
  if (inventory) Inventory() = std::move(*inventory);
  if (progress) gameProgress = std::move(*progress);
  if (player) ImportPrefsFromCloudSave(*player);
  if (avatar) {
    avatarOutfit = *avatar;
    Data.avatarOutfitItems = ToJsonText(avatarOutfit);
  }
  if (LocalTexts() != before) StoreMergedRecords();
}

// Sends what the server lacks: everything when it is behind, and any record that it has no copy of.
void CatchUp(const CloudReads& reads, bool copiesAreBehind) {
  for (CloudRecord* record : CloudRecords::kAll) {
    const bool hasUnsentSaves = copiesAreBehind && record->loaded.IsSet();
    if (reads.NoneFailed()) record->loaded.Set(true);
    const bool missing = reads.NoneFailed() && reads.texts.at(record).empty() && Data.tutorialFinished;
    if (hasUnsentSaves || missing) CloudRecords::Schedule(*record, false);
  }
  // Saves held back from a server that has not been met are still owed to the one the marks speak of.
  const bool noneOwed = std::ranges::none_of(CloudRecords::kAll, &CloudRecord::owed);
  if (noneOwed && CloudPlaces::MarksAreForHere()) CloudRecords::unsent.Set(false);
}

// Played records that have not met this server or account, or whose marks are older than their place, meet it now.
bool MustMeet(const CloudReads& reads) {
  const CloudPlace here = CloudPlaces::Current();
  return reads.NoneFailed() && !here.account.empty() && Data.tutorialFinished && CloudPlaces::Marked() != here;
}

// Writes the texts beside the save files, under a name that tells whose they were and when they gave way. Throws
// std::exception when they cannot be kept.
std::string KeepBeside(const char* whose, const CloudPlace& place, const std::map<std::string, std::string>& texts) {
  Json kept = {{"server", place.server}, {"account", place.account}};
  for (const auto& [key, text] : texts) kept[key] = text;
  const auto now =
      std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(WallClock::NowUtcMillis()));
  const std::string stem =
      fmt::format("records-from-{}-{:%Y%m%d-%H%M%S}", whose, std::chrono::floor<std::chrono::seconds>(now));
  std::filesystem::path file = DataFolder::Path() / (stem + ".json");
  for (int another = 2; std::filesystem::exists(file); ++another) {
    file = DataFolder::Path() / fmt::format("{}-{}.json", stem, another);
  }
  ReplaceFile(file, kept.dump(2));
  return file.filename().string();
}

// Neither side is lost: the one that gives way is kept beside the save files first, and the log says what happened.
// Answers the records to send, or nothing when the losing side cannot be kept, and then the meeting waits.
std::vector<CloudRecord*> Meet(const CloudReads& reads) {
  const CloudPlace here = CloudPlaces::Current();
  const std::string where = fmt::format("the server {} (account {})", here.server, here.account);
  auto inventory = ReadCopy<Inventory3>(CloudRecords::inventory, reads);
  auto progress = ReadCopy<GameProgressSave>(CloudRecords::progress, reads);
  const auto player = ReadCopy<CloudSave>(CloudRecords::player, reads);
  const auto avatar = ReadCopy<OutfitSave>(CloudRecords::avatar, reads);
  const std::map<const CloudRecord*, bool> usable = {{&CloudRecords::inventory, inventory.has_value()},
                                                     {&CloudRecords::progress, progress.has_value()},
                                                     {&CloudRecords::player, player.has_value()},
                                                     {&CloudRecords::avatar, avatar.has_value()}};

  const Standing local = StandingOf(Data.tutorialFinished, gameProgress, Inventory());
  const Standing copies = StandingOf(player ? player->tutorialFinished : 0, progress.value_or(GameProgressSave()),
                                     inventory.value_or(Inventory3()));
  // Records that were stored on a server before continue a game of their own. Those that never were are a new game
  // where the reads of a first run failed, unless they are plainly further on than the copies.
  const bool storedBefore = CloudPlaces::Marked() || std::ranges::any_of(CloudRecords::kAll, [](auto* record) {
                              return record->loaded.IsSet();
                            });
  const bool copiesWin = storedBefore ? PlainlyFurtherOn(copies, local) : !PlainlyFurtherOn(local, copies);
  const char* whose = storedBefore ? "The records on this device" : "The records on this device, never stored before,";

  // The texts of the side that gives way, where they differ from the other's.
  std::map<std::string, std::string> losing;
  for (const CloudRecord* record : CloudRecords::kAll) {
    const std::string_view copy = TextOf(*record, reads);
    const std::string localText = record->toText();
    if (copy.empty() || copy == localText || (copiesWin && !usable.at(record))) continue;
    losing[SocialCenter::GetSaveKeyFromType(record->type)] = copiesWin ? localText : std::string(copy);
  }
  std::string keptIn;
  try {
    if (!losing.empty()) keptIn = KeepBeside(copiesWin ? "device" : "server", here, losing);
  } catch (const std::exception& error) {
    Log::Warning(
        "The records on this device meet {} for the first time, but nothing is sent or taken until the side "
        "that gives way can be kept: {}",
        where, error.what());
    return {};
  }

  std::vector<CloudRecord*> toSend;
  if (!copiesWin) {
    toSend.assign(CloudRecords::kAll.begin(), CloudRecords::kAll.end());
    if (losing.empty()) {
      Log::Info("The records on this device meet {} for the first time; they are sent there", where);
    } else {
      Log::Warning(
          "{} ({}) meet {} for the first time, whose copies are not further on ({}). The records on this device stay "
          "and are sent there; the copies they replace are kept in {}",
          whose, Describe(local), where, Describe(copies), keptIn);
    }
  } else {
    for (CloudRecord* record : CloudRecords::kAll) {
      if (!usable.at(record)) toSend.push_back(record);
    }
    if (inventory) Inventory() = std::move(*inventory);
    if (progress) gameProgress = std::move(*progress);
    if (player) ImportPrefsFromCloudSave(*player);
    if (avatar) {
      avatarOutfit = *avatar;
      Data.avatarOutfitItems = ToJsonText(avatarOutfit);
    }
    Log::Warning(
        "{} ({}) meet {} for the first time, whose copies are {} ({}). The copies replace the records on "
        "this device{}",
        whose, Describe(local), where, storedBefore ? "further on" : "not behind", Describe(copies),
        keptIn.empty() ? "" : ", which are kept in " + keptIn);
    StoreMergedRecords();
  }
  CloudPlaces::Mark(here);
  return toSend;
}

}  // namespace

Task LoadCloud() {
  if (CLOUD_LOADING) {
    CloudRecords::InstallSaveHooks();
    ForgetLostRecords();
  }
  co_await NextFrame();
  if (!AntiCheatUtils::IS_ONLINE) co_await NextFrame();
  // A sign-in that someone else started may be about to yield the login for these reads.
  while (SocialCenter::initLock) co_await NextFrame();

  CloudRecords::loadRunning = true;
  const bool behindAtStart = CloudRecords::unsent.IsSet();
  const auto reads = std::make_shared<CloudReads>();
  StartReads(reads);
  while (reads->underWay > 0) co_await NextFrame();
  Log::Debug("PlayerManager : LoadCloud - WaitWhile Loaded json strings NotNull - FINISHED");
  co_await WaitForSeconds(kSettleSeconds);

  const bool copiesAreBehind = behindAtStart || CloudRecords::unsent.IsSet();
  const bool meeting = MustMeet(*reads);
  std::vector<CloudRecord*> toSend;
  if (meeting) {
    toSend = Meet(*reads);
  } else {
    ReplaceLocalSavesWithCloud(*reads, copiesAreBehind);
    if (reads->NoneFailed() && SocialCenter::IsLoggedIn()) CloudPlaces::Mark(CloudPlaces::Current());
  }
  CLOUD_LOADING = CloudRecords::loadRunning = false;
  CatchUp(*reads, copiesAreBehind && !meeting);
  for (CloudRecord* record : toSend) CloudRecords::Schedule(*record, false);
}

}  // namespace PlayerManager
