/*
 * Settles which side stays when the device's records and a server's copies meet without a mark for
 * that server and account. MustMeet tells whether a meeting is due. Meet reads the copies,
 * compares how far each side has come, and has KeepBeside write the losing texts to a file. Only
 * then does it take the copies or choose the records to send, and mark the place.
 */
#include <fmt/chrono.h>

#include <chrono>
#include <filesystem>

#include "platform/atomic_file.h"
#include "platform/data_folder.h"
#include "platform/wall_clock.h"
#include "services/cloud_place.h"
#include "services/cloud_reads.h"

namespace PlayerManager {
namespace {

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
  // The name is only as fine as a second, so a second file from the same second becomes "-2", the
  // next "-3", and no earlier one is replaced.
  for (int another = 2; std::filesystem::exists(file); ++another) {
    file = DataFolder::Path() / fmt::format("{}-{}.json", stem, another);
  }
  ReplaceFile(file, kept.dump(2));
  return file.filename().string();
}

}  // namespace

bool MustMeet(const CloudReads& reads) {
  const CloudPlace here = CloudPlaces::Current();
  // A failed read leaves no text, which TextOf cannot tell from a server without a copy, so a
  // partial load must not decide a meeting. A folder without a mark also differs from the current
  // place.
  return reads.NoneFailed() && !here.account.empty() && Data.tutorialFinished && CloudPlaces::Marked() != here;
}

std::optional<std::vector<CloudRecord*>> Meet(const CloudReads& reads) {
  const CloudPlace here = CloudPlaces::Current();
  const std::string where = fmt::format("the server {} (account {})", here.server, here.account);
  auto inventory = ReadCopy<Inventory3>(CloudRecords::inventory, reads);
  auto progress = ReadCopy<GameProgressSave>(CloudRecords::progress, reads);
  const auto player = ReadCopy<CloudSave>(CloudRecords::player, reads);
  const auto avatar = ReadCopy<OutfitSave>(CloudRecords::avatar, reads);
  // False both for a copy the server does not have and for one that ReadCopy turned down.
  const std::map<const CloudRecord*, bool> usable = {{&CloudRecords::inventory, inventory.has_value()},
                                                     {&CloudRecords::progress, progress.has_value()},
                                                     {&CloudRecords::player, player.has_value()},
                                                     {&CloudRecords::avatar, avatar.has_value()}};

  const Standing local = StandingOf(Data.tutorialFinished, gameProgress, Inventory());
  // An unusable copy counts as a default record, so an empty server stands like a game not yet
  // begun. On these named optionals value_or copies, which leaves their contents for TakeCopies
  // below.
  const Standing copies = StandingOf(player ? player->tutorialFinished : 0, progress.value_or(GameProgressSave()),
                                     inventory.value_or(Inventory3()));
  // Records that were stored on a server before continue a game of their own. Those that never were are a new game
  // where the reads of a first run failed, unless they are plainly further on than the copies.
  const bool storedBefore = CloudPlaces::Marked() || std::ranges::any_of(CloudRecords::kAll, [](auto* record) {
                              return record->loaded.IsSet();
                            });
  // When neither side is plainly further on, records stored before stay, while records never
  // stored give way to the copies.
  const bool copiesWin = storedBefore ? PlainlyFurtherOn(copies, local) : !PlainlyFurtherOn(local, copies);
  const char* whose = storedBefore ? "The records on this device" : "The records on this device, never stored before,";

  // The texts of the side that gives way, where they differ from the other's.
  std::map<std::string, std::string> losing;
  for (const CloudRecord* record : CloudRecords::kAll) {
    const std::string_view copy = TextOf(*record, reads);
    const std::string localText = record->toText();
    // Nothing is lost where the server has no text, where both texts agree, or where the copies
    // win but this one is unusable and the local record stays. When the device wins, even a
    // damaged copy is kept, as its raw text.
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
    // Neither the records nor the mark have been touched yet, so leaving here changes nothing.
    return std::nullopt;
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
      // TakeCopies skips these, so the device's record fills the gap on the server. If only the
      // inventory and player copies are usable, progress and avatar are sent.
      if (!usable.at(record)) toSend.push_back(record);
    }
    TakeCopies(inventory, progress, player, avatar);
    Log::Warning(
        "{} ({}) meet {} for the first time, whose copies are {} ({}). The copies replace the records on "
        "this device{}",
        whose, Describe(local), where, storedBefore ? "further on" : "not behind", Describe(copies),
        keptIn.empty() ? "" : ", which are kept in " + keptIn);
  }
  // The mark lands with the records taken, in one change.
  CloudPlaces::Mark(here);
  // Needed only here, since the device's records change only when the copies win.
  if (copiesWin) StoreMergedRecords();
  return toSend;
}

}  // namespace PlayerManager
