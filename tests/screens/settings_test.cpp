// The settings screen alone: its switches, the language, and what it locks over the dressing screen.
#include "engine/scene/time.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "platform/preferences.h"
#include "screen_stage.h"
#include "screens/settings/settings_screen.h"
#include "screens/settings/switches.h"
#include "ui/state_button.h"

namespace {

// The frame rate and the language are global and the tests change both. They are read in the
// initialisers above the screen's, before it is built, and the destructor puts them back.
class Settings : public ScreenStage {
 protected:
  Settings() { settings->Init(); }
  ~Settings() override {
    Time::SetTargetFrameRate(frameRate);
    Localization::SetLanguage(language);
  }

  // A failed assertion here returns from Press alone, and the calling test goes on.
  void Press(const std::string& button) {
    Node* found = settings->node->Find(button);
    ASSERT_NE(found, nullptr) << button;
    found->Get<Button>()->onClick.Invoke();
    Frame::StepFor(0.5f);
  }

  StateButton& GeneralTab() const { return *settings->node->Find("generalTabBtn")->Get<StateButton>(); }

  const int frameRate = Time::TargetFrameRate();
  const std::string language = Localization::CurrentLanguage();
  SettingsScreen* settings = Make<SettingsScreen>(navigation, tabs, popups, wallet);
};

// Reading every switch at once lets a test see a press that also flips a neighbour.
std::array<bool, SettingsScreen::kSwitchCount> Switches() {
  std::array<bool, SettingsScreen::kSwitchCount> on{};
  for (int i = 0; i < std::ssize(on); ++i) on[i] = kSwitches[i].On();
  return on;
}

TEST_F(Settings, EachSwitchFlipsItsOwnSettingAndThePowerSaverTheFrameRate) {
  settings->SetVisible(true);
  Frame::StepFor(0.5f);
  // The first call fetches the tab's handler and the second runs it.
  GeneralTab().OnClick()();
  for (int i = 0; i < SettingsScreen::kSwitchCount; ++i) {
    SCOPED_TRACE(kSwitches[i].term);
    auto expected = Switches();
    expected[i] = !expected[i];
    Press(fmt::format("settingSwitchBtns[{}]", i));
    EXPECT_EQ(Switches(), expected);
    // The switch is known by the save field it points to, not by its place in the list: with the
    // power saver on the rate is 30, with it off 60.
    if (kSwitches[i].field == &CloudSave::power_saver) {
      EXPECT_EQ(Time::TargetFrameRate(), expected[i] ? 30 : 60);
    }
    // Back as it was, the sounds unmuted again.
    Press(fmt::format("settingSwitchBtns[{}]", i));
    expected[i] = !expected[i];
    EXPECT_EQ(Switches(), expected);
  }
}

TEST_F(Settings, TheLanguageButtonGoesToTheNextLanguageKeepsItAndHasTheTabReadItsTexts) {
  // The start is fixed at English, since the button steps from whichever language is current and
  // the test expects German next.
  ASSERT_TRUE(Localization::SetLanguage("English"));
  ASSERT_TRUE(Localization::HasLanguage("German"));
  settings->SetVisible(true);
  Frame::StepFor(0.5f);
  GeneralTab().OnClick()();
  Press("languageBtn");
  EXPECT_EQ(Localization::CurrentLanguage(), "German");
  EXPECT_EQ(Preferences::GetString("language"), "German");
  EXPECT_EQ(log.Count("tab retranslated"), 1);
}

TEST_F(Settings, OverTheDressingScreenItOpensOnTheSwitchesWithTheProfileAndLanguageLocked) {
  // Both passes use the same screen, so the second also shows that the lock is worked out anew at
  // each opening.
  for (const bool dressing : {false, true}) {
    SCOPED_TRACE(dressing ? "over the dressing screen" : "over the menu");
    navigation.dressing = dressing;
    settings->SetVisible(true);
    EXPECT_TRUE(navigation.blocked) << "nothing is tapped while it slides in";
    Frame::StepFor(0.5f);
    EXPECT_FALSE(navigation.blocked);
    EXPECT_TRUE(settings->Visible());
    EXPECT_EQ(settings->gameplayLock->Active(), dressing);
    // Over the menu the screen opens with the general tab not active, so this tab alone tells the
    // two openings apart.
    EXPECT_EQ(GeneralTab().Active(), dressing);

    Press("backBtn");
    EXPECT_FALSE(settings->Visible());
    EXPECT_FALSE(navigation.blocked);
  }
}

}  // namespace
