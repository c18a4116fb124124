/*
 * Tests which account a player ends up in, and that she finds it again after restarts, a
 * reinstall, a lost answer, an expired token or a silent keyring. Each InRun is one process of the
 * game, and the next one gets only what the install folder, the keyring and the server have kept.
 * Launch plays the start-up and notes its screens in `seen`, in order. The tests then compare the
 * ids in Credentials, the account that the server gives for an id, and the numbers in Local and
 * InCloud.
 */
#include <gmock/gmock.h>

#include "engine/scene/time.h"
#include "platform/atomic_file.h"
#include "platform/credential_file.h"
#include "platform/credentials.h"
#include "platform/preferences.h"
#include "platform/social_network.h"
#include "services/online_game.h"

using testing::ElementsAre;

namespace {

using SigningIn = OnlineGame;

TEST_F(SigningIn, AFirstRunMakesAnAccountReloadsAndThenStartsTheTutorial) {
  deviceId = "n/a";
  InRun([&] {
    Launch();
    // Two inits, because a new account is reloaded from the cloud: the start-up and the reload
    // hook each run LoadAndInit.
    EXPECT_THAT(seen, ElementsAre("overlay", "init", "init", "fade", "consent hidden", "tutorial"));
    EXPECT_EQ(SocialCenter::accountUser.value().displayName, "User_" + SocialCenter::UserName());
    EXPECT_EQ(PlayerManager::Data.gdprConsent, 1);
    EXPECT_EQ(Credentials::Get("sessionDeviceId").size(), 36u);
    EXPECT_EQ(Credentials::Get("sessionSaved"), SocialCenter::session->authToken);
  });
}

TEST_F(SigningIn, NoOneWhoCanReadTheMachinesFactsReachesANewPlayersAccount) {
  PlayFirstRun(7);
  InRun([&] {
    // Another user of the machine works the id out as the earlier versions did.
    const Session intruder = SignIn(server.Client(), DeviceIdentifier::Derived());
    // A created account means that the server knew nobody by the derived id, and its save is empty
    // text instead of her 7.
    EXPECT_TRUE(intruder.created);
    EXPECT_NE(intruder.userId, SignInAsThePlayer().userId);
    EXPECT_EQ(ReadSave(server.Client(), intruder, "playerprefs").value, "");
    EXPECT_THAT(Credentials::Get("sessionDeviceId"),
                testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  });
}

TEST_F(SigningIn, AnEarlierPlayerWhoseIdIsNotStoredGoesOnWithTheIdSheSignedInWith) {
  const struct {
    const char* folder;
    Action makeIt;
    bool keepsHerAccount;
  } folders[] = {
      {"a saved login", [] { Credentials::Set("sessionSaved", "a-login-of-an-earlier-version"); }, true},
      {"a finished tutorial", [] { Preferences::SetInt("tutorialFinished", 1); }, true},
      {"a lost random id",
       [] {
         Preferences::SetInt("tutorialFinished", 1);
         // This flag marks the id she signed in with as a random one, so the machine's id is not
         // taken up even though the tutorial is finished.
         Preferences::SetInt("sessionDeviceIdRandom", 1);
       },
       false},
      {"nothing played", [] {}, false},
  };
  for (const auto& [folder, makeIt, keepsHerAccount] : folders) {
    SCOPED_TRACE(folder);
    deviceId = std::string("the machine of a player with ") + folder;  // Her account moves away from it.
    install.emplace();
    InRun([&] {
      const Session hers = SignIn(server.Client(), deviceId);  // Made by an earlier version.
      makeIt();
      Launch();
      ASSERT_TRUE(SocialCenter::IsLoggedIn());
      EXPECT_EQ(SocialCenter::UserID() == hers.userId, keepsHerAccount);
      // Her account then moves to a secret id, so the one that others can work out opens nothing at all.
      EXPECT_NE(Credentials::Get("sessionDeviceId"), deviceId);
      EXPECT_EQ(Credentials::Get("sessionDeviceIdNext"), "");
      const auto derived = Ask<Session>(server.Client(), &GameServerClient::AuthenticateDevice, deviceId);
      // In the first two rows the account has moved and the machine's id is refused. In the other
      // two nothing was claimed, and that id is not forbidden.
      EXPECT_EQ(derived.forbidden, keepsHerAccount) << derived.error;
    });
  }
}

TEST_F(SigningIn, AStoredIdThatOthersCouldWorkOutMovesToASecretOneEvenWhenTheAnswerIsLost) {
  for (const bool answerLost : {false, true}) {
    SCOPED_TRACE(answerLost ? "the answer was lost" : "answered");
    deviceId = answerLost ? "a machine whose answer was lost" : "a machine that heard the answer";
    install.emplace();
    InRun([&] {
      const Session hers = SignIn(server.Client(), deviceId);  // Made and stored by an earlier version.
      Credentials::Set("sessionDeviceId", deviceId);
      Preferences::SetInt("tutorialFinished", 1);
      if (answerLost) {
        // The server moved her account, but the device never heard: it holds the old id, and the new one it kept.
        ASSERT_TRUE(Ask<std::monostate>(server.Client(), &GameServerClient::ReplaceDevice, hers,
                                        std::string("the-secret-kept-before-asking"))
                        .value);
        // Two ids are now stored and only this one still opens the account, so the start-up cannot
        // rely on the old one alone.
        Credentials::Set("sessionDeviceIdNext", "the-secret-kept-before-asking");
      }
      Launch();
      ASSERT_TRUE(SocialCenter::IsLoggedIn());
      EXPECT_EQ(SocialCenter::UserID(), hers.userId);
      EXPECT_NE(Credentials::Get("sessionDeviceId"), deviceId);
      EXPECT_TRUE(Ask<Session>(server.Client(), &GameServerClient::AuthenticateDevice, deviceId).forbidden);
      // The move ended the session it was asked with, and the game's saves still arrive.
      Achieve(9);
      Frame::StepFor(2);
      // InCloud signs in with the stored sessionDeviceId, so this also shows that the device holds
      // the very id that her account moved to.
      EXPECT_EQ(InCloud(), All(9));
    });
  }
}

TEST_F(SigningIn, TheMoveIsNotAskedUntilItsNewIdIsKeptAndSurvivesAnotherAccountHavingThatId) {
  const struct {
    const char* mishap;
    Action makeIt;
  } mishaps[] = {
      {"a full disk", [] { SetFileFault([] { return true; }); }},
      {"another account has the new id",
       [this] {
         SignIn(server.Client(), "the-id-that-another-account-has");
         Credentials::Set("sessionDeviceIdNext", "the-id-that-another-account-has");
       }},
  };
  for (const auto& [mishap, makeIt] : mishaps) {
    SCOPED_TRACE(mishap);
    deviceId = std::string("the machine of a player who met ") + mishap;
    install.emplace();
    InRun([&] {
      const Session hers = SignIn(server.Client(), deviceId);  // Made and stored by an earlier version.
      Credentials::Set("sessionDeviceId", deviceId);
      Preferences::SetInt("tutorialFinished", 1);
      makeIt();
      Launch();
      // Lifted before InRun flushes the disk writes, so that what still waits can be written for
      // the next run.
      SetFileFault(nullptr);
      ASSERT_TRUE(SocialCenter::IsLoggedIn());
      EXPECT_EQ(SocialCenter::UserID(), hers.userId);
      // Her account is still where the folder can find it.
      const auto derived = Ask<Session>(server.Client(), &GameServerClient::AuthenticateDevice, deviceId);
      // A refused sign-in has no value. The empty Session turns that into a mismatch printed with
      // the server's error, where value() would throw.
      EXPECT_EQ(derived.value.value_or(Session{}).userId, hers.userId) << derived.error;
      // After a full disk the new id stays pending for another try; an id that belongs to another
      // account is dropped.
      EXPECT_EQ(Credentials::Get("sessionDeviceIdNext") == "", std::string(mishap) != "a full disk");
    });
    InRun([&] {
      Launch();
      ASSERT_TRUE(SocialCenter::IsLoggedIn());
      EXPECT_FALSE(SocialCenter::session->created);
      EXPECT_NE(Credentials::Get("sessionDeviceId"), deviceId);
      EXPECT_TRUE(Ask<Session>(server.Client(), &GameServerClient::AuthenticateDevice, deviceId).forbidden);
    });
  }
}

TEST_F(SigningIn, AReinstallFindsHerAccountThroughTheKeyringAlone) {
  UseKeyring(KeyringKind::Answering);
  PlayFirstRun(7);
  Reinstall();
  InRun([&] {
    Launch();
    EXPECT_EQ(Local(), All(7));
    EXPECT_EQ(Count("tutorial"), 0);
    const std::string id = Credentials::Get("sessionDeviceId");
    // The keyring must hold the id and the writes must be flushed before the file is read, or the
    // file could still show the id on its way there.
    StepUntil([&] { return KeyringStandIn::HeldFor(keyringFile, DataFolder::Path())["sessionDeviceId"] == id; },
              "the id's move to the keyring");
    DiskWrites::Flush();
    EXPECT_EQ(ReadFile(CredentialFile::For(DataFolder::Path())).value_or("").find(id), std::string::npos);
  });
}

TEST_F(SigningIn, AKeyringThatDoesNotAnswerNeverLeadsToASecondAccount) {
  UseKeyring(KeyringKind::Answering);
  PlayFirstRun(7);
  UseKeyring(KeyringKind::Silent);
  Reinstall();
  InRun([&] {
    int told = 0;
    const Subscription telling = SocialCenter::onAccountOutOfReach.Add([&] { ++told; });
    // Forty seconds instead of four, so that repeated attempts would show as a second log line or
    // a second notice.
    Launch(40);
    EXPECT_FALSE(SocialCenter::IsLoggedIn());
    EXPECT_EQ(log->Count("does not answer"), 1);
    EXPECT_EQ(told, 1) << "the player is told once";
  });
  UseKeyring(KeyringKind::Answering);
  InRun([&] {
    Launch();
    ASSERT_TRUE(SocialCenter::IsLoggedIn());
    EXPECT_FALSE(SocialCenter::session->created);
    EXPECT_EQ(InCloud(), All(7));
  });
}

TEST_F(SigningIn, ASavedTokenServesUntilItExpiresAndIsThenReplacedSilently) {
  PlayFirstRun(7);
  // Each run is a new process, so the skips do not add up. After 1 hour and after 163 the saved
  // token still serves; after 168 the overlay shows a new sign-in.
  for (const auto& [skip, signIns] :
       {std::pair(kHourMillis, 0), {kWeekMillis - 5 * kHourMillis, 0}, {kWeekMillis, 1}}) {
    InRun([&] {
      WallClock::Skip(skip);
      Launch();
      EXPECT_TRUE(SocialCenter::IsLoggedIn());
      EXPECT_EQ(Count("overlay"), signIns);
      EXPECT_EQ(Count("init"), 1);
      EXPECT_EQ(Count("tutorial"), 0);
      EXPECT_EQ(Local(), All(7));
    });
  }
}

TEST_F(SigningIn, ALoginThatExpiresInPlayIsRefreshedByTheNextSave) {
  InRun([&] {
    Launch();
    WallClock::Skip(kWeekMillis);
    Achieve(3);
    Frame::StepFor(2);
    EXPECT_EQ(Count("overlay"), 1);
    EXPECT_EQ(InCloud(), All(3));
  });
}

TEST_F(SigningIn, ATokenThatTheServerRejectsCountsAsExpired) {
  PlayFirstRun(7);
  InRun([&] {
    PutInCloud("avatar", R"({"ID":8})");
    // The extra letter spoils the token but leaves sessionDeviceId, with which she can sign in
    // again.
    Credentials::Set("sessionSaved", Credentials::Get("sessionSaved") + "x");
    Launch();
    EXPECT_EQ(Count("overlay"), 1);
    // The 8 was only in the cloud, so the launch read the saves after the new sign-in.
    EXPECT_EQ(Local(), (Numbers{7, 7, 7, 8}));
  });
}

TEST_F(SigningIn, FailedAttemptsPauseLongerAndLongerUntilTheServerIsBack) {
  InRun([&] {
    server.Stop();
    Launch(0);
    std::vector<long> pauses;
    std::optional<double> last;
    // Set after Launch, which fills in the hooks itself. It replaces the note, so `seen` has no
    // overlay below.
    SocialCenter::hooks.showLoginOverlay = [&] {
      if (last) pauses.push_back(std::lround(Time::Now() - *last));
      last = Time::Now();
    };
    Frame::StepFor(20);
    // At 20 seconds this falls between the attempts at 15 and 31, where a second round would add
    // pauses of its own.
    SocialCenter::SaveAccountAsync("Ada");  // Starts Initialize, which must not begin a second round of attempts.
    Frame::StepFor(75);
    // The doubling is capped at 30, where 32 would follow. The seven pauses take 91 of the 95
    // seconds stepped.
    EXPECT_THAT(pauses, ElementsAre(1, 2, 4, 8, 16, 30, 30));
    EXPECT_THAT(seen, ElementsAre("init"));

    server.Start();
    SocialCenter::Authenticate_Guest(false);  // The consent canvas's button, tapped twice.
    SocialCenter::Authenticate_Guest(false);
    Frame::StepFor(40);
    EXPECT_THAT(seen, ElementsAre("init", "init", "fade", "consent hidden", "tutorial"));
    EXPECT_EQ(SocialCenter::accountUser.value().displayName, "Ada");
  });
}

TEST_F(SigningIn, TheTutorialStartsAfterASlowInitialisation) {
  InRun([&] { Launch(); });
  initSeconds = 2;
  InRun([&] {
    Launch();
    // A saved login needs no reload, hence one init. The fade does not wait for it, but hiding the
    // consent canvas and the tutorial do.
    EXPECT_THAT(seen, ElementsAre("fade", "init", "consent hidden", "tutorial"));
  });
}

TEST_F(SigningIn, ASocialProfileNamesAnAccountButNeverOverThePlayersChoice) {
  struct LoggedIn : SocialNetwork {
    bool IsLoggedIn() const override { return true; }
    void Read(const std::string&, std::function<void(std::optional<std::string>)> onAnswer) override {
      onAnswer(R"({"name":"Ada Social"})");
    }
  };
  InRun([&] {
    SocialNetwork::Install(std::make_unique<LoggedIn>());
    Launch();
    EXPECT_EQ(SocialCenter::accountUser.value().displayName, "Ada Social");
    int completed = 0;
    SocialCenter::SaveAccountAsync("Ada", std::nullopt, [&] { ++completed; });
    Frame::StepFor(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(SocialCenter::accountUser->displayName, "Ada");
  });
}

TEST_F(SigningIn, TheLastNameChosenStaysEvenWhenAnEarlierOneIsSlow) {
  InRun([&] {
    Launch();
    // Set after Launch, so that the start-up's requests do not use up the delay.
    holdUpMillis = 300;
    SocialCenter::SaveAccountAsync("First");
    // The request that takes the delay sets it to 0, so 0 means that the server is holding the
    // first name and the second can overtake it. PlayFor passes real time, because the server
    // really sleeps.
    for (int wait = 0; holdUpMillis > 0; ++wait) {
      ASSERT_LT(wait, 10'000) << "the first name never reached the server";
      PlayFor(std::chrono::milliseconds(1));
    }
    SocialCenter::SaveAccountAsync("Second");
    PlayFor(std::chrono::seconds(1));
    EXPECT_EQ(SocialCenter::accountUser->displayName, "Second");
    // The server is asked too, since the device could show the right name while the late one was
    // stored there.
    const Session login = SignInAsThePlayer();
    EXPECT_EQ(Ask<Account>(server.Client(), &GameServerClient::GetAccount, login).value->displayName, "Second");
  });
}

TEST_F(SigningIn, AServerFunctionCalledBeforeTheStartUpWaitsForTheLogin) {
  server.Author("outfits.json", R"({"outfits":[{"items":[5,6],"happyStartHour":18,"happydurationMinutes":90}]})");
  for (int run = 0; run < 2; ++run) {
    InRun([&] {
      std::vector<std::int64_t> items;
      const auto take = [&](const OutfitOfTheDayServer& outfit) { items = outfit.data.combinedItems; };
      SocialCenter::RemoteProcedureCall<OutfitOfTheDayServer>("getootd_js", SocialCenter::VersionPayload(), take);
      SocialCenter::RemoteProcedureCall<OutfitOfTheDayServer>("unknown", "{}", [](auto&) { ADD_FAILURE(); });
      Launch();
      EXPECT_THAT(items, ElementsAre(5, 6));
      // Run 0 makes the account and shows the overlay; run 1 starts from the saved token, so it
      // expects none.
      EXPECT_EQ(Count("overlay"), run == 0);
      EXPECT_EQ(Count("tutorial"), 1);
      EXPECT_EQ(seen.back(), "tutorial");
    });
  }
}

}  // namespace
