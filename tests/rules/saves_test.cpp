/*
 * Follows the player's records through saving, loading, upgrading and repair, on real files in the
 * fixture's folder. Most tests put files or preferences in place, start the player through the
 * fixture, change the shared state of PlayerManager, and save or start again to see what survived.
 * Faults are injected into the file operations to check that an interrupted save loses nothing.
 * Hooks and listeners are global, so a test that points them at its own variables takes them down
 * again.
 */
#include "platform/atomic_file.h"
#include "platform/credential_file.h"
#include "platform/data_folder.h"
#include "platform/disk_writes.h"
#include "player/record_json.h"
#include "rules/started_player.h"
#include "support/part_processes.h"

using namespace PlayerManager;
using testing::ElementsAre;
using testing::HasSubstr;
using Saves = StartedPlayer;

namespace {

// The session, the consent and the advert count are not part of the cloud record, so they are
// added to the text separately.
std::string WholeState() {
  return fmt::format("{}\n{}\n{}\n{}\n{} {} {}", ToJsonText(ExportPrefsToCloudSave()),
                     ToJsonText(PlayerManager::Inventory()), ToJsonText(gameProgress), ToJsonText(avatarOutfit),
                     Data.sessionSaved, Data.gdprConsent, Data.rewardedAdsCount);
}

}  // namespace

TEST_F(Saves, TheWholeStateSurvivesIntoAnotherProcess) {
  // The folder is released first, because the forked child opens it for itself in Start.
  DataFolder::Close();
  const auto firstRun = [&] {
    StartAfterTutorial();
    // Daily tasks and shop offers are drawn at random, so a later start could match them only by
    // reading what was stored.
    GenerateNewDailyRewards_ResetStore();
    Data.currentMoney = 1234;
    Data.currentDiamonds = 56;
    Data.music = 0;
    Data.defaultHairID = kBob;
    Data.sessionSaved = "token";
    Data.gdprConsent = Data.rewardedAdsCount = Data.shopFreeBoxClaimed = 1;
    for (const auto id : {kRedTop, kRedTop, kTan, kMixedBox}) PlayerManager::Inventory().AddItem(Item(id));
    PlayerManager::Inventory().outfitSaves.push_back({.combinedItems = {kRedTop}});
    GetEventSaveItem(kNearCity, kFirstEvent).highestStarsCount = 3;
    avatarOutfit.hairColor = {0.3f, 0.2f, 0.1f};
    forceUnlockedCities.push_back(kFarCity);
    shopFreeBoxStartTimerMultiple_Cache[1] = kLocalNow;
    rewardShopInstanceTemp.purchasedState[0] = true;
    ProcessDailyTask_Add(DailyRewardType::COLLECT_X_GEMS, 70);
    RescanBasicTasks();
    Save(true);
    ++Data.startCounter;  // As the next start will.
    WriteFile("expected", WholeState());
    // Leaves at once, without destructors or exit handlers, so nothing can reach the disk by a
    // late write: only what Save had finished counts.
    _exit(0);
  };
  // A fork copies only the calling thread. A lock held by another thread at that moment would stay
  // locked in the child.
  ASSERT_EQ(ForkedCopy::Threads(), 1) << "the first run is forked";
  // The statement runs in a child process, so none of its changes exist in this process's memory;
  // Start below has only the files to go by.
  ASSERT_EXIT(firstRun(), testing::ExitedWithCode(0), "");

  // With the clock moved on, a start time that was set anew instead of loaded would differ from
  // the expected text.
  WallClock::Skip(5000);
  Start();
  EXPECT_EQ(WholeState(), FileText("expected"));
  EXPECT_EQ(Data.currentMoney.Value(), 1234);
  EXPECT_EQ(GetTotalStars(), 3);
  EXPECT_TRUE(DataManager::IsCampaingUnlocked(*DataManager::GetCampaignByID(kFarCity)));
  EXPECT_EQ(Preferences::GetString("shopFreeBoxStartTimerMultiple"), fmt::format("0|{}|0", kLocalNow));
  EXPECT_EQ(Preferences::GetString("shopFreeBoxClaimed"), "1");
  EXPECT_THAT(log.Complaints(), testing::IsEmpty());
}

