// Whole runs on a data folder that is full, read-only or holds a damaged file.
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/core/files.h"
#include "game/tutorial/tutorial.h"
#include "platform/data_folder.h"
#include "platform/disk_writes.h"
#include "play/shop_moves.h"
#include "support/log_capture.h"
#include "support/part_processes.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGift = 1234;
constexpr char kStorageNotice[] = "storageOkButton";

// No file can grow while it lives, as on a full disk.
struct FullDisk {
  FullDisk() {
    // A write beyond the size limit raises this signal, which would end the process. Ignored, it
    // lets the write fail with "File too large" instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops to zero. The hard one stays, or the destructor could not raise the
    // soft one again without privileges.
    const rlimit none{0, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

  rlimit before;
};

// Root may write anywhere, so it acts as another user meanwhile.
struct ReadOnly {
  explicit ReadOnly(const fs::path& data) : folder(data) {
    // The parent must be open to others, as the user switched to below has to pass through it to
    // reach the folder.
    fs::permissions(folder.parent_path(), fs::perms{0755});
    fs::permissions(folder, fs::perms{0555});
    fs::permissions(folder / "lock", fs::perms{0444});
    // Only the effective user changes. The real one stays root, which is what allows the
    // destructor to switch back.
    if (getuid() == 0) {
      EXPECT_EQ(seteuid(65534), 0);
    }
  }
  ~ReadOnly() {
    // Comes first, because the other user does not own the folder and could not change its
    // permissions. For a run that is not root it changes nothing.
    EXPECT_EQ(seteuid(getuid()), 0);
    fs::permissions(folder, fs::perms{0700});
    fs::permissions(folder / "lock", fs::perms{0600});
  }

  fs::path folder;
};

// Each test starts from a folder that an earlier run has filled, with the records of that run in
// kept for comparison.
class DamagedFolder : public PlayTest {
 protected:
  // Something in each of the four records, on the device and in the cloud.
  void SetUp() override {
    Play([this](Harness& game) {
      const CampaignItem& city = *DataManager::loadedCampaignItems[0];
      PlayerManager::GetEventSaveItem(city.ID, city.events[0].ID).score = 777;
      PlayerManager::avatarOutfit.ID = 42;
      game.GiveItem(DataManager::GetAllLoadedHeadBodyAestheticsItems().back()->ID);
      game.GiveCoins(kGift);
      // Losing focus and two more seconds let the game write its records before the snapshot is
      // taken and the run ends.
      game.SetFocus(false);
      game.Step(2);
      kept["records"] = Records(game);
    });
  }

  static Json Records(const Harness& game) {
    const Json state = game.State();
    // The order matters: ExpectCoinsAfterRestart takes the coins from place 0.
    return {state["playerprefs"]["currentMoney"], state["inventory"]["wearablesCombined"],
            state["gameprogress"]["eventsSaveItems"], state["avatar"]};
  }

  // For a run that must prepare something before the game starts.
  static void InOwnProcess(const Action& run) { ForkedCopy::Run(run); }

  // Counts from the coins that SetUp saved, so 0 means that nothing earned since then was kept.
  void ExpectCoinsAfterRestart(int more) {
    Play([&](Harness&) { EXPECT_EQ(PlayerManager::Data.currentMoney, kept["records"][0].get<int>() + more); });
  }

  // Gives five coins and expects the log to blame preferences.json for the given reason. The coins
  // stay in the running game, so a caller whose later save works must count them.
  void SaveInVain(Harness& game, const std::string& reason) {
    LogCapture log;
    game.GiveCoins(5);
    game.Step(2);
    EXPECT_THAT(log.Complaints(),
                testing::Contains(testing::AllOf(testing::HasSubstr("preferences.json"), testing::HasSubstr(reason))));
  }
};

TEST_F(DamagedFolder, AFullDiskAtTheStartLosesNothingAndTheGameGoesOn) {
  // The disk must be full before the game starts, which Play leaves no room for.
  InOwnProcess([this] {
    const FullDisk full;
    Harness game(options);
    game.FinishStartUp();
    SaveInVain(game, "File too large");
    // Takes back the five coins of SaveInVain, so that the records in memory can be compared with
    // the saved ones.
    game.GiveCoins(-5);
    EXPECT_EQ(Records(game), kept["records"]);
    // These nine are earned and lost, as the disk is still full on quitting. The restart finds the
    // old sum, undamaged.
    game.GiveCoins(9);
    game.Quit();
  });
  ExpectCoinsAfterRestart(0);
}

TEST_F(DamagedFolder, SavesResumeWhenThereIsRoomAgain) {
  Play([this](Harness& game) {
    {
      const FullDisk full;
      SaveInVain(game, "File too large");
    }
    // The next save carries the five coins that failed before and this one, which makes six after
    // the restart.
    game.GiveCoins(1);
    game.StepFrame();
  });
  ExpectCoinsAfterRestart(6);
}

TEST_F(DamagedFolder, SavesResumeWhenItCanBeWrittenAgain) {
  Play([this](Harness& game) {
    game.Step(2);
    game.SetNetwork(false);
    {
      // Lives for this block alone; at its end the folder can be written again and the coins below
      // are saved.
      const ReadOnly readOnly(options.data);
      SaveInVain(game, "Permission denied");
    }
    game.GiveCoins(1);
    game.StepFrame();
  });
  ExpectCoinsAfterRestart(6);
}

TEST_F(DamagedFolder, ThePlayerIsToldOnceASpellAndTheFirstWriteThatWorksKeepsEverything) {
  Play([this](Harness& game) {
    // Held in an optional so that the disk can be freed and filled again in the middle of the run.
    std::optional<FullDisk> full(std::in_place);
    game.GiveCoins(1);
    game.WaitFor(kStorageNotice);
    EXPECT_TRUE(game.Look().Shows("Your progress can't be saved"));
    full.reset();
    game.GiveCoins(1);
    EXPECT_TRUE(game.StepUntil([&] { return !game.Look().Find(kStorageNotice); }, 2)) << "it goes by itself";

    // A second spell begins after a save has worked, so the notice may appear once more.
    full.emplace();
    game.GiveAll();
    game.WaitFor(kStorageNotice);
    game.Back();
    game.Step(1);
    EXPECT_FALSE(game.Look().Find("quitNoBtn")) << "the back key closed the notice, and nothing beneath it";
    // Another save fails within the same spell, and this time without a notice.
    game.GiveCoins(1);
    game.Step(2);
    EXPECT_FALSE(game.Look().Find(kStorageNotice)) << "once a spell";
    full.reset();
    // Only the player record asks to be written, and the closet goes along.
    PlayerManager::SaveInternal(false);
    game.Step(1);
    EXPECT_FALSE(DiskWrites::Failing());
    // Taken anew, since the run has added coins and the whole closet to what SetUp kept.
    kept["records"] = Records(game);
  });
  Play([this](Harness& game) { EXPECT_EQ(Records(game), kept["records"]); });
}

TEST_F(DamagedFolder, WhatIsPlayedWhileTheServerCannotStartOutlivesItsOlderCopies) {
  InOwnProcess([this] {
    std::optional<FullDisk> full(std::in_place);
    Harness game(options);
    game.FinishStartUp();
    // There is room again only after the start, so the server missed its chance while the device
    // can save. At the next start the nine coins must win over the server's older record.
    full.reset();
    game.GiveCoins(9);
    game.Step(2);
  });
  ExpectCoinsAfterRestart(9);
}

TEST_F(PlayTest, ANewPlayerOnAFullDiskIsToldWhySheCannotSignInAndPlaysOnceThereIsRoom) {
  // With the tutorial on and an empty folder she is a new player who has to sign in first.
  options.skipTutorial = false;
  ForkedCopy::Run([this] {
    std::optional<FullDisk> full(std::in_place);
    Harness game(options);
    game.Press(kStorageNotice);  // Told at the start, as the consent flags cannot be kept.
    game.Press("gdpr_SignInGuest");
    game.WaitFor(kStorageNotice);
    EXPECT_TRUE(game.Look().Shows("Your guest account can't be set up"));
    game.Press(kStorageNotice);
    full.reset();
    game.Press("gdpr_SignInGuest");
    // A tutorial stage of 0 or more shows that the second sign-in got her into the game.
    EXPECT_TRUE(game.StepUntil([] { return TutorialProgress::Shared().currentStage >= 0; }))
        << "the game's server started";
    EXPECT_FALSE(game.Look().Find(kStorageNotice));
  });
}

TEST_F(DamagedFolder, AReadOnlyFolderIsRefusedByName) {
  const ReadOnly readOnly(options.data);
  EXPECT_THAT(
      [&] { DataFolder::Open(options.data); },
      testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(options.data.string() + ": Permission denied")));
}

struct DamagedFile : DamagedFolder, testing::WithParamInterface<const char*> {};

TEST_P(DamagedFile, IsReportedAndKeptAndNoRecordIsLost) {
  // The first part of the path is what gets set aside: for server/server.db that is the whole
  // server folder, for the others the file itself.
  const fs::path name = GetParam(), file = options.data / name, top = *name.begin();
  // Two rounds on the same file. The first cuts it in half, the second keeps its length but
  // overwrites the latter half. As the name .damaged is taken by then, the second copy must get
  // .2.damaged.
  for (const std::string suffix : {".damaged", ".2.damaged"}) {
    // Throws if the file is missing, so the second round also proves that the first one wrote a
    // new file.
    std::string bytes = ReadFile(file).value();
    if (suffix == ".damaged") {
      bytes.resize(bytes.size() / 2);
    } else {
      std::fill(bytes.begin() + bytes.size() / 2, bytes.end(), '\xA5');
    }
    std::ofstream(file) << bytes;

    const fs::path aside = top.string() + suffix;
    InOwnProcess([&] {
      LogCapture log;
      Harness game(options);
      game.FinishStartUp();
      // Makes the game save, which gives the next round a whole file to damage.
      game.SetFocus(false);
      game.Step(3);
      EXPECT_EQ(Records(game), kept["records"]);
      EXPECT_TRUE(log.Contains("is kept as " + aside.string()));
    });
    // The copy must hold the damaged bytes unchanged. For the server it lies inside the renamed
    // folder, as server.damaged/server.db.
    EXPECT_EQ(ReadFile(name == top ? options.data / aside : options.data / aside / name.filename()), bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedFile,
                         testing::Values("preferences.json", "i.es3", "p.es3", "credentials.json", "notifications.json",
                                         "remote_settings.json", "server/server.db"));

}  // namespace
