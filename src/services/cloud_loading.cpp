#include "services/anti_cheat_utils.h"
#include "services/cloud_place.h"
#include "services/cloud_reads.h"
#include "services/cloud_saves.h"

namespace PlayerManager {
namespace {

constexpr float kSettleSeconds = 0.5f;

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
  TakeCopies(inventory, progress, player, avatar);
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
  std::optional<std::vector<CloudRecord*>> toSend;
  if (meeting) {
    toSend = Meet(*reads);
  } else {
    ReplaceLocalSavesWithCloud(*reads, copiesAreBehind);
    if (reads->NoneFailed() && SocialCenter::IsLoggedIn()) CloudPlaces::Mark(CloudPlaces::Current());
  }
  CLOUD_LOADING = CloudRecords::loadRunning = false;
  if (meeting && !toSend) co_return;
  CatchUp(*reads, copiesAreBehind && !meeting);
  for (CloudRecord* record : toSend.value_or(std::vector<CloudRecord*>())) CloudRecords::Schedule(*record, false);
}

}  // namespace PlayerManager