TEST_F(Saves, BeforeTheTutorialIsFinishedOnlyTheSignInIsKept) {
  int cloudCopies = 0;
  const auto count = [&](bool) { ++cloudCopies; };
  // All four hooks share one counter, so a single cloud copy of whichever record would show.
  cloudHooks = {count, count, count, count};
  Start();
  StartTimers();
  EXPECT_THAT(PlayerManager::Inventory().wearablesCombined.IDs(), ElementsAre(kPlainTop, kBob));
  EXPECT_FALSE(PlayerManager::Inventory().HasAnyNew());
  EXPECT_EQ(avatarOutfit.combinedItems.size(), 6U);
  Data.currentMoney = 50;
  Data.gdprConsent = 1;
  Data.sessionSaved = "token";
  GetEventSaveItem(kNearCity, kFirstEvent);
  Save(true);

  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) files.push_back(entry.path().filename());
  // The folder holds no closet or progress file, and the credential file checked next is not among
  // its entries, so it lies outside.
  EXPECT_THAT(files, testing::UnorderedElementsAre("lock", "preferences.json"));
  EXPECT_TRUE(FileText(CredentialFile::For(DataFolder::Path())));
  // The money set above is missing here, and so is the session, while the consent is kept.
  EXPECT_EQ(Json::parse(*FileText("preferences.json")).dump(),
            R"({"GameProgressSaveVersion":1,"gdpr_consent":1,"gdpr_consent_answered":0})");
  EXPECT_EQ(cloudCopies, 0);
  EXPECT_FALSE(log.Contains("token"));

  Data.tutorialFinished = 1;
  Save(true);
  // The same call now reaches every hook, which shows that the tutorial flag alone had held them
  // back.
  EXPECT_EQ(cloudCopies, 4);
  cloudHooks = {};
}

TEST_F(Saves, AFailureAtAnyStepOfAFullSaveLeavesEveryFileOldOrNew) {
  // Every file must exist, since each optional is dereferenced unchecked. Position i means the
  // same file in each array that the loop below compares.
  const auto files = [&] {
    return std::array{*FileText("i.es3"), *FileText("p.es3"), *FileText("preferences.json"),
                      *FileText(CredentialFile::For(DataFolder::Path()))};
  };
  StartAfterTutorial();
  EventSaveItem& event = GetEventSaveItem(kNearCity, kFirstEvent);
  const auto saveVersion = [&](int version) {
    // Large enough to take several writes.
    PlayerManager::Inventory().outfitSaves.assign(200 + version, {});
    Data.currentMoney = event.score = version;
    Data.sessionSaved = std::to_string(version);
    Save(true);
    return files();
  };
  // This is the reference for the new contents. Saving version 2 again later has to give the very
  // same bytes.
  const auto after = saveVersion(2);

  int failingStep = 0;
  // Each round lets a later file operation fail. If a save takes 30 operations, numbered 0 to 29,
  // the round for 30 meets no fault, failed becomes false and the loop ends.
  for (bool failed = true; failed; ++failingStep) {
    // Going back to version 1 makes the old and new contents differ, so a file that mixes them
    // would match neither.
    const auto before = saveVersion(1);
    const std::size_t complaints = log.Complaints().size();
    int step = 0;
    SetFileFault([&] { return step++ == failingStep; });
    const auto found = saveVersion(2);
    SetFileFault(nullptr);
    // The counter passes failingStep only if the operation with that number was actually asked
    // for.
    failed = step > failingStep;
    // One fault is to be reported once, not once for each file that it affects.
    EXPECT_EQ(log.Complaints().size() - complaints, failed ? 1U : 0U) << failingStep;
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_TRUE(found[i] == before[i] || found[i] == after[i]) << "step " << failingStep << ", file " << i;
    }
    // Nothing has changed since the failed save, so this one succeeds only if the unwritten
    // records are still remembered as unsaved.
    Save(true);
    EXPECT_TRUE(files() == after) << "the next save did not make up for step " << failingStep;
  }
  // The last round found no fault and still raised the number, so this demands at least 24
  // operations. It guards against a loop that ends early because the faults are no longer
  // consulted.
  EXPECT_GT(failingStep, 24);
}

