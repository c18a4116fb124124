// The whole game against a game server in another process.
#include <atomic>
#include <fstream>

#include "data/color_utils.h"
#include "engine/core/files.h"
#include "engine/core/workers.h"
#include "platform/device_identifier.h"
#include "platform/game_server_client.h"
#include "platform/http.h"
#include "platform/local_notifications.h"
#include "play/moves.h"
#include "screens/menu/menu_screen.h"
#include "services/game_sounds.h"
#include "services/social_center.h"
#include "support/child_process.h"

namespace {

using PlayerManager::Data;

// Each test has a server process of its own on an empty folder, and the options of the fixture
// point every run at it until a test changes options.server.
class Online : public PlayTest {
 protected:
  // The members below are built before this body runs, so the server already has its address. The
  // current time replaces the fixed date that PlayTest's constructor set.
  Online() {
    DeviceIdentifier::Force("the-device-of-ada");
    options.server = server.address;
    options.clockMillis = TimeUtils::CurrentTimeMillisUnixUtc();
    Install();
  }

  // A new folder. The keyring outlives it, and keeps the device id it signed in with.
  void Install() {
    // Has to be read before the folder is removed. On the first call there is no such file, and
    // "{}" stands in for it. Of what it holds only sessionDeviceId is written back.
    const Json credentials = Json::parse(ReadFile(options.data / "credentials.json").value_or("{}"));
    std::filesystem::remove_all(options.data);
    std::filesystem::create_directories(options.data);
    std::ofstream(options.data / "settings.json") << Json{{"server", {{"key", kTestServerKey}}}};
    if (credentials.contains("sessionDeviceId")) {
      std::ofstream(options.data / "credentials.json") << Json{{"sessionDeviceId", credentials["sessionDeviceId"]}};
    }
  }

  // Call it from inside a script and after a sign-in, since it dereferences the session. A reply
  // without a value leaves the text empty, which is no valid JSON, so the parse throws and
  // RunScript reports it.
  static Json CloudCopy(const std::string& key) {
    std::string text;
    GameServerClient(CurrentSettings().server).ReadObject(*SocialCenter::session, "saves", key, [&](auto reply) {
      text = reply.value.value_or("");
    });
    // The callback writes to a local of this function, so it has to run before the return. First
    // the request is waited out, then its completion is run here; the other way round the text
    // would still be empty.
    Workers::WaitIdle();
    Workers::RunCompleted();
    return Json::parse(text);
  }

