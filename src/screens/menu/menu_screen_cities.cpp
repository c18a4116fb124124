// The home tab's list of cities.
#include <algorithm>

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "game/game_controller.h"
#include "game/purchases.h"
#include "game/tutorial/tutorial.h"
#include "player/player_manager.h"
#include "screens/menu/game_city_button.h"
#include "screens/menu/menu_screen.h"
#include "services/analytics_events.h"

namespace {

constexpr int kBannerCount = 2;
// Lets the last city scroll clear of the tab bar.
constexpr float kRoomBelowCities = 200;

}  // namespace

void MenuScreen::BuildCityList() {
  Node* list = ui.campaingScrollContent;
  ui.gameEventButtons.clear();
  while (list->ChildCount() > kBannerCount) list->Child(kBannerCount)->Destroy();

  float top = MenuScreenUI::kFirstCityTop;
  for (const CampaignItem* city : DataManager::loadedCampaignItems) {
    Log::Debug("INST CAMPAIGN: {}", city->campaignName);
    auto* button = list->AddChild(city->campaignName)->Add<GameCityButton>();
    button->node->position = {0, -top};
    button->campaignID = city->ID;
    ui.gameEventButtons.push_back(button);
    top += MenuScreenUI::kCityRowHeight;
  }
  list->size.y = top + kRoomBelowCities;
  RescanEventLocks();
}

void MenuScreen::ShowHomeCityList(bool fromGameplay) {
  GameController::BlockUI(true);
  ui.campaignsScrollRect->node->SetActive(true);
  RescanEventLocks();
  ShowTopPanel();
  Node* panel = ui.eventScrollParentGO;
  Tween(panel).Kill();
  Tween(panel).X(GameController::CanvasSize().x, fromGameplay ? 0 : 0.25f).Ease(Ease::InBack).OnComplete([panel] {
    panel->SetActive(false);
    GameController::BlockUI(false);
  });
}

void MenuScreen::RescanEventLocks() {
  for (GameCityButton* button : ui.gameEventButtons) {
    const CampaignItem* city = DataManager::GetCampaignByID(button->campaignID);
    const bool unlocked = DataManager::IsCampaingUnlocked(*city);
    button->SetAll(*city);
    button->SetLocked(!unlocked);
    if (unlocked) {
      button->SetOnPlayClick([this, city] {
        GameController::game->currentCampaign = city;
        ShowHomeEventList();
        if (Tutorial::IN_PROGRESS) Tutorial::SetTutorialStage(Tutorial::kNextStage);
      });
    } else {
      button->SetUnlockPrice(city->unlockBuyCost);
      button->SetUnlockStarsRequiredText(city->unlockedAtStars);
      button->SetOnUnlockClick([this, city] { BuyCity(*city); });
    }
  }
}

void MenuScreen::BuyCity(const CampaignItem& city) {
  if (!PlayerManager::CanBuyDiamonds(city.unlockBuyCost)) return;
  PlayerManager::Data.currentDiamonds -= city.unlockBuyCost;
  GameController::game->ReloadTopPanelData();
  AddIdOnce(PlayerManager::forceUnlockedCities, city.ID);
  RescanEventLocks();

  std::string purchaseName = city.campaignName;
  std::ranges::replace(purchaseName, ' ', '_');
  AnalyticsEvents::TrackCurrencySpent(purchaseName, "cityUnlock", 1, city.unlockBuyCost, true);
  PlayerManager::Save();
}
