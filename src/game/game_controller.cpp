/*
 * Brings the main scene up, then runs its back key, input blocker and currency bar. Awake builds
 * the screens behind an opaque fade; Init later fills them from the player's records and sets
 * INIT_PASSED as its last step. Until then Update ignores the back key. The static BlockUI pair
 * works through `game`, so it needs a controller that is awake and has built its scene.
 */
#include "game/game_controller.h"

#include "dressing/game_screen.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/tutorial/tutorial.h"
#include "game/tutorial/tutorial_ui.h"
#include "player/player_manager.h"
#include "rules/tutorial_progress.h"
#include "screens/boxes/shop_menu.h"
#include "screens/closet/menu_inventory_ui.h"
#include "screens/currency/shop_popup.h"
#include "screens/menu/menu_screen.h"
#include "screens/settings/settings_screen.h"
#include "screens/tasks/daily_tasks_screen.h"
#include "services/ads_controller.h"
#include "services/game_sounds.h"
#include "services/remote_config.h"
#include "ui/screen_fade.h"
#include "ui/screen_scaling.h"
#include "ui/top_panel.h"
#include "util/time_utils.h"

void GameController::Awake() {
  // A second controller removes its own node before it touches the flags or the tutorial's
  // progress, which belong to the first.
  if (game) return node->Destroy();
  game = this;
  TutorialProgress::Shared().Reset();
  TimeUtils::CultureFix();
  INIT_STARTED = INIT_PASSED = false;
  // The scene comes before the hooks, because InstallHooks writes into the top panel that
  // BuildScene makes.
  BuildScene();
  InstallHooks();
  fade->Show(nullptr, true);
}

void GameController::OnDestroy() {
  // A rejected second controller also ends up here, and must not clear the pointer to the first.
  if (game == this) game = nullptr;
}

void GameController::Init() {
  // A repeated call returns at once for as long as INIT_STARTED stays true.
  if (std::exchange(INIT_STARTED, true)) return;
  // The callback is a static method that writes static fields, so a late answer needs no living
  // controller.
  RemoteConfig::Fetch(ApplyRemoteSettings);
  gameScreen->CreateScrollWithItems();
  GameSounds::SetMuteSounds(PlayerManager::Data.sounds == 0);
  GameSounds::SetMuteMusic(PlayerManager::Data.music == 0);
  adLoader->SetEnabled(false);
  // The screens on the menu's tabs before the menu, whose set-up ends by shutting every tab.
  MenuScreenUI& menu = menuScreen->ui;
  menu.menuInventoryUI->Init();
  menu.shopMenu->Init();
  menu.dailyTasksUI->InitRewardShop();
  menu.dailyTasksUI->UpdateBasicRewardsUI(true);
  menuScreen->Init();

  topPanel->SetOnCoinsClicked([this] { shopPopup->ShowCoins(); });
  topPanel->SetOnDiamondsClicked([this] { shopPopup->ShowDiamonds(); });
  topPanel->SetOnSettingsClicked([this] { settingsScreen->SetVisible(!settingsScreen->Visible()); });
  HideAllMenuPopupScreens();
  settingsScreen->Init();

  Tutorial::SetTutorialStage(Tutorial::kStop);
  if (PlayerManager::Data.tutorialFinished) {
    // She has been here before, so a server that cannot be reached must not keep her behind the welcome.
    menuScreen->ui.gdprCanvas->SetEnabled(false);
    ShowMenuScreen(true, true);
  }
  PlayerManager::onItemAddToInventoryCollection =
      OwnedBy(*this, [this](std::int64_t id) { OnCollectionItemFound(id); });
  // Stays last: ScreensReady and the sign-in hooks report this flag, so nobody is told that the
  // screens are ready halfway through their set-up.
  INIT_PASSED = true;
}

void GameController::ApplyRemoteSettings(const RemoteConfig& config) {
  for (size_t pack = 0; pack < config.coinSales.size(); ++pack) {
    // A pack without a sale keeps its present values. If only the second of two entries is filled,
    // only index 1 is written.
    if (!config.coinSales[pack]) continue;
    ShopPopup::buyCoinsGemPriceSale[pack] = config.coinSales[pack]->gemPrice;
    ShopPopup::coinsSaleEndMillis[pack] = config.coinSales[pack]->endMillis;
  }
  if (!config.rateDialog) return;
  MenuScreen::popupRateDialog_MinLevel = config.rateDialog->minLevel;
  MenuScreen::popupRateDialog_MinStars = config.rateDialog->minResultStars;
}

void GameController::Update() {
  if (!Input::BackPressed() || tutorial->ui->c->Enabled() || TutorialProgress::Shared().IN_PROGRESS || BlockUI())
    return;
  // The fade and an ad swallow touches, so they swallow the key as well.
  if (!INIT_PASSED || fade->c->Enabled() || adLoader->Enabled() || AdsController::interstitialVisible ||
      AdsController::isRewardedVisible) {
    return;
  }
  if (HandleBackKey()) return;
  // Reached when nothing used the key, so on the bare home menu it offers to quit.
  if (menuScreen->ui.menuCanvas->Enabled()) menuScreen->ShowQuitDialog();
}

void GameController::HideAllMenuPopupScreens() {
  if (settingsScreen->Visible()) settingsScreen->SetVisible(false);
}

bool GameController::BlockUI() { return game->uiBlocker->Enabled(); }

// This is a switch and not a count: after two calls with true, a single false frees the input.
void GameController::BlockUI(bool block) { game->uiBlocker->SetEnabled(block); }

void GameController::ReloadTopPanelData(float countDelay) {
  // The delay applies to the coins and diamonds; the stars are set without one.
  topPanel->SetCoinsText(PlayerManager::Data.currentMoney, countDelay);
  topPanel->SetDiamondsText(PlayerManager::Data.currentDiamonds, countDelay);
  topPanel->SetStarsText(PlayerManager::GetTotalStars());
}

Vec2 GameController::CanvasSize() { return CanvasUtils::CanvasSize(); }
