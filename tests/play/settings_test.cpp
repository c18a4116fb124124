/*
 * Drives the settings screen, and the offline cover, through presses on named targets and checks
 * what reaches the player's data, the language, the frame rate and the opened links. A test that
 * claims something is kept runs a second session, which starts from what the first one stored.
 * Expected values cross from one session to the next in `kept`, or are checked by a shared lambda
 * that runs in both.
 */
#include "platform/settings.h"
#include "data/avatar_parts.h"
#include "data/color_utils.h"
#include "dressing/game_screen.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "game/game_controller.h"
#include "platform/links.h"
#include "play/moves.h"
#include "play/play_test.h"
#include "player/player_manager.h"
#include "screens/settings/settings_screen.h"
#include "services/social_center.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SettingsPlay : public PlayTest {
 protected:
  // Runs the script with the settings open.
  void InSettings(const std::function<void(Harness&)>& script) {
    // Each call is a whole session of the game, so a test that calls this twice also covers a
    // restart. The wait makes sure the tabs can be pressed before the script starts.
    Play([&](Harness& game) {
      game.Press("settingsBtn");
      game.WaitFor("generalTabBtn");
      script(game);
    });
  }

  // The 0.6 seconds let a screen that was just opened come to rest before it is judged. The
  // expectation does not stop the test, so the snapshot is taken even when problems were found.
  static void Check(Harness& game, const std::string& name) {
    game.Step(0.6f);
    EXPECT_THAT(game.Look().problems, IsEmpty()) << name;
    Snap(game, name);
  }
};

// Empties the field with 30 backspaces, which is enough for names of up to 30 characters; the
// longest name used here has 19. The last step gives the game time to handle the queued Enter.
void Rename(Harness& game, const std::string& name) {
  game.Press("userNameInput");
  for (int i = 0; i < 30; ++i) Input::QueueKey(Key::Backspace);
  game.Type(name);
  Input::QueueKey(Key::Enter);
  game.Step(0.5f);
}

TEST_F(SettingsPlay, EachSwitchFlipsItsOwnSettingAndSurvivesARestart) {
  // Reads the live data anew at each call. The order must match the indices of
  // `settingSwitchBtns`, because the loop below uses one index for both.
  const auto switches = [] {
    const PlayerData& data = PlayerManager::Data;
    return std::vector{data.sounds, data.music, data.notifications, data.power_saver, data.instaBoxOpen};
  };
  InSettings([&](Harness& game) {
    game.Press("generalTabBtn");
    Check(game, "settings_general");
    // Neither on nor off: it counts as off.
    PlayerManager::Data.instaBoxOpen = 7;
    // Taken after the 7 was planted, so the last entry starts as 7 and not as a plain 0 or 1.
    std::vector<int> expected = switches();
    for (size_t i = 0; i < expected.size(); ++i) {
      game.Press(fmt::format("settingSwitchBtns[{}]", i));
      // A 1 becomes 0 and anything else becomes 1, so the planted 7 turns into 1 on its first
      // press. Comparing the whole list after each press also shows that no other setting moved.
      expected[i] = expected[i] != 1;
      EXPECT_EQ(switches(), expected);
    }
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    kept["switches"] = expected;
  });
  // The settings screen stays closed here: the stored values, and the frame rate of 30, must be in
  // force from the start of the session.
  Play([&](Harness&) {
    EXPECT_EQ(Json(switches()), kept["switches"]);
    EXPECT_EQ(Time::TargetFrameRate(), 30);
  });
}

TEST_F(SettingsPlay, TheLanguageButtonVisitsEveryLanguageAndTheChoiceIsKept) {
  InSettings([&](Harness& game) {
    game.Press("generalTabBtn");
    std::vector<std::string> visited;
    // One press for each language goes once round the cycle. The starting language therefore comes
    // up last, and a language that was skipped or met twice would fail the comparison below.
    for (size_t i = 0; i < Localization::Languages().size(); ++i) {
      game.Press("languageBtn");
      visited.push_back(Localization::CurrentLanguage());
      Check(game, "settings_" + visited.back());
    }
    EXPECT_THAT(visited, testing::UnorderedElementsAreArray(Localization::Languages()));
    EXPECT_EQ(visited.back(), "English");
    // One press more moves on from English to the first language visited. Ending on English would
    // prove nothing, since the next session could show it without having stored a choice.
    game.Press("languageBtn");
    kept["language"] = visited.front();
  });
  Play([&](Harness&) { EXPECT_EQ(Localization::CurrentLanguage(), kept["language"]); });
}

