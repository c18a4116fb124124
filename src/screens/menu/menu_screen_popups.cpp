// The frame that the menu's announcements share, the quit dialog and the consent canvas.
#include <algorithm>

#include "data/items.h"
#include "engine/core/log.h"
#include "engine/text/unicode.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/window/window.h"
#include "platform/preferences.h"
#include "player/player_manager.h"
#include "screens/menu/blocking_popup.h"
#include "screens/menu/game_city_button.h"
#include "screens/menu/menu_screen.h"
#include "services/analytics_events.h"
#include "services/game_sounds.h"
#include "services/social_center.h"
#include "ui/inventory_item_button.h"
#include "ui/rays.h"
#include "ui/sprite_loader.h"
#include "ui/text_utils.h"
#include "util/delay.h"

namespace {

constexpr float kRayStepSeconds = 0.3f;

// The last city whose collection has the item, or else the first of all.
const GameCityButton* CityButtonOf(const WearableItem& item, const std::vector<GameCityButton*>& buttons) {
  // There must be at least one button. A save entry whose city has no button is passed over.
  const GameCityButton* found = buttons.front();
  for (const CollectionSaveEntry& entry : PlayerManager::collectionsSave) {
    const auto button = std::ranges::find(buttons, entry.campaignID, &GameCityButton::campaignID);
    if (button != buttons.end() && ContainsId(entry.IDs, item.ID)) found = *button;
  }
  return found;
}

}  // namespace

void MenuScreen::BindPopups() {
  ui.commonPopup->OnBackdropTap([this] { HideCommonDialog(); });
  ui.newCasePopupContinue->onClick.Set([this] { HideNewCaseDialog(); });
  ui.newCollectionPopupContinue->onClick.Set([this] { HideNewCollectionDialog(); });

  ui.quitDialog->OnBackdropTap([this] { HideQuitDialog(); });
  ui.quitNoBtn->onClick.Set([this] { HideQuitDialog(); });
  // Saves before the delayed quit, so the progress is handed over while the game still runs.
  ui.quitYesBtn->onClick.Set([this] {
    PlayerManager::Save(true);
    Delay::Execute(*this, Window::Quit, 0.25f);
  });

  ui.gdpr_SignInGuest->onClick.Set([] { SocialCenter::Authenticate_Guest(false); });
}

void MenuScreen::ShowQuitDialog() { ShowBlocking(roles_.navigation, ui.quitDialog); }

void MenuScreen::HideQuitDialog() { HideBlocking(roles_.navigation, ui.quitDialog); }

// The popup counts as busy until ReleaseCommonPopup, which includes the flight of a collection
// item after the frame itself has gone.
bool MenuScreen::CommonPopupBusy() const { return ui.commonPopup->Visible() || commonPopupClosing_; }

bool MenuScreen::CommonPopupShows(const Node* content) const { return ui.commonPopup->Visible() && content->Active(); }

// Each kind of announcement has its own handle, so asking twice for the same kind replaces the
// waiting request and shows it once. Requests of different kinds wait side by side, and the first
// to find the popup free takes it.
void MenuScreen::RequestCommonPopup(TaskHandle& request, Action show) {
  request.Stop();
  request = node->Start(WhenCommonPopupFree(std::move(show)));
}

// Nothing opens unseen behind the dressing screen, or across the tutorial's path.
Task MenuScreen::WhenCommonPopupFree(Action show) {
  // The wait comes before the test, so `show` runs a frame later at the earliest and not inside
  // the caller, even when the popup is free.
  do {
    co_await NextFrame();
  } while (CommonPopupBusy() || !ui.menuCanvas->Enabled() || roles_.progress.IN_PROGRESS);
  show();
}

void MenuScreen::ShowCommonPopup(const std::vector<Node*>& contents, Action onGrown) {
  // All announcements share one frame, so the contents not listed are switched off here, or two of
  // them would lie on top of each other.
  for (const auto& content : ui.commonPopup->content->Children())
    content->SetActive(std::ranges::count(contents, content.get()) > 0);
  ShowBlocking(roles_.navigation, ui.commonPopup, std::move(onGrown));
}

// `onHidden` must end in ReleaseCommonPopup. False when that content does not show, or is already closing.
bool MenuScreen::HideCommonPopup(const Node* content, Action onHidden) {
  if (!CommonPopupShows(content) || commonPopupClosing_) return false;
  // Set before hiding starts, so that a second tap during the closing is refused and `onHidden` is
  // not started twice. Input stays blocked until ReleaseCommonPopup.
  commonPopupClosing_ = true;
  roles_.navigation.BlockInput(true);
  ui.commonPopup->Hide(std::move(onHidden));
  return true;
}

void MenuScreen::ReleaseCommonPopup() {
  // Cleared first, because HideCommonPopup refuses while it is set and the next announcement could
  // not be closed. Queued collection items follow at once, ahead of the requests that wait for a
  // free popup, and input is handed back here only when none is queued.
  commonPopupClosing_ = false;
  for (const auto& content : ui.commonPopup->content->Children()) content->SetActive(false);
  if (commonPopupQueue.empty()) {
    roles_.navigation.BlockInput(false);
  } else {
    ShowNextCollectionItem();
  }
}

