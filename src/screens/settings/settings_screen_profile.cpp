/*
 * Fills the profile tab from the account and sends an edited name back. Each refresh restarts one
 * waiting task, which unlocks the name field once the account is known, and a finished save
 * refreshes again.
 */
#include "engine/text/unicode.h"
#include "engine/ui/input_field.h"
#include "platform/social_network.h"
#include "screens/settings/settings_screen.h"
#include "services/social_center.h"
#include "ui/skin.h"

namespace {

// Decoded first, so that a space of several bytes is compared as one character. Empty text counts
// as blank too.
bool IsBlank(const std::string& text) {
  return Unicode::Decode(text).find_first_not_of(U" \u00a0\u2002\u2003\u2009\u200b\u202f\u3000") == std::u32string::npos;
}

}  // namespace

void SettingsScreen::RefreshProfileUI() {
  // Ends the earlier wait, or two tasks could write to the same texts.
  accountWait_.Stop();
  accountWait_ = node->Start(ShowNameOnceKnown());
  const bool linked = SocialNetwork::Get().IsLoggedIn();
  socialLinkBtn->node->SetActive(!linked);
  socialLogOutBtn->node->SetActive(linked);
}

Task SettingsScreen::ShowNameOnceKnown() {
  const auto showUserID = [this] {
    userID->SetText("User ID: " + (SocialCenter::session ? SocialCenter::UserName() : "-"));
  };
  showUserID();
  userNameInput->interactable = false;
  if (!SocialCenter::accountUser) userNameInput->SetText("-");
  while (!SocialCenter::accountUser) co_await NextFrame();
  // The session may have come during the wait, so the ID is written again.
  showUserID();
  userNameInput->interactable = true;
  // The answer to one edit may arrive in the middle of the next.
  if (!userNameInput->Editing()) userNameInput->SetText(SocialCenter::accountUser->displayName);
}

void SettingsScreen::SaveDisplayName(const std::string& typed) {
  if (!SocialCenter::accountUser) return;
  // A blank name puts the old one back in the field, and the save below reads the field, not
  // `typed`.
  if (IsBlank(typed)) userNameInput->SetText(SocialCenter::accountUser->displayName);
  SocialCenter::SaveAccountAsync(userNameInput->GetText(), std::nullopt, [self = Handle(this)] {
    if (self) self->RefreshProfileUI();
  });
}
