// A fixture with the few records of tests/fixtures/small_catalogue, an empty data folder, a stopped clock and a seed.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "data/data_manager.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "platform/data_folder.h"
#include "platform/wall_clock.h"
#include "support/folders.h"
#include "support/log_capture.h"

// Sets up a test on a small fixed catalogue, with the clock frozen, the UTC offset at 0 and the
// random seed at 1, so that runs repeat. The constructor loads the content and opens the data
// folder inside a temporary one; the destructor closes it before the members, and with them that
// folder, are destroyed.
class SmallCatalogue : public testing::Test {
 protected:
  static constexpr std::int64_t kPlainTop = 101, kRedTop = 102, kRedSkirt = 103, kGown = 63724371653872, kFlats = 105;
  static constexpr std::int64_t kBob = 201, kCrown = 202, kTan = 301;
  static constexpr std::int64_t kMixedBox = 63746052212179, kCommonBox = 402;
  static constexpr std::int64_t kNearCity = 63722650150700, kFarCity = 502, kFirstEvent = 63723419504045;
  // With no offset from UTC, local time differs only by the shift of the epoch.
  static constexpr std::int64_t kUtcNow = 1'700'000'000'000, kLocalNow = kUtcNow + TimeUtils::kEpochStartMillis;

  SmallCatalogue() {
    WallClock::Freeze(kUtcNow);
    WallClock::FixUtcOffset(0);
    Random::Seed(1);
    SetContentFolder(SourceFolder() / "tests/fixtures/small_catalogue");
    DataManager::LoadDataAtOnce();
    DataFolder::Open(folder.Path());
  }
  ~SmallCatalogue() override { DataFolder::Close(); }

  // The id must be in the catalogue, as the result is dereferenced without a check.
  static const WearableItem& Item(std::int64_t id) { return *DataManager::FindItem(id); }
  static const WearableItemCase& Box(std::int64_t id) { return *DataManager::GetCaseItemByID(id); }
  static const EventItem& FirstEvent() { return *DataManager::GetCampaignByID(kNearCity)->FindEvent(kFirstEvent); }

  static std::vector<std::int64_t> IDsOf(const auto& records) {
    std::vector<std::int64_t> ids;
    for (const auto& record : records) ids.push_back(record->ID);
    return ids;
  }

  // The name may hold folders, which are made first because opening a stream does not make them.
  void WriteFile(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories((folder.Path() / name).parent_path());
    std::ofstream(folder.Path() / name) << text;
  }
  std::optional<std::string> FileText(const std::filesystem::path& name) const { return ReadFile(folder.Path() / name); }

  TempFolder folder;
  LogCapture log;
};
