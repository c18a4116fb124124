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
#include "services/game_sounds.h"
#include "ui/inventory_item_button.h"
#include "ui/top_panel.h"
#include "util/delay.h"

namespace {

constexpr float kFaceDownDegrees = 180;
constexpr float kRevealDelaySeconds = 0.25f;

// Returns a reference into the save, so setting `claimed` through it changes what the next save
// writes.
CollectionSaveEntry& Progress(const CampaignItem& city) {
  return DataManager::Current(PlayerManager::collectionsSave, city);
}

// Counts the city's own items that were found, not the saved IDs, so an ID that is no longer in
// the collection cannot push the count past the total.
auto FoundCount(const CampaignItem& city) {
  const IdList& found = Progress(city).IDs;
  return std::ranges::count_if(city.collectionItems, [&](auto* item) { return ContainsId(found, item->ID); });
}

// Lays the cards out, the rarest first, and returns those that are found but still face down.
std::vector<InventoryItemButton*> DealCards(const CampaignItem& city, std::span<InventoryItemButton* const> cards) {
  // Sorts a copy, so the city's own order stays as it was, and items of equal rarity keep that
  // order among themselves.
  ItemList items = city.collectionItems;
  std::ranges::stable_sort(items, std::greater{}, &WearableItem::rarity);

  std::vector<InventoryItemButton*> toReveal;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    InventoryItemButton* card = cards[i];
    // With 12 cards and 9 items the last three cards are hidden. Items beyond the number of cards
    // are not dealt.
    card->node->SetActive(i < items.size());
    if (i >= items.size()) continue;
    const bool revealed = ContainsId(Progress(city).IDsClaimed, items[i]->ID);
    // A turn left over from an earlier opening would go on changing the angle that is set below.
    Tween(card->node).Kill();
    card->SetItemAuto(items[i]);
    card->SetOwned(revealed);
    card->node->turn = revealed ? 0 : kFaceDownDegrees;
    if (revealed || !ContainsId(Progress(city).IDs, items[i]->ID)) continue;
    // The item is noted as turned already while dealing, before its card moves. `revealed` was
    // read earlier, so this opening still turns the card, and the next one shows it face up from
    // the start.
    DataManager::AddToCollectionSaveEntry_Claimed(PlayerManager::collectionsSave, items[i]->ID);
    toReveal.push_back(card);
  }
  return toReveal;
}

}  // namespace

// Needs a current city. The icon stays on as long as some found item has not been turned, so it
// has to be refreshed after DealCards has noted the new ones.
void MenuScreen::RefreshCollectionSummary() {
  const CampaignItem& city = *roles_.choice.currentCampaign;
  const int found = FoundCount(city), all = static_cast<int>(city.collectionItems.size());
  ui.collectionProgressText->SetText(Localization::FormatNumber(found) + "/" + Localization::FormatNumber(all));
  ui.collectionsPopup->ownedText->SetText(Unicode::ToUpper(Localization::Message("Collection/Owned", found, all)));
  ui.collectionBtnNotificationIcon->SetActive(
      !DataManager::GetUncoveredCollectionItems(PlayerManager::collectionsSave, city.ID).empty());
}

void MenuScreen::OpenCollection() {
  const CampaignItem& city = *roles_.choice.currentCampaign;
  CollectionsPopup* popup = ui.collectionsPopup;
  RefreshCollectionSummary();
  popup->titleText->SetText(Localization::Message("XcityCollection", CityTitle(city)));
  popup->SetRewardsText(city.collectionRewards);
  popup->SetRewardClaimed(Progress(city).claimed);
  popup->getReward->SetInteractable(FoundCount(city) == std::ssize(city.collectionItems));
  popup->getReward->onClick.Set([this] { ClaimCollectionReward(); });

  // The cards are dealt while the callback is being built, so they lie face down before the popup
  // appears. The callback then turns them and refreshes the summary a second time, which clears
  // the icon.
  popup->Show([this, toReveal = DealCards(city, popup->collectionItems)] {
    RefreshCollectionSummary();
    if (toReveal.empty()) return;
    Delay::Execute(*this, GameSounds::PlaySfx_BoxOpen, kRevealDelaySeconds);
    roles_.navigation.BlockInput(true);
    Delay::Execute(
        *this, [this] { roles_.navigation.BlockInput(false); }, 1.0f);
    // Each card starts after 0.25 seconds and turns for 0.85, so the turning ends at 1.1 seconds,
    // just after input returns at 1.0.
    for (InventoryItemButton* card : toReveal) {
      card->SetOwned(true);
      Tween(card->node).Turn(0, 0.85f).Delay(kRevealDelaySeconds);
    }
  });
}

// The reward is added and saved before anything moves, so leaving during the animation loses
// nothing. The top bar gets the new totals only once the panel is shown, which makes the change
// visible to the player.
void MenuScreen::ClaimCollectionReward() {
  const CampaignItem& city = *roles_.choice.currentCampaign;
  const EventRewards& rewards = city.collectionRewards;
  PlayerManager::Data.currentMoney += rewards.money;
  PlayerManager::ProcessDailyTask_Add(DailyRewardType::COLLECT_X_COINS, rewards.money);
  PlayerManager::Data.currentDiamonds += rewards.diamonds;
  PlayerManager::ProcessDailyTask_Add(DailyRewardType::COLLECT_X_GEMS, rewards.diamonds);
  Progress(city).claimed = true;
  PlayerManager::Save();
  ui.collectionsPopup->SetRewardClaimed(true);

  const auto countUp = [this] {
    roles_.wallet.ReloadTopPanelData();
    roles_.navigation.BlockInput(false);
    // The handle is kept so that PlayEvent can stop the pending hide when the player moves on
    // within the 1.15 seconds.
    topPanelHide_ = Delay::Execute(
        *this, [this] { roles_.wallet.TopBar().HidePanel(); }, 1.15f);
  };
  roles_.navigation.BlockInput(true);
  roles_.wallet.TopBar().ShowPanel(countUp, true);
}