TEST_F(Saves, LegacyFilesAreUpgradedAndRemovedOnlyOnceWritten) {
  WriteFile("i.dat", R"({"inventoryes3": {"type": "Inventory", "value": {"wearableHeadNew": [201], "wearablesCombined":
    [{"ID": 102, "type": "BODY"}, {"ID": 102, "type": "BODY"}, {"ID": 201, "type": "HEAD"}, {"ID": 301, "type": "BODY"}]}}})");
  WriteFile("p.dat", R"({"progresses3": {"type": "GameProgressSave", "value": {"eventsSaveItems": [
    {"eventID": 1, "highestStarsCount": 5, "previousHighestStarsCount": 4}, {"eventID": 2, "highestStarsCount": 3}]}}})");
  StartAfterTutorial();
  // Writes left over from the start are finished first, so that the fault meets only the save
  // below.
  DiskWrites::Flush();
  int cloudCopies = 0;
  cloudHooks.saveInventory = [&](bool) { ++cloudCopies; };
  SetFileFault([] { return true; });
  Save(true);
  SetFileFault(nullptr);
  cloudHooks = {};
  // As no new file could be written, the old one is still the only copy and has to stay. The cloud
  // gets nothing either.
  EXPECT_TRUE(FileText("i.dat"));
  EXPECT_EQ(cloudCopies, 0);

  Start();
  Save(true);
  EXPECT_FALSE(FileText("i.dat") || FileText("p.dat"));
  // With the old files gone, this start shows that the new ones alone carry everything.
  Start();
  const Inventory3& closet = PlayerManager::Inventory();
  EXPECT_THAT(closet.wearablesCombined.IDs(), ElementsAre(kRedTop, kBob, kTan));
  // The old list names the item twice, which becomes one entry with a counter of 1.
  EXPECT_EQ(closet.wearablesCombined.Find(kRedTop)->counter, 1);
  EXPECT_THAT(closet.wearableAesthetics(), ElementsAre(kTan));
  EXPECT_TRUE(closet.HasNewHead() && !closet.HasNewBody());
  // Stars are converted to a lower scale: 5 and 3 together give 4, and a previous best of 4
  // becomes 2.
  EXPECT_EQ(GetTotalStars(), 4);
  // The old events name no campaign, so they are found under campaign 0.
  EXPECT_EQ(GetEventSaveItem(0, 1).previousHighestStarsCount, 2);
}

TEST_F(Saves, UndecodableFilesAreSetAsideAndTheBestRemainingRecordIsUsed) {
  // The space after the second escape is needed: a hex escape takes in every hex digit that
  // follows, and the f of the next word is one.
  WriteFile("i.dat", "\x01\xff foreign");
  WriteFile("i.es3",
            R"({"inventoryes3": {"type": "Inventory2", "value": {"wearablesCombined": {"102": {"type": 1}}}}})");
  WriteFile("p.es3", R"({"progresses3": {"type": "GameProgressSave", "value": {"eventsSaveItems": 4}}})");
  StartAfterTutorial();
  Save(true);
  // The stored type name selects the reader, so an older record inside the newer file is still
  // upgraded and used.
  EXPECT_TRUE(PlayerManager::Inventory().wearablesCombined.contains(kRedTop));
  EXPECT_EQ(FileText("i.dat.damaged"), "\x01\xff foreign");
  EXPECT_THAT(FileText("p.es3.damaged").value_or(""), HasSubstr(": 4"));
  EXPECT_TRUE(log.Contains("Failed to deserialize (Progress). Reason: eventsSaveItems: not a list"));
}

TEST_F(Saves, DamagedPreferenceTextsFallBackOneByOne) {
  for (const char* key :
       {"collections_owned", "avatarOutfitItems", "defaultHairID", "popupShopFreeCoinsStartTimer", "penezi"}) {
    Preferences::SetString(key, "{oops");
  }
  Preferences::SetString("city_unlock_force", "12;x;34;");
  Preferences::SetString("shopFreeBoxStartTimerMultiple", "x|7");
  Preferences::SetString("boxShopState", "1x1");
  Preferences::SetInt("rewardPoints", 4);
  StartAfterTutorial();
  // One complaint for each of the five texts set in the loop. The lists below are mended element
  // by element without any.
  EXPECT_EQ(log.Complaints().size(), 5U);
  EXPECT_EQ(Data.popupShopFreeCoinsStartTimer, -1);
  EXPECT_EQ(Data.rewardPoints, 4);
  // The readable cities are kept and only the x is dropped.
  EXPECT_EQ(Data.city_unlock_force, "12;34;");
  // An unreadable flag becomes 0, and the text is filled up to its twelve flags.
  EXPECT_EQ(Data.boxShopState, "101000000000");
  // The timer that cannot be read and the one that is absent become 0, while the 7 keeps its
  // position.
  EXPECT_THAT(shopFreeBoxStartTimerMultiple_Cache, ElementsAre(0, 7, 0));
  // The collections are built up again from the closet, which holds the plain top from the start.
  EXPECT_THAT(collectionsSave.at(0).IDs, ElementsAre(kPlainTop));
  EXPECT_EQ(avatarOutfit.combinedItems.size(), 6U);
}

