// The open city's collection: its summary on the event list, the turning of newly found cards, and its reward.
#include <algorithm>

#include "engine/text/localization.h"
#include "engine/text/message.h"
#include "engine/text/numbers.h"
#include "engine/text/unicode.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "player/player_manager.h"
#include "rules/tasks.h"
#include "screens/menu/collections_popup.h"
#include "screens/menu/game_city_button.h"
#include "screens/menu/menu_screen.h"
#include "screens/shared/screen_hub.h"
#include "services/game_sounds.h"
#include "ui/inventory_item_button.h"
#include "ui/top_panel.h"
#include "util/delay.h"

namespace {

constexpr float kFaceDownDegrees = 180;
constexpr float kRevealDelaySeconds = 0.25f;

const CampaignItem& City() { return *ScreenHub::hub->CurrentCity(); }

CollectionSaveEntry& Progress() { return DataManager::Current(PlayerManager::collectionsSave, City()); }

auto FoundCount() {
  const IdList& found = Progress().IDs;
  return std::ranges::count_if(City().collectionItems, [&](auto* item) { return ContainsId(found, item->ID); });
}

// Lays the cards out, the rarest first, and returns those that are found but still face down.
std::vector<InventoryItemButton*> DealCards(std::span<InventoryItemButton* const> cards) {
  ItemList items = City().collectionItems;
  std::ranges::stable_sort(items, std::greater{}, &WearableItem::rarity);

  std::vector<InventoryItemButton*> toReveal;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    InventoryItemButton* card = cards[i];
    card->node->SetActive(i < items.size());
    if (i >= items.size()) continue;
    const bool revealed = ContainsId(Progress().IDsClaimed, items[i]->ID);
    Tween(card->node).Kill();
    card->SetItemAuto(items[i]);
    card->SetOwned(revealed);
    card->node->turn = revealed ? 0 : kFaceDownDegrees;
    if (revealed || !ContainsId(Progress().IDs, items[i]->ID)) continue;
    DataManager::AddToCollectionSaveEntry_Claimed(PlayerManager::collectionsSave, items[i]->ID);
    toReveal.push_back(card);
  }
  return toReveal;
}

}  // namespace

void MenuScreen::RefreshCollectionSummary() {
  const int found = FoundCount(), all = static_cast<int>(City().collectionItems.size());
  ui.collectionProgressText->SetText(Localization::FormatNumber(found) + "/" + Localization::FormatNumber(all));
  ui.collectionsPopup->ownedText->SetText(Unicode::ToUpper(Localization::Message("Collection/Owned", found, all)));
  ui.collectionBtnNotificationIcon->SetActive(
      !DataManager::GetUncoveredCollectionItems(PlayerManager::collectionsSave, City().ID).empty());
}

void MenuScreen::OpenCollection() {
  CollectionsPopup* popup = ui.collectionsPopup;
  RefreshCollectionSummary();
  popup->titleText->SetText(Localization::Message("XcityCollection", CityTitle(City())));
  popup->SetRewardsText(City().collectionRewards);
  popup->SetRewardClaimed(Progress().claimed);
  popup->getReward->SetInteractable(FoundCount() == std::ssize(City().collectionItems));
  popup->getReward->onClick.Set([this] { ClaimCollectionReward(); });

  popup->Show([this, toReveal = DealCards(popup->collectionItems)] {
    RefreshCollectionSummary();
    if (toReveal.empty()) return;
    Delay::Execute(*this, GameSounds::PlaySfx_BoxOpen, kRevealDelaySeconds);
    ScreenHub::hub->BlockInput(true);
    Delay::Execute(
        *this, [] { ScreenHub::hub->BlockInput(false); }, 1.0f);
    for (InventoryItemButton* card : toReveal) {
      card->SetOwned(true);
      Tween(card->node).Turn(0, 0.85f).Delay(kRevealDelaySeconds);
    }
  });
}

void MenuScreen::ClaimCollectionReward() {
  const EventRewards& rewards = City().collectionRewards;
  PlayerManager::Data.currentMoney += rewards.money;
  PlayerManager::ProcessDailyTask_Add(DailyRewardType::COLLECT_X_COINS, rewards.money);
  PlayerManager::Data.currentDiamonds += rewards.diamonds;
  PlayerManager::ProcessDailyTask_Add(DailyRewardType::COLLECT_X_GEMS, rewards.diamonds);
  Progress().claimed = true;
  PlayerManager::Save();
  ui.collectionsPopup->SetRewardClaimed(true);

  const auto countUp = [this] {
    ScreenHub::hub->ReloadTopPanelData();
    ScreenHub::hub->BlockInput(false);
    topPanelHide_ = Delay::Execute(
        *this, [] { ScreenHub::hub->TopBar().HidePanel(); }, 1.15f);
  };
  ScreenHub::hub->BlockInput(true);
  ScreenHub::hub->TopBar().ShowPanel(countUp, true);
}
