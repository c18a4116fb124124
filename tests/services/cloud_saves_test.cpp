/*
 * Plays the game through several runs against a test server and checks which side wins when the
 * records on the device and their copies in the cloud differ. A test plays a first run, then
 * tampers with the server, the files or the copies between launches, and compares what the device
 * and the cloud hold afterwards. Frames have to be stepped for a save to go out, about a second
 * after it was made, so the time stepped is part of what is tested. The later tests, on meeting
 * another server or account, also look for the losing side's records in the install folder.
 */
#include <filesystem>
#include <fstream>

#include "platform/atomic_file.h"
#include "services/online_game.h"

namespace {

class CloudSaves : public OnlineGame {
 protected:
  // Records of a player who has come that far: a finished tutorial, the coins, that many items, and three stars in each
  // of that many shows.
  struct Standing {
    int coins, items, shows;
  };

  // Makes the inventory and the shows anew, but of the player's data sets only the tutorial and
  // the coins. Item ids count up from 1000, so each item is a separate wearable and the count
  // comes out as asked.
  static void Fill(PlayerData& data, Inventory3& inventory, GameProgressSave& progress, Standing standing) {
    data.tutorialFinished = 1;
    data.currentMoney = standing.coins;
    inventory = {};
    for (int item = 0; item < standing.items; ++item) {
      inventory.wearablesCombined.Put(1000 + item, {.type = WearableType::BODY});
    }
    progress.eventsSaveItems.clear();
    for (int show = 0; show < standing.shows; ++show) {
      progress.eventsSaveItems.push_back({.campaignID = 1, .eventID = show, .playCount = 2, .highestStarsCount = 3});
    }
  }

  // Changes the game's own records and saves them. The save is only queued for the cloud, so a
  // caller that wants it there has to step the frames for more than a second.
  static void PlayAs(Standing standing) {
    Fill(PlayerManager::Data, PlayerManager::Inventory(), PlayerManager::gameProgress, standing);
    PlayerManager::Save();
  }

  // Puts three records in the cloud behind the game's back; the avatar's copy stays what it was.
  // The coins travel in a CloudSave, the shape the playerprefs copy has there.
  void PutCopiesInCloud(Standing standing) {
    PlayerData data;
    Inventory3 inventory;
    GameProgressSave progress;
    Fill(data, inventory, progress, standing);
    PutInCloud("playerprefs", ToJsonText(CloudSave{.tutorialFinished = 1, .currentMoney = data.currentMoney}));
    PutInCloud("inventory", ToJsonText(inventory));
    PutInCloud("gameprogress", ToJsonText(progress));
  }

  static int Coins(const Json& record) { return record.at("currentMoney").get<int>(); }
  // Asks the server through a client of its own, so the answer does not depend on what the game
  // believes it has sent.
  int CoinsInCloud() {
    return Coins(Json::parse(ReadSave(server.Client(), SignInAsThePlayer(), "playerprefs").value.value()));
  }

  // What was kept of the side that gave way: its player record, or null when nothing was kept.
  Json Kept(const std::string& whose) const {
    for (const auto& file : std::filesystem::directory_iterator(install->Path())) {
      if (!file.path().filename().string().starts_with("records-from-" + whose + "-")) continue;
      // Parsed twice because the file holds each record as JSON text within JSON.
      return Json::parse(Json::parse(ReadFile(file.path()).value()).at("playerprefs").get<std::string>());
    }
    return nullptr;
  }

  bool Complained(std::string_view about) const {
    return std::ranges::any_of(log->Complaints(),
                               [&](const std::string& line) { return line.find(about) != line.npos; });
  }

