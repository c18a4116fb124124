#include "services/online_game.h"

namespace {

using CloudSaves = OnlineGame;

TEST_F(CloudSaves, AReinstallGetsAllFourRecordsBackAndKeepsThem) {
  PlayFirstRun(7);
  Reinstall();
  InRun([&] {
    Launch(1.5f);
    EXPECT_EQ(Local(), All(7));
    EXPECT_EQ(Count("tutorial"), 0);
    EXPECT_EQ(Count("consent hidden"), 1);
  });
  InRun([&] {
    server.Stop();
    Launch();
    EXPECT_EQ(Local(), All(7));
  });
}

TEST_F(CloudSaves, AReinstallWhoseReadsFailNeverOverwritesTheCloud) {
  PlayFirstRun(7);
  Reinstall();
  InRun([&] {
    Launch(0);
    StepUntil(SocialCenter::IsLoggedIn, "the sign-in");
    server.Stop();
    Frame::StepFor(3);
    EXPECT_EQ(Count("tutorial"), 1);
    server.Start();
    Achieve(1);
    Frame::StepFor(3);
    PlayerManager::FlushCloudSaves(std::chrono::seconds(30));
    EXPECT_EQ(InCloud(), All(7));
  });
  InRun([&] {
    Launch();
    EXPECT_EQ(Local(), All(7));
  });
}

TEST_F(CloudSaves, SavesThatWereNeverAcknowledgedStayAndAreSentAtTheNextStart) {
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
      [&] {  // It dies in mid-play and is back for only one of the records.
        Launch();
        server.Stop();
        Achieve(10);
        Frame::StepFor(3);
        server.Start();
        PlayerManager::SaveInternal();
        Frame::StepFor(3);
        EXPECT_EQ(InCloud(), (Numbers{10, 9, 9, 9}));
      },
  };
  int number = 7;
  PlayFirstRun(number);
  for (const Action& mishap : mishaps) {
    InRun(mishap);
    ++number;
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
    std::ofstream(install->Path() / "i.es3") << "torn";
    server.Stop();
    Launch();
    server.Start();
    PlayerManager::Save();
    Frame::StepFor(3);
    EXPECT_EQ(InCloud(), (Numbers{8, 7, 8, 8}));
    PlayerManager::Save();
  });
  InRun([&] {
    Launch();
    EXPECT_EQ(Local(), (Numbers{8, 7, 8, 8}));
  });
}

TEST_F(CloudSaves, TheCopiesWinUnlessDamagedOrFromAnUnfinishedTutorial) {
  PlayFirstRun(7);
  InRun([&] {
    PutInCloud("playerprefs", R"({"tutorialFinished":0,"currentMoney":9})");
    PutInCloud("avatar", R"({"ID":9})");
    Launch();
    EXPECT_EQ(Local(), All(7));
  });
  InRun([&] {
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
    for (int number = 10; number < 30; ++number) {
      Achieve(number);
      Frame::StepFor(0.1f);
    }
    Frame::StepFor(0.8f);
    EXPECT_EQ(InCloud(), All(7));
    Frame::StepFor(0.3f);
    EXPECT_EQ(InCloud(), All(29));

    Achieve(30);
    PlayerManager::Save(true);
    Frame::StepFor(0.05f);
    EXPECT_EQ(InCloud(), All(30));

    Achieve(31);
    DiskWrites::Flush();
    PlayerManager::FlushCloudSaves(std::chrono::seconds(30));
    EXPECT_EQ(InCloud(), All(31));
    EXPECT_FALSE(exists(install->Path() / "cloud.unsent"));
  });
}

}  // namespace