TEST_F(Saves, AStartRepairsTheClosetAndWatchesTheCollections) {
  WriteFile("i.es3", R"({"inventoryes3": {"type": "Inventory3", "value": {"wearableBodyNew": [999],
    "wearablesCombined": {"999": {"type": "BODY"}, "301": {"type": "HEAD", "counter": 1}}}}})");
  StartAfterTutorial();
  Inventory3& closet = PlayerManager::Inventory();
  // Item 999 is unknown and goes, with its mark. The bob, which the start adds, takes the freed
  // place and so comes before the tan.
  EXPECT_THAT(closet.wearablesCombined.IDs(), ElementsAre(kBob, kTan));
  EXPECT_TRUE(closet.IsNew(Item(kBob)) && closet.IsNew(Item(kTan)));
  EXPECT_FALSE(closet.HasNewBody());

  IdList found;
  onItemAddToInventoryCollection = [&](std::int64_t id) { found.push_back(id); };
  for (const auto id : {kCrown, kCrown, kFlats}) closet.AddItem(Item(id));
  onItemAddToInventoryCollection = nullptr;
  // The second crown is already recorded, and the flats belong to no collection.
  EXPECT_THAT(found, ElementsAre(kCrown));
}

TEST_F(Saves, NothingStaleOverwritesARecordThatWasJustLoadedOrMerged) {
  StartAfterTutorial();
  StartTimers();
  CloudSave cloud = ExportPrefsToCloudSave();
  cloud.city_unlock_force = "502;";
  cloud.rewardPoints = 7;
  // A whole daily period passes, so the running timers would have reason to draw new tasks during
  // the frames below. The imported record must come through unchanged.
  WallClock::Skip(kDailyTaskPeriodMillis);
  ImportPrefsFromCloudSave(cloud);
  Frame::StepFor(0.5f);
  SaveInternal();
  EXPECT_EQ(ToJsonText(ExportPrefsToCloudSave()), ToJsonText(cloud));

  LoadAtOnce();
  // At this point the text has been loaded but the lists made from it have not. A save that wrote
  // the old lists back would lose city 502.
  SaveInternal();  // As the sign-in does before the records are prepared.
  PrepareLoadedRecords();
  EXPECT_THAT(forceUnlockedCities, ElementsAre(kFarCity));
}

// Three hundred thousand unknown items, each marked new: a repair that went through the marks once for every item it
// drops would make some 10^11 steps and not end within the test's ten minutes. It goes through them once.
TEST_F(Saves, AClosetOfHundredsOfThousandsOfUnknownItemsIsRepairedInOnePass) {
  constexpr int kUnknown = 300'000;
  std::string owned = R"("201":{"type":"HEAD"})", marks;
  for (int i = 0; i < kUnknown; ++i) {
    owned += fmt::format(R"(,"{}":{{"type":"BODY","insertionOrder":{}}})", 1'000'000 + i, i);
    // The marks are used for both the body and the head list, so the repair has to clear each list
    // of all the unknown items.
    marks += fmt::format("{}{}", i == 0 ? "" : ",", 1'000'000 + i);
  }
  owned += R"(,"301":{"type":"HEAD","counter":2})";
  // Doubled braces are the format's escape for single ones; the plain pairs take the marks and the
  // items.
  WriteFile("i.es3", fmt::format(R"({{"inventoryes3":{{"type":"Inventory3","value":{{"wearableBodyNew":[{}],)"
                                 R"("wearableHeadNew":[201,{}],"wearablesCombined":{{{}}}}}}}}})",
                                 marks, marks, owned));
  StartAfterTutorial();
  const Inventory3& closet = PlayerManager::Inventory();
  EXPECT_THAT(closet.wearablesCombined.IDs(), ElementsAre(kBob, kTan));
  // The tan is stored as a head item. Moving it to the aesthetics must keep its three copies.
  EXPECT_EQ(closet.wearablesCombined.Find(kTan)->counter, 2);
  EXPECT_TRUE(closet.wearableBodyNew.empty());
  EXPECT_THAT(closet.wearableHeadNew, ElementsAre(kBob));
  EXPECT_THAT(closet.wearableAestheticsNew, ElementsAre(kTan));
}