  // Far enough apart that there is no doubt which side is further on.
  static constexpr Standing kMonthsOfPlay{40'000, 600, 30}, kFreshAccount{0, 48, 0};
};

TEST_F(CloudSaves, AReinstallGetsAllFourRecordsBackAndKeepsThem) {
  PlayFirstRun(7);
  Reinstall();
  InRun([&] {
    // The server still holds the first run's records, so they must come back without a tutorial.
    Launch(1.5f);
    EXPECT_EQ(Local(), All(7));
    EXPECT_EQ(Count("tutorial"), 0);
    EXPECT_EQ(Count("consent hidden"), 1);
  });
  InRun([&] {
    // With the server gone the records can only come from the disk, which shows that the run
    // before stored what it fetched.
    server.Stop();
    Launch();
    EXPECT_EQ(Local(), All(7));
  });
}

TEST_F(CloudSaves, AReinstallWhoseReadsFailNeverOverwritesTheCloud) {
  PlayFirstRun(7);
  Reinstall();
  InRun([&] {
    // Stops right after the sign-in, so the game is logged in but its reads of the copies fail.
    Launch(0);
    StepUntil(SocialCenter::IsLoggedIn, "the sign-in");
    server.Stop();
    Frame::StepFor(3);
    EXPECT_EQ(Count("tutorial"), 1);
    server.Start();
    // Small progress made on an install that knows nothing of the copies. Even the flush below
    // must not send it over the 7 in the cloud.
    Achieve(1);
    Frame::StepFor(3);
    PlayerManager::FlushCloudSaves(std::chrono::seconds(30));
    EXPECT_EQ(InCloud(), All(7));
  });
  InRun([&] {
    // The next start can read the copies, and they replace the little that was played meanwhile.
    Launch();
    EXPECT_EQ(Local(), All(7));
  });
}

TEST_F(CloudSaves, SavesThatWereNeverAcknowledgedStayAndAreSentAtTheNextStart) {
  // Each mishap builds on the state the one before left and raises the number by one: 8, 9, 10.
  const Action mishaps[] = {
      [&] {  // The game is killed within the second.
        Launch();
        Achieve(8);
      },
      [&] {  // The server is down from the start.
        server.Stop();
        Launch();
        EXPECT_EQ(Local(), All(8));
        Achieve(9);
        Frame::StepFor(3);
      },
      [&] {  // It dies in mid-play, and once it is back the next save takes every record still owed along.
        Launch();
        server.Stop();
        Achieve(10);
        Frame::StepFor(3);
        server.Start();
        PlayerManager::SaveInternal();
        Frame::StepFor(3);
        EXPECT_EQ(InCloud(), All(10));
      },
  };
  int number = 7;
  PlayFirstRun(number);
  for (const Action& mishap : mishaps) {
    InRun(mishap);
    ++number;
    // A plain run after the mishap: the new number must have survived on the device and reach the
    // cloud without another save.
    InRun([&] {
      Launch();
      EXPECT_EQ(Local(), All(number));
      EXPECT_EQ(InCloud(), All(number));
    });
  }
}

TEST_F(CloudSaves, ASignInInMidPlayDoesNotRollBackWhatWasPlayedWithoutIt) {
  PlayFirstRun(7);
  InRun([&] {
    // A week outlasts the stored login, so the game needs the server to sign in again, and that is
    // down until after the play.
    WallClock::Skip(kWeekMillis);
    server.Stop();
    Launch();
    Achieve(8);
    Frame::StepFor(3);
    server.Start();
    Frame::StepFor(20);
    EXPECT_EQ(Count("init"), 2);
    EXPECT_EQ(Local(), All(8));
    EXPECT_EQ(InCloud(), All(8));
  });
}

TEST_F(CloudSaves, ALostRecordTakesItsCopyEvenAfterARunInWhichThatCouldNotBeRead) {
  PlayFirstRun(7);
  InRun([&] {
    Launch();
    Achieve(8);
  });
  InRun([&] {
    // Tears the closet's file, the second of the four numbers. The copy of 7 cannot be read at the
    // start either, as the server is down.
    std::ofstream(install->Path() / "i.es3") << "torn";
    server.Stop();
    Launch();
    server.Start();
    PlayerManager::Save();
    Frame::StepFor(3);
    // The three whole records go out as 8. The closet must hold its 7: sending the empty one in
    // its place would destroy the last good copy.
    EXPECT_EQ(InCloud(), (Numbers{8, 7, 8, 8}));
    PlayerManager::Save();
  });
  InRun([&] {
    // Now the copy can be read, and the closet returns with 7 although it was saved twice while it
    // was lost.
    Launch();
    EXPECT_EQ(Local(), (Numbers{8, 7, 8, 8}));
  });
}

TEST_F(CloudSaves, TheCopiesWinUnlessDamagedOrFromAnUnfinishedTutorial) {
  PlayFirstRun(7);
  InRun([&] {
    // The unfinished tutorial rules out the whole set, so even the sound avatar copy is not taken.
    PutInCloud("playerprefs", R"({"tutorialFinished":0,"currentMoney":9})");
    PutInCloud("avatar", R"({"ID":9})");
    Launch();
    EXPECT_EQ(Local(), All(7));
  });
  InRun([&] {
    // The tutorial is finished now, so the coins and the avatar copy left from the last run are
    // taken. The damaged inventory costs only itself: its record stays at 7.
    PutInCloud("playerprefs", R"({"tutorialFinished":1,"currentMoney":9})");
    PutInCloud("inventory", "{not json");
    Launch();
    EXPECT_EQ(Local(), (Numbers{9, 7, 7, 9}));
  });
}

TEST_F(CloudSaves, ASaveWhileTheStartUpLoadsDoesNotKeepTheCopiesOut) {
  PlayFirstRun(7);
  InRun([&] {
    PutInCloud("avatar", R"({"ID":9})");
    Launch(0.2f);
    ASSERT_TRUE(PlayerManager::CLOUD_LOADING && PlayerManager::cloudHooks.saveAvatar) << "in the middle of the load";
    // Saves an avatar of 7 while the copy of 9 is still on its way. If this counted as newer, the
    // copy would be overwritten.
    PlayerManager::Save();
    Frame::StepFor(4);
    EXPECT_EQ(Local(), (Numbers{7, 7, 7, 9}));
    EXPECT_EQ(InCloud(), (Numbers{7, 7, 7, 9}));
  });
}

TEST_F(CloudSaves, ABurstOfSavesGoesOutASecondAfterItsLastOrAtOnceOnLeaving) {
  PlayFirstRun(7);
  InRun([&] {
    Launch();
    // Twenty saves, 10 to 29, a tenth of a second apart, each putting the sending off again. After
    // the last come 0.1 + 0.8 = 0.9 seconds with nothing sent, and 0.3 more pass the full second.
    for (int number = 10; number < 30; ++number) {
      Achieve(number);
      Frame::StepFor(0.1f);
    }
    Frame::StepFor(0.8f);
    EXPECT_EQ(InCloud(), All(7));
    Frame::StepFor(0.3f);
    EXPECT_EQ(InCloud(), All(29));

    Achieve(30);
    // With true the save does not wait its second: 0.05 seconds are enough.
    PlayerManager::Save(true);
    Frame::StepFor(0.05f);
    EXPECT_EQ(InCloud(), All(30));

    Achieve(31);
    // The disk comes first, then the cloud gets up to thirty seconds. Once all is acknowledged,
    // the file that marks what is owed must be gone.
    DiskWrites::Flush();
    PlayerManager::FlushCloudSaves(std::chrono::seconds(30));
    EXPECT_EQ(InCloud(), All(31));
    EXPECT_FALSE(exists(install->Path() / "cloud.unsent"));
  });
}

// A purchase changes the coins and the closet; a later tap the coins again. The closet's copy must not reach the server
// a second before the coins that paid for it.
TEST_F(CloudSaves, RecordsThatWaitLeaveTogetherSoTheServerHoldsOneMoment) {
  PlayFirstRun(7);
  InRun([&] {
    Launch();
    Achieve(8);
    // The closet is due at 1.0 seconds, the coins saved again at 0.9 only at 1.9. At 1.1 both must
    // be there, so what is due takes along what still waits.
    Frame::StepFor(0.9f);
    PlayerManager::Data.currentMoney = 9;
    PlayerManager::SaveInternal();
    Frame::StepFor(0.2f);
    EXPECT_EQ(InCloud(), (Numbers{9, 8, 8, 8}));
  });
}

TEST_F(CloudSaves, MonthsOfPlayThatMeetAnotherServerOrAccountStayAndAreSentAndTheCopiesAreKept) {
  // Three ways in which the records turn out not to belong to the server they meet. The action
  // runs last before the launch, after any move and after the copies are in place.
  const struct {
    const char* marks;
    bool otherServer;
    Action beforeTheStart;
  } meetings[] = {
      {"made with another server", true, [] {}},
      {"made before they knew their place", true, [this] { std::filesystem::remove(install->Path() / "cloud.place"); }},
      {"made with another account", false,
       [this] {
         std::ofstream(install->Path() / "cloud.place")
             << Json{{"server", server.ClientSettings().address}, {"account", "someone-else"}}.dump();
       }},
  };
  for (const auto& [marks, otherServer, beforeTheStart] : meetings) {
    SCOPED_TRACE(marks);
    // A new install folder for each case, so that no place file or kept records carry over.
    install.emplace();
    PlayFirstRun(7);
    InRun([&] {
      Launch();
      PlayAs(kMonthsOfPlay);
      Frame::StepFor(2);
    });
    if (otherServer) MoveToAnotherServer();
    InRun([&] {
      // The server's side has 48 items and no coins, so the device's 40,000 coins must win and be
      // sent, and the beaten copies must be kept in a file.
      PutCopiesInCloud(kFreshAccount);
      beforeTheStart();
      Launch();
      EXPECT_EQ(PlayerManager::Data.currentMoney, 40'000);
      EXPECT_EQ(PlayerManager::Inventory().WearableCount(), 600u);
      EXPECT_EQ(CoinsInCloud(), 40'000);
      EXPECT_EQ(Kept("server"), Json::parse(ToJsonText(CloudSave{.tutorialFinished = 1})));
      EXPECT_TRUE(Complained("meet the server"));
    });
    InRun([&] {
      Launch();
      EXPECT_EQ(PlayerManager::Data.currentMoney, 40'000);
      EXPECT_FALSE(Complained("meet the server")) << "it has met that one";
    });
  }
}

TEST_F(CloudSaves, AMeetingWaitsUntilTheSideThatGivesWayCanBeKept) {
  PlayFirstRun(7);
  InRun([&] {
    Launch();
    PlayAs(kMonthsOfPlay);
    Frame::StepFor(2);
  });
  MoveToAnotherServer();
  InRun([&] {
    PutCopiesInCloud(kFreshAccount);
    // While the fault is set, the server's side cannot be kept. The game then must neither send
    // nor take anything, so the cloud still has 0 coins after the launch.
    SetFileFault([] { return true; });
    Launch();
    SetFileFault(nullptr);
    EXPECT_EQ(PlayerManager::Data.currentMoney, 40'000);
    EXPECT_EQ(CoinsInCloud(), 0);
    EXPECT_TRUE(Complained("nothing is sent or taken"));
  });
  InRun([&] {
    // The meeting was only put off: with the files working again this start keeps the copies and
    // sends the records.
    Launch();
    EXPECT_EQ(CoinsInCloud(), 40'000);
    EXPECT_EQ(Kept("server"), Json::parse(ToJsonText(CloudSave{.tutorialFinished = 1})));
  });
}

TEST_F(CloudSaves, CopiesPlainlyFurtherOnReplaceTheRecordsOfANewServerAndTheseAreKept) {
  PlayFirstRun(7);
  MoveToAnotherServer();
  InRun([&] {
    // The reverse of the meetings above: 7 coins on the device against 40,000 in the cloud. The
    // device gives way, and its 7 is what must be found kept.
    PutCopiesInCloud(kMonthsOfPlay);
    Launch();
    EXPECT_EQ(PlayerManager::Data.currentMoney, 40'000);
    EXPECT_EQ(PlayerManager::Inventory().WearableCount(), 600u);
    EXPECT_EQ(Coins(Kept("device")), 7);
    EXPECT_TRUE(Complained("whose copies are further on"));
  });
}

TEST_F(CloudSaves, AnAbsurdCopyIsRefusedLikeADamagedOne) {
  // All of it is valid JSON with impossible contents: an event number too large for an int, nine
  // stars, negative coins or diamonds, and a negative item id. Parsing alone would let some of
  // these through, so the values have to be checked as well.
  const std::pair<const char*, const char*> copies[] = {
      {"gameprogress", R"({"eventsSaveItems":[{"campaignID":1,"eventID":1e30}]})"},
      {"gameprogress", R"({"eventsSaveItems":[{"campaignID":1,"eventID":2,"highestStarsCount":9}]})"},
      {"playerprefs", R"({"tutorialFinished":1,"currentMoney":-40000})"},
      {"playerprefs", R"({"tutorialFinished":1,"currentDiamonds":-1})"},
      {"inventory", R"({"wearablesCombined":{"-5":{"counter":0,"type":"BODY","insertionOrder":1}}})"},
  };
  PlayFirstRun(7);
  for (const auto& [key, text] : copies) {  // Each stays in the cloud, to be refused again with the next.
    SCOPED_TRACE(text);
    InRun([&] {
      PutInCloud(key, text);
      Launch();
      EXPECT_EQ(Local(), All(7));
      EXPECT_TRUE(Complained("the local record stays"));
    });
  }
}

}  // namespace