TEST_F(SettingsPlay, ANameIsShownAsTypedAndKeptAndABlankOneIsRefused) {
  // Mixes text that looks like markup with Cyrillic and Korean letters. The tags must appear as
  // typed instead of changing the size or breaking the line.
  const std::string name = "<size=99>Мия 미아<br>";
  InSettings([&](Harness& game) {
    EXPECT_TRUE(game.Look().Shows("User ID: " + SocialCenter::UserName()));
    Check(game, "settings_profile");
    Rename(game, name);
    // Three spaces count as blank, so the name entered just before has to stay on the screen and
    // in the next session.
    Rename(game, "   ");
    EXPECT_TRUE(game.Look().Shows(name));
    Check(game, "settings_name");
  });
  InSettings([&](Harness& game) { EXPECT_TRUE(game.Look().Shows(name)); });
}

TEST_F(SettingsPlay, OnlyLinksWithAnAddressOpen) {
  Play([&](Harness& game) {
    std::vector<std::string> opened;
    // Records the address instead of opening it, and answers true through the comma operator.
    Links::SetOpener([&](const std::string& address) { return opened.push_back(address), true; });
    Settings settings = CurrentSettings();
    settings.links.support = "https://example.org/help";
    SetCurrentSettings(settings);
    // Runs again so that the screen takes up the links just changed. The store page set further
    // down needs no second call, because the rating popup is opened anew after it.
    Harness::Controller().settingsScreen->Init();

    game.Press("settingsBtn");
    game.Press("generalTabBtn");
    game.Press("customerSupport");
    EXPECT_FALSE(game.Look().Find("privacyPolicy"));
    game.Press("rateGame");
    Check(game, "rate_popup");
    EXPECT_FALSE(game.Look().Find("buttonYes"));
    // The key closes the popup, not the screen beneath it.
    game.Back();

    // `settings` still holds the support address, so setting it again adds the store page without
    // losing the other link.
    settings.links.storePage = "https://example.org/store";
    SetCurrentSettings(settings);
    game.Press("rateGame");
    game.Press("buttonYes");
    game.WaitFor("rateGame");
    // The exact list also shows that the first visit to the rating popup, made without a store
    // page, opened nothing.
    EXPECT_THAT(opened, ElementsAre(settings.links.support, settings.links.storePage));
  });
}

TEST_F(SettingsPlay, OverTheDressingScreenTheProfileAndTheLanguageAreLocked) {
  Play([&](Harness& game) {
    game.Press("arena_FreeStylingBtn");
    game.Step(1.5f);
    game.Press("settingsBtn");
    game.WaitFor("settingSwitchBtns[0]");
    Check(game, "settings_locked");
    EXPECT_FALSE(game.Look().Find("profileTabBtn"));
    EXPECT_FALSE(game.Look().Find("languageBtn"));
    // The button that opened the settings closes them too. The block on the rest of the interface
    // must go with them, or the dressing screen could not be used afterwards.
    game.Press("settingsBtn");
    game.Step(0.5f);
    EXPECT_FALSE(Harness::Controller().settingsScreen->Visible());
    EXPECT_FALSE(GameController::BlockUI());
  });
}

TEST_F(SettingsPlay, TheAvatarsRowsWrapAndAnEditSurvivesARestart) {
  // Rows 0 to 5 are the six entries of `combinedItems` in order, and row 6 is the hair colour,
  // which is stored apart. A left press on a first entry wraps to the last one, a right press
  // moves to entry 1, and left then right on row 2 comes back to entry 0.
  const auto expectEdited = [] {
    using namespace DataManager;
    EXPECT_THAT(PlayerManager::avatarOutfit.combinedItems,
                ElementsAre(avatarEyesIDs.back(), avatarHairIDs[1], avatarEarringsIDs[0], avatarMakeupIDs[0],
                            avatarGlassesIDs.back(), avatarSkinsIDs[0]));
    EXPECT_TRUE(PlayerManager::avatarOutfit.hairColor.Equals(ColorUtils::hair_Colors.back()));
  };
  InSettings([&](Harness& game) {
    game.Press("avatarButton");
    for (const char* arrow :
         {"leftSwitch[0]", "rightSwitch[1]", "leftSwitch[2]", "rightSwitch[2]", "leftSwitch[4]", "leftSwitch[6]"}) {
      game.Press(arrow);
    }
    expectEdited();
  });
  InSettings([&](Harness& game) {
    expectEdited();
    game.Press("avatarButton");
    Check(game, "avatar_editor");
    EXPECT_TRUE(game.Look().Shows(Localization::Translate(ColorUtils::hair_Colors_LocKeys.back())));
    game.Back();
    game.WaitFor("avatarButton");
  });
}

