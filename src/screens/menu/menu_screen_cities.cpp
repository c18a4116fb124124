// The home tab's list of cities.
#include <algorithm>

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "player/player_manager.h"
#include "screens/menu/game_city_button.h"
#include "screens/menu/menu_screen.h"
#include "services/analytics_events.h"
#include "ui/screen_scaling.h"

namespace {

constexpr int kBannerCount = 2;
// Lets the last city scroll clear of the tab bar.
constexpr float kRoomBelowCities = 200;

}  // namespace

// Keeps the first two children of the list, the banners, and rebuilds the rest. The button list is
// emptied first because its pointers lead to the nodes about to be destroyed. Rows hang downwards,
// so the second city sits at -(kFirstCityTop + kCityRowHeight).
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

// The city list is switched on before the event panel slides off, so that it is there to be
// uncovered. A slide-in still running would end by switching the city list off again, so it is
// killed first.
void MenuScreen::ShowHomeCityList(bool fromGameplay) {
  roles_.navigation.BlockInput(true);
  ui.campaignsScrollRect->node->SetActive(true);
  RescanEventLocks();
  ShowTopPanel();
  Node* panel = ui.eventScrollParentGO;
  Tween(panel).Kill();
  Tween(panel).X(CanvasUtils::CanvasSize().x, fromGameplay ? 0 : 0.25f).Ease(Ease::InBack).OnComplete([this, panel] {
    panel->SetActive(false);
    roles_.navigation.BlockInput(false);
  });
}

// Puts the lock, the price and the tap handlers of each button in step with the save. The IDs must
// belong to loaded cities, as the result is dereferenced unchecked, and the handlers keep the
// pointer.
void MenuScreen::RescanEventLocks() {
  for (GameCityButton* button : ui.gameEventButtons) {
    const CampaignItem* city = DataManager::GetCampaignByID(button->campaignID);
    const bool unlocked = DataManager::IsCampaingUnlocked(*city);
    button->SetAll(*city);
    button->SetLocked(!unlocked);
    if (unlocked) {
      button->SetOnPlayClick([this, city] {
        roles_.choice.currentCampaign = city;
        ShowHomeEventList();
        if (roles_.progress.IN_PROGRESS) roles_.guide.NextTutorialStage();
      });
    } else {
      button->SetUnlockPrice(city->unlockBuyCost);
      button->SetUnlockStarsRequiredText(city->unlockedAtStars);
      button->SetOnUnlockClick([this, city] { BuyCity(*city); });
    }
  }
}

// Saving comes last, so that one save holds both the spent diamonds and the city. The rescan needs
// the ID already added to turn the button from buying to playing.
void MenuScreen::BuyCity(const CampaignItem& city) {
  if (!roles_.wallet.CanBuyDiamonds(city.unlockBuyCost)) return;
  PlayerManager::Data.currentDiamonds -= city.unlockBuyCost;
  roles_.wallet.ReloadTopPanelData();
  AddIdOnce(PlayerManager::forceUnlockedCities, city.ID);
  RescanEventLocks();

  std::string purchaseName = city.campaignName;
  // Changes only the copy: "New York" is reported as "New_York".
  std::ranges::replace(purchaseName, ' ', '_');
  AnalyticsEvents::TrackCurrencySpent(purchaseName, "cityUnlock", 1, city.unlockBuyCost, true);
  PlayerManager::Save();
}
