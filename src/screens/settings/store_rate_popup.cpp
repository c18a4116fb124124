/*
 * Builds the rate dialog hidden behind three buttons' handlers: yes opens the store page and hides
 * it, the other two just hide it.
 */
#include "screens/settings/store_rate_popup.h"

#include "engine/ui/button.h"
#include "platform/links.h"
#include "platform/settings.h"
#include "ui/popup.h"

void StoreRatePopup::Awake() {
  BuildLayout();
  closeBtn->onClick.Set([this] { Hide(); });
  buttonNo->onClick.Set([this] { Hide(); });
  buttonYes->onClick.Set([this] {
    Links::Open(CurrentSettings().links.storePage);
    Hide();
  });
}

bool StoreRatePopup::Visible() const { return popup->Visible(); }

void StoreRatePopup::Show() {
  // Checked at each showing, as the answer can change between two of them.
  buttonYes->SetInteractable(Links::CanOpen(CurrentSettings().links.storePage));
  popup->Show();
}

void StoreRatePopup::Hide() { popup->Hide(); }
