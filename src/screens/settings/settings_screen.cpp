// Opening and closing the settings, their tabs and their links.
#include "screens/settings/settings_screen.h"

#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/input_field.h"
#include "platform/app_version.h"
#include "platform/links.h"
#include "platform/settings.h"
#include "screens/settings/avatar_popup.h"
#include "screens/settings/store_rate_popup.h"
#include "screens/settings/switches.h"
#include "ui/screen_scaling.h"
#include "ui/skin.h"
#include "ui/state_button.h"

namespace {

constexpr float kOpenSeconds = 0.35f, kCloseSeconds = 0.25f;

// The lambda keeps its own copy of the address, so the reference that BindLinks passes need not
// outlive the call. A link that cannot be opened leaves its button disabled.
void BindLink(Button* button, const std::string& address) {
  button->SetInteractable(Links::CanOpen(address));
  button->onClick.Set([address] { Links::Open(address); });
}

}  // namespace

void SettingsScreen::Init() {
  backBtn->onClick.Set([this] { Close(); });
  BindLinks();
  for (int i = 0; i < kSwitchCount; ++i) {
    settingSwitchBtns[i]->onClick.Set([this, i] { ToggleSwitch(i); });
    // Puts each switch where the player's saved value has it, without writing to the save.
    SetButtonState(i, kSwitches[i].On());
  }
  languageBtn->onClick.Set([this] { ChangeLangOnClick(); });
  gameVersion->SetText("Zovastyle | Version: " + AppVersion());
  // Hides the screen at once, without the slide of Close. Open moves the sheet past the edge first
  // whenever it finds this canvas disabled.
  settingsCanvas->SetEnabled(false);

  profileTabBtn->OnClick([this] { SelectTab(true); });
  generalTabBtn->OnClick([this] { SelectTab(false); });
  avatarButton->onClick.Set([this] { avatarSelectorPopup->Show(); });
  userNameInput->onEndEdit.Set([this](const std::string& typed) { SaveDisplayName(typed); });
  avatarSelectorPopup->Hide(true);
  SelectTab(true);
}

void SettingsScreen::BindLinks() {
  const Settings::Addresses& links = CurrentSettings().links;
  BindLink(socialPageBtns[0], links.socialPage1);
  BindLink(socialPageBtns[1], links.socialPage2);
  BindLink(socialPageBtns[2], links.socialPage3);
  BindLink(brelkaBtn, links.website);
  BindLink(discordBtn, links.chatGroup);
  BindLink(customerSupport, links.support);
  BindLink(privacyPolicy, links.privacyPolicy);
  BindLink(termsAndConditions, links.termsAndConditions);
  rateGame->onClick.Set([this] { popups_.ShowStoreRatePopup(); });
}

// Still true while the sheet slides out, because Close disables the canvas at the end of its
// slide.
bool SettingsScreen::Visible() const { return settingsCanvas->Enabled(); }

void SettingsScreen::SetVisible(bool visible) { visible ? Open() : Close(); }

// Opened again in the middle of a closing slide, the sheet is still visible, so it keeps its
// position and turns back from there. The input stays blocked until the slide in completes.
void SettingsScreen::Open() {
  HoldInput(true);
  RefreshProfileUI();
  // The window may have changed its width since the last time.
  if (!Visible()) contentRt->position.x = CanvasUtils::CanvasSize().x;
  settingsCanvas->SetEnabled(true);
  sheetGroup_->blocksRaycasts = true;

  // Over the dressing screen the general tab is chosen before the lock goes on, since the lock
  // covers the profile tab. Over the menu the tab chosen last stays.
  const bool dressing = navigation_.DressingShows();
  if (dressing) SelectTab(false);
  gameplayLock->SetActive(dressing);
  ShowLanguage();

  // A closing slide may still be running. Left alone, it would end by disabling the canvas that
  // was just enabled.
  Tween(contentRt).Kill();
  Tween(contentRt).X(0, kOpenSeconds).Ease(Ease::OutBack).OnComplete([this] { HoldInput(false); });
}

// Raises no blocker of its own. Its last step lowers the one that Open raised, in case this slide
// replaced the opening one before that could finish.
void SettingsScreen::Close() {
  if (userNameInput->Editing()) Input::Focus(nullptr);
  if (avatarSelectorPopup->Visible()) avatarSelectorPopup->Hide();
  sheetGroup_->blocksRaycasts = false;
  Tween(contentRt).Kill();
  Tween(contentRt).X(CanvasUtils::CanvasSize().x, kCloseSeconds).Ease(Ease::InBack).OnComplete([this] {
    settingsCanvas->SetEnabled(false);
    HoldInput(false);
  });
}

// Lowers only a blocker that this screen raised: a popup may be opening while it slides out.
void SettingsScreen::HoldInput(bool hold) {
  // The exchange stores the new state and returns the old one, so the navigation hears of changes
  // alone: two calls with true block once, and false without a hold does nothing.
  if (std::exchange(holdsInput_, hold) != hold) navigation_.BlockInput(hold);
}

void SettingsScreen::SelectTab(bool profile) {
  profileTabBtn->SetActive(profile);
  generalTabBtn->SetActive(!profile);
  profileContentGO->SetActive(profile);
  generalContentGO->SetActive(!profile);
}