// Calls all the hiders without asking which one is meant: each acts only if its own content shows.
// The calendar is not forced, so its page may still refuse.
void MenuScreen::HideCommonDialog() {
  HideNewCaseDialog();
  HideNewCollectionDialog();
  HideOutfitOfTheDayDialog();
  HideDailyRewardsOnlineDialog(false);
}

void MenuScreen::ShowNewCaseDialog(const WearableItemCase* box) {
  // `box` is kept as a pointer through the wait, so it must outlive it, and it needs at least one
  // sprite.
  RequestCommonPopup(newCaseRequest_, [this, box] {
    ui.newCasePopupImg->sprite = nullptr;
    DataManager::GetSpriteFromBundleAsync(ui.newCasePopupImg, box->sprites.front().spritePath);
    ui.newCasePopupCaseName->SetText(Unicode::ToUpper(TextUtils::GetWearableTranslation(*box)));
    ShowCommonPopup({ui.newCasePopupContentGO}, [this] { TurnRays(ui.newCasePopupRays, kRayStepSeconds); });
  });
}

void MenuScreen::HideNewCaseDialog() {
  HideCommonPopup(ui.newCasePopupContentGO, [this] {
    StopRays(ui.newCasePopupRays);
    ReleaseCommonPopup();
  });
}

// Skips the wait of RequestCommonPopup: a free popup opens at once. Of three items found together
// the first is shown, and the other two follow in order, each when the one before is released.
void MenuScreen::ShowNewCollectionDialog(const WearableItem* item) {
  commonPopupQueue.push_back(item);
  if (!CommonPopupBusy()) ShowNextCollectionItem();
}

void MenuScreen::ShowNextCollectionItem() {
  const WearableItem* item = commonPopupQueue.front();
  commonPopupQueue.pop_front();
  ui.newCollectionPopupIib->SetItemAuto(item);
  // The second tile lies outside the popup, so it can still be seen flying once the frame has
  // closed.
  ui.newCollectionPopupIibFloating->SetItemAuto(item);
  ShowCommonPopup({ui.newCollectionPopupContentGO}, [this] { TurnRays(ui.newCollectionPopupRays, kRayStepSeconds); });
}

// The flight starts when the popup has finished hiding. The sound plays only if the closing really
// began, not on a repeated tap.
void MenuScreen::HideNewCollectionDialog() {
  const auto fly = [this] { node->Start(FlyCollectionItemToItsCity()); };
  if (HideCommonPopup(ui.newCollectionPopupContentGO, fly)) GameSounds::PlaySfx_Claim();
}

// Runs with the popup still marked as closing, so no other announcement opens across the flight.
// The tile may be destroyed during either wait, hence the handle and the test after each.
Task MenuScreen::FlyCollectionItemToItsCity() {
  StopRays(ui.newCollectionPopupRays);
  const GameCityButton* city = CityButtonOf(*ui.newCollectionPopupIibFloating->wiRef, ui.gameEventButtons);
  const Handle<Node> tile = ui.newCollectionPopupIibFloating->node;
  tile->position = ui.newCollectionPopupIib->node->position;
  tile->SetScale(1.15f)->SetActive(true);
  // Keeps the tile's own x, so it flies straight up or down to the height of the city's picture.
  const Vec2 landing{tile->WorldPosition().x, city->activeBgImage->node->WorldPosition().y};
  co_await Tween(tile).WorldPosition(landing, 0.55f).Ease(Ease::InOutBack);
  if (tile) {
    co_await Tween(tile).Scale(0, 0.4f).Ease(Ease::OutBack);
    if (tile) tile->SetActive(false);
  }
  ReleaseCommonPopup();
}

void MenuScreen::ShowOutfitOfTheDayDialog_Request() {
  RequestCommonPopup(outfitRequest_, [this] {
    ShowCommonPopup({ui.discordPopupContentGO, ui.outfitOfTheDayPopupContentGO}, [] {
      AnalyticsEvents::DiscordPopupVisible();
      Preferences::SetInt("ShowDiscordDialog", 1);
    });
  });
}

void MenuScreen::HideOutfitOfTheDayDialog() {
  HideCommonPopup(ui.outfitOfTheDayPopupContentGO, [this] { ReleaseCommonPopup(); });
}

// True means that the calendar was requested, not that it is visible yet. False means that it
// already shows.
bool MenuScreen::ShowDailyRewardsOnlineDialog() {
  if (DailyRewardsOnlineDialogVisible()) return false;
  Log::Debug("ShowDailyRewardsOnlineDialog");
  RequestCommonPopup(calendarRequest_, [this] {
    Log::Debug("ShowDailyRewardsOnlineDialog 2");
    ShowCommonPopup({ui.dailyRewardsPopupContentGO}, nullptr);
  });
  return true;
}

bool MenuScreen::DailyRewardsOnlineDialogVisible() const { return CommonPopupShows(ui.dailyRewardsPopupContentGO); }

// Forcing also cancels a request that still waits and overrules the page's MayClose. Without force
// a waiting request is left alone, and without a page nothing objects to the closing.
void MenuScreen::HideDailyRewardsOnlineDialog(bool force) {
  if (force) {
    calendarRequest_.Stop();
  } else if (!DailyRewardsOnlineDialogVisible() || (calendarPage_ && !calendarPage_->MayClose())) {
    return;
  }
  HideCommonPopup(ui.dailyRewardsPopupContentGO, [this] { ReleaseCommonPopup(); });
}