// A new player wears no earrings, make-up or glasses, and the editor says "none" in the form that agrees with each.
TEST_F(SettingsPlay, TheAvatarsNoneAgreesWithItsRow) {
  const struct {
    const char* language;
    std::vector<std::string> nones;  // earrings, make-up, glasses
  } cases[] = {
      {"French", {"Aucune", "Aucun", "Aucune"}},
      {"Spanish", {"Ninguno", "Ninguno", "Ninguna"}},
      {"Portuguese (Brazil)", {"Nenhum", "Nenhuma", "Nenhum"}},
      {"English", {"None", "None", "None"}},
  };
  for (const auto& [language, nones] : cases) {
    // Set before the session begins, so the game starts up in this language.
    options.language = language;
    InSettings([&](Harness& game) {
      game.Press("avatarButton");
      game.Step(0.6f);
      for (int row = 2; row <= 4; ++row) {
        // Searches from the arrow's parent, so that the text belongs to this row. Several rows can
        // say the same word, and a look at the whole screen could not tell them apart. Row 3, for
        // example, is compared with `nones[1]`, the make-up.
        const Node* arrow = Harness::Controller().settingsScreen->node->Find(fmt::format("leftSwitch[{}]", row));
        ASSERT_NE(arrow, nullptr) << row;
        std::vector<std::string> shown;
        for (const Text* text : arrow->Parent()->GetAllWithin<Text>()) shown.push_back(text->GetText());
        EXPECT_THAT(shown, testing::Contains(nones[row - 2])) << language << ", row " << row;
      }
    });
  }
}

TEST_F(SettingsPlay, AStoredAvatarWithUnknownPartsStartsFromTheFirstEntries) {
  Play([&](Harness& game) {
    // Stores an eye ID that is in no list, a known hair, and nothing for the four remaining parts;
    // the colour below is not in the palette either.
    PlayerManager::avatarOutfit.combinedItems = {12345, DataManager::avatarHairIDs[3]};
    PlayerManager::avatarOutfit.hairColor = {0.1f, 0.9f, 0.1f};
    game.Quit();
  });
  // The unknown eye ID is expected to raise this error while the stored avatar is read, and
  // without the entry the error would fail the test.
  allowedErrors = {"GetIndexOfItem"};
  InSettings([&](Harness& game) {
    using namespace DataManager;
    game.Press("avatarButton");
    // The unknown eyes count as entry 0, so one press to the right gives entry 1. The known hair
    // keeps entry 3 and the missing parts are filled with their first entries.
    game.Press("rightSwitch[0]");
    EXPECT_THAT(PlayerManager::avatarOutfit.combinedItems,
                ElementsAre(avatarEyesIDs[1], avatarHairIDs[3], avatarEarringsIDs[0], avatarMakeupIDs[0],
                            avatarGlassesIDs[0], avatarSkinsIDs[0]));
    EXPECT_TRUE(PlayerManager::avatarOutfit.hairColor.Equals(ColorUtils::hair_Colors[0]));
  });
}

TEST_F(SettingsPlay, GoingOfflineCoversTheGameUntilTheConnectionIsBack) {
  // `Launch` hands over the game before its start-up is done, so the connection can be cut while
  // it loads; the script then calls `FinishStartUp` itself.
  Launch([&](Harness& game) {
    game.SetNetwork(false);
    game.WaitFor("retryButton");
    Check(game, "offline_loading");
    game.SetNetwork(true);
    game.Step(1.5f);
    game.FinishStartUp();

    game.SetNetwork(false);
    game.WaitFor("retryButton");
    // The retry button is the one thing left to tap, so nothing beneath the cover can be reached.
    EXPECT_EQ(game.Look().targets.size(), 1);
    game.Step(2);
    EXPECT_TRUE(game.Look().Shows("00:03"));
    // Retrying without a connection restarts the countdown at 00:05. Seven seconds later it shows
    // 00:04, which fits six seconds for 00:05 down to 00:00 and one second of the next round.
    game.Press("retryButton");
    EXPECT_TRUE(game.Look().Shows("00:05"));
    game.Step(7);
    EXPECT_TRUE(game.Look().Shows("00:04")) << "the countdown starts over";
    game.SetNetwork(true);
    // Nothing is pressed here: the cover has to leave by itself once the connection is back.
    game.WaitFor("settingsBtn", 2);
  });
}

}  // namespace