  // Declared before the server, so that the folder exists when the process starts and is removed
  // only after the process object is gone.
  TempFolder serverFolder;
  ServerProcess server{serverFolder.Path(), "0", {"--content", serverFolder.Path()}};
};

// The first run fills the account, the second starts from an emptied folder, and the third has no
// server to ask.
TEST_F(Online, AReinstallGetsAllFourRecordsBackAndSkipsTheTutorial) {
  // Both runs use the same list, so the two sides compare field by field. It reads the game's
  // globals and has to be called within a run.
  const auto whatSheHas = [](Harness& game) {
    const Json state = game.State();
    return Json{Data.currentMoney.Value(),
                Data.currentDiamonds.Value(),
                Data.dailyRewards,
                Data.music,
                state["inventory"]["wearablesCombined"],
                state["gameprogress"],
                state["avatar"]};
  };
  Play([&](Harness& game) {
    Moves::PlayShow(game, 0);
    game.GiveAll();
    Data.music = 0;
    PlayerManager::avatarOutfit.hairColor = ColorUtils::hair_Colors[3];
    kept = whatSheHas(game);
    game.Quit();
  });

  Install();
  // With the tutorial skipped by option, the missing arrow below would prove nothing. Here only
  // the progress that came back can keep it away.
  options.skipTutorial = false;
  Play([&](Harness& game) {
    game.Step(1);
    EXPECT_EQ(whatSheHas(game), kept);
    EXPECT_FALSE(game.Look().pointedAt);
    EXPECT_TRUE(game.Look().Shows(std::to_string(Data.currentMoney)));
    Moves::OpenEvent(game, 1);
  });

  // They reached the device too, although that run ended without a save.
  options.server = "http://127.0.0.1:1";
  // Nothing is expected to answer at this address, so the three stars and the music setting have
  // to come from the folder that the second run left.
  Play([](Harness&) {
    EXPECT_EQ(PlayerManager::GetTotalStars(), 3);
    EXPECT_EQ(Data.music, 0);
  });
}

TEST_F(Online, MonthsOfPlayThatMeetAServerWithAFreshAccountsCopiesStayAndAreSent) {
  Play([&](Harness& game) {
    Moves::PlayShow(game, 0);
    game.GiveAll();
    Data.currentMoney = 40'000;
    kept["items"] = PlayerManager::Inventory().WearableCount();
    game.Quit();
  });

  // Another folder with the same device id, as all folders of one user once had, begins afresh on another server.
  TempFolder otherFolder, otherServerFolder;
  // It has its own folder, so it knows nothing of the account that the first run made.
  const ServerProcess otherServer{otherServerFolder.Path(), "0", {"--content", otherServerFolder.Path()}};
  const std::filesystem::path played = options.data;
  // These two files carry the key and the device id but none of her progress. The kept values are
  // not affected by the change of folder, because kept.json lies beside the data folder and not in
  // it.
  for (const char* file : {"settings.json", "credentials.json"}) copy_file(played / file, otherFolder.Path() / file);
  options.data = otherFolder.Path();
  options.server = otherServer.address;
  Play([&](Harness& game) {
    game.Step(2);
    kept["freshCoins"] = Data.currentMoney.Value();
    game.Quit();
  });

  // Her old folder, but still the other server, which by now holds the fresh account's records
  // under the same device id.
  options.data = played;
  Play([&](Harness& game) {
    game.Step(2);
    EXPECT_EQ(Data.currentMoney, 40'000);
    EXPECT_EQ(PlayerManager::Inventory().WearableCount(), kept["items"]);
    // The server's copy has to change as well, or the fresh records would still be there for the
    // next start.
    EXPECT_EQ(CloudCopy("playerprefs")["currentMoney"], 40'000);
    const auto keptCopies = std::ranges::count_if(std::filesystem::directory_iterator(played), [](const auto& file) {
      return file.path().filename().string().starts_with("records-from-server-");
    });
    EXPECT_EQ(keptCopies, 1);
  });
  // If the fresh account also had 40,000 coins, the checks above would pass whichever side had
  // won.
  EXPECT_NE(kept["freshCoins"], 40'000);
}

// The end of coins1 is not a date, and that must not spoil the entries after it. Buttons count
// from zero, so button 3 is coins4: 1000 gems less 350 leaves 650.
TEST_F(Online, TheRemoteSettingsSetASalePriceAndTheRatePrompt) {
  std::ofstream(serverFolder.Path() / "remote_settings.json") << R"({"production":{
    "coins1": {"value": 1, "end": "soon"},
    "coins4": {"value": 350, "end": "2999-01-01T00:00:00Z"},
    "ratePopupShowConfig": {"minLevel": 7, "minResultStars": 2}}})";
  Play([](Harness& game) {
    Data.currentDiamonds = 1000;
    CloseMenuPopups(game);
    game.Press("coinsBtn");
    game.Press("popupShopBtnCoins[3]");
    EXPECT_EQ(Data.currentDiamonds, 650);
    EXPECT_EQ(MenuScreen::popupRateDialog_MinLevel, 7);
    EXPECT_EQ(MenuScreen::popupRateDialog_MinStars, 2);
  });
}

TEST_F(Online, LosingTheFocusSavesSendsSchedulesTheRemindersAndHushesTheGame) {
  Play([](Harness& game) {
    using LocalNotifications::Status;
    game.Step(2);
    Data.currentMoney = 4321;
    // Quarters and halves are exact in binary, so the colour can be compared as text below. The
    // fourth component is not given here and arrives as 1.
    PlayerManager::Inventory().hairColor = {0.25f, 0.5f, 1};
    game.SetFocus(false);
    game.Step(0.2f);
    EXPECT_TRUE(GameSounds::inst->mainMusic.IsPaused());
    EXPECT_EQ(CloudCopy("playerprefs")["currentMoney"], 4321);
    EXPECT_EQ(CloudCopy("inventory")["hairColor"].dump(), R"({"x":0.25,"y":0.5,"z":1,"w":1})");
    for (int id = 1; id <= 6; ++id) EXPECT_EQ(LocalNotifications::StatusOf(id), Status::Scheduled) << id;

    game.SetFocus(true);
    game.Step(0.1f);
    EXPECT_FALSE(GameSounds::inst->mainMusic.IsPaused());
    for (int id = 1; id <= 6; ++id) EXPECT_EQ(LocalNotifications::StatusOf(id), Status::NotFound) << id;
  });
  options.server = "http://127.0.0.1:1";
  // The first run never calls Quit, and this one has no server, so the coins can only come from
  // the save made when the focus went.
  Play([](Harness&) { EXPECT_EQ(Data.currentMoney, 4321); });
}

// Each call used to wait out its own time-out after the last one had: the cloud reads, then the account, the remote
// settings, the outfit of the day, the sends. Now the reads go out together, and what follows them fails at once.
TEST_F(Online, AServerThatTakesCallsAndNeverAnswersHoldsTheStartForOneTimeOut) {
  Play([](Harness&) {});
  Launch([](Harness& game) {
    // Atomic, because requests can be made from several worker threads at once.
    std::atomic<int> asked = 0;
    Http::SetStandIn([&](const Http::Request&) {
      ++asked;
      return Http::Response{.error = "Timeout was reached", .timedOut = true};
    });
    game.FinishStartUp();
    EXPECT_EQ(asked, 4);
    Http::SetStandIn(nullptr);
  });
}

}  // namespace

