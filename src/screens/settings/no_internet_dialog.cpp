/*
 * Shows the dialog when the device is reported offline and hides it when it is back online. A flag
 * keeps the popup from being shown or hidden twice, while the countdown's handle keeps repeated
 * reports from restarting a running count.
 */
#include "screens/settings/no_internet_dialog.h"

#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/text/message.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/anti_cheat_utils.h"
#include "ui/popup.h"
#include "ui/screen_scaling.h"
#include "util/time_utils.h"

namespace {

constexpr int kRetrySeconds = 5;

}  // namespace

void NoInternetDialog::Load() {
  MakeRootCanvas(Scenes::Load("noInternet"), "noInternetDialog", Sort::kNoConnection.layer)
      ->node->Add<NoInternetDialog>();
}

void NoInternetDialog::Awake() {
  BuildLayout();
  retryButton->onClick.Set([this] { Retry(); });
  AntiCheatUtils::onInternetAvailable.Add(*this, [this](bool online) { online ? Hide() : Show(); });
}

void NoInternetDialog::Show() {
  if (countdown_.Running()) return;
  // After a finished countdown the dialog is still up, so a further call restarts only the count.
  if (!std::exchange(up_, true)) popup->Show();
  countdown_ = node->Start(CountDown());
}

void NoInternetDialog::Hide() {
  if (!std::exchange(up_, false)) return;
  countdown_.Stop();
  popup->Hide();
}

void NoInternetDialog::Retry() {
  // Has to come first, since Show() returns at once while the countdown runs.
  countdown_.Stop();
  AntiCheatUtils::IS_ONLINE ? Hide() : Show();
}

Task NoInternetDialog::CountDown() {
  // Writes six captions, from 5 down to 0, with a second between them. Reaching 0 only ends the
  // count; it neither retries nor hides.
  for (int left = kRetrySeconds; left >= 0; --left) {
    const std::string time = TimeUtils::ConvertMillisToStringMS(left * TimeUtils::kMillisPerSecond);
    retryButtonText->SetText(Localization::Message("NoInternetRetry", time));
    if (left > 0) co_await WaitForSeconds(1);
  }
}
