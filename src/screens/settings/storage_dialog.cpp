/*
 * Listens for failed disk writes and for trouble with the sign-in or the account, and shows one
 * shared popup with the matching title and text. Awake subscribes, Show builds the layout at its
 * first call, and Hide gives the keyboard back.
 */
#include "screens/settings/storage_dialog.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"
#include "platform/disk_writes.h"
#include "services/social_center.h"
#include "ui/popup.h"
#include "ui/screen_scaling.h"

namespace {

constexpr char kNotSavedTitle[] = "Storage_Title", kNotSavedText[] = "Storage_Text";
constexpr char kNoSignInTitle[] = "Storage_SignInTitle", kNoSignInText[] = "Storage_SignInText";
constexpr char kOutOfReachTitle[] = "Storage_AccountOutOfReachTitle",
               kOutOfReachText[] = "Storage_AccountOutOfReachText";
constexpr char kNewAccountTitle[] = "Storage_NewAccountTitle", kNewAccountText[] = "Storage_NewAccountText";

}  // namespace

void StorageDialog::Load() {
  MakeRootCanvas(Scenes::Load("storage"), "storageDialog", Sort::kStorage.layer)->node->Add<StorageDialog>();
}

void StorageDialog::Awake() {
  DiskWrites::FailingChanged().Add(*this,
                                   [this](bool failing) { failing ? Show(kNotSavedTitle, kNotSavedText) : Hide(); });
  SocialCenter::onSignInImpossible.Add(*this, [this] { Show(kNoSignInTitle, kNoSignInText); });
  SocialCenter::onAccountOutOfReach.Add(*this, [this] { Show(kOutOfReachTitle, kOutOfReachText); });
  SocialCenter::onNewAccountForPlayedFolder.Add(*this, [this] { Show(kNewAccountTitle, kNewAccountText); });
  // Writes may have begun to fail before the subscription above, and that change would not be
  // announced again.
  if (DiskWrites::Failing()) Show(kNotSavedTitle, kNotSavedText);
}

void StorageDialog::OnKey(Key key) {
  if (key == Key::Escape || key == Key::Backspace) Hide();
}

// Built when first needed, which most runs never are, so that the start-up does not pay for it.
// Holding the keyboard keeps the back key from what lies beneath.
void StorageDialog::Show(const char* titleTerm, const char* textTerm) {
  // The popup's pointer is null until the layout exists, so the button is bound once.
  if (!popup) {
    BuildLayout();
    storageOkButton->onClick.Set([this] { Hide(); });
  }
  title->node->Get<Localize>()->SetTerm(titleTerm);
  text->node->Get<Localize>()->SetTerm(textTerm);
  Input::Focus(this);
  // With the dialog already up, a new message just replaces the terms, and the popup is not shown
  // a second time.
  if (!std::exchange(up_, true)) popup->Show();
}

void StorageDialog::Hide() {
  // Gives up the keyboard only while this dialog holds it, so as not to take it from another
  // owner.
  if (Input::Focused() == this) Input::Focus(nullptr);
  // Hide may come before any Show, when the popup is still null; `up_` is false then and keeps it
  // from being used.
  if (std::exchange(up_, false)) popup->Hide();
}