namespace {

TEST_F(Online, ALateSignInKeepsTheOutfitInHandAndReadsTheCloudBackOnTheHomeMenu) {
  // A server that is down at the start comes back while she dresses for a show.
  TempFolder lateFolder;
  // The temporary process ends with this statement and only its address is kept, so the game
  // starts with nobody listening there.
  std::string address = ServerProcess(lateFolder.Path()).address;
  options.server = address;
  Play([&](Harness& game) {
    Moves::OpenEvent(game, 0);
    Moves::PickFirst(game, Category::kDress);
    const Json worn = game.State()["worn"];
    ASSERT_FALSE(SocialCenter::IsLoggedIn());

    // The new process has to take the old port, as the game goes on calling the same address: one
    // that ends in ":5000" gives "5000".
    const ServerProcess late(lateFolder.Path(), address.substr(address.rfind(':') + 1));
    ASSERT_TRUE(game.StepUntil([] { return SocialCenter::IsLoggedIn(); }, 60));
    game.Step(3);
    EXPECT_TRUE(Harness::Controller().gameScreen->ui.gameCanvas->Enabled());
    EXPECT_EQ(game.State()["worn"], worn);
    // The flag is the test's sign of whether the cloud was read: 0 while she dresses, 1 once she
    // is back on the menu.
    EXPECT_EQ(Data.gdprConsentAnswered, 0) << "the sign-in ended before the cloud was read";

    game.Press("share_ReturnToMenuButton");
    EXPECT_TRUE(game.StepUntil([] { return Data.gdprConsentAnswered == 1; }, 10));
    game.Step(1);
    EXPECT_TRUE(GameController::INIT_PASSED);
    game.WaitFor("playBtn");
  });
}

}  // namespace
