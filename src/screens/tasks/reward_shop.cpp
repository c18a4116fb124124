// The reward-points shop. Points are a threshold, not a price: claiming takes none away.
#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "engine/text/message.h"
#include "engine/text/unicode.h"
#include "rules/tasks.h"
#include "rules/tutorial_stage.h"
#include "screens/tasks/daily_tasks_screen.h"
#include "services/game_sounds.h"
#include "ui/currency_sprite_anim.h"
#include "ui/inventory_item_button.h"
#include "ui/popup.h"
#include "ui/skin.h"

namespace {

// The current offer. Its rewards, prices and purchased states are parallel lists, read with the
// same index as the places in the shop.
RewardShopInstance& Offer() { return PlayerManager::rewardShopInstanceTemp; }

bool Claimable(int index) {
  // The bounds check comes first, so a place without an offer is simply not claimable. With 10
  // points, a price of 10 can be claimed and one of 11 cannot.
  return index < std::ssize(Offer().rewards) && !Offer().purchasedState[index] &&
         PlayerManager::Data.rewardPoints >= Offer().rewardPrice[index];
}

// Null for a reward of coins or gems.
const WearableItem* ItemOf(const EventRewards& reward) {
  // Currency outranks items, and a box outranks a wearable; only the first item of a list counts.
  // ShowOffer and Claim both decide through this function, so what is shown is what is given.
  if (reward.money > 0 || reward.diamonds > 0) return nullptr;
  if (!reward.lootboxItems.empty()) return reward.lootboxItems.front();
  return reward.wearableItems.empty() ? nullptr : reward.wearableItems.front();
}

const char* CurrencyPicture(const EventRewards& reward) {
  // Coins decide first, gems only when there are none: 499 coins give the smallest pack, 500 the
  // middle one, 2000 the largest, and 20 gems the gem pack.
  if (reward.money <= 0) return reward.diamonds < 20 ? "ui/gem" : "ui/gem_pack";
  return reward.money < 500 ? "ui/coin_pack_1" : reward.money < 2000 ? "ui/coin_pack_3" : "ui/coin_pack_5";
}

std::string Capitals(const char* term) { return Unicode::ToUpper(Localization::Translate(term)); }

std::string PriceCaption(int points) { return Unicode::ToUpper(Localization::Message("Points/Count", points)); }

}  // namespace

void DailyTasksScreen::ShowPopup() {
  // Filled before it is shown, so the popup does not open on an older offer.
  InitRewardShop();
  visiblePopup = true;
  shopPopup->Show();
}

void DailyTasksScreen::HidePopup() {
  // The flag falls only when the hide has ended, so until then a timer tick still redraws the
  // offers. The tutorial is moved on at the same point.
  shopPopup->Hide([this] {
    visiblePopup = false;
    guide_.SetTutorialStage(TutorialStage::kShopTab);
  });
}

void DailyTasksScreen::OnTabsSwitch() {
  if (visiblePopup && !progress_.IN_PROGRESS) HidePopup();
}

// The result tells the caller whether there was a shop to close.
bool DailyTasksScreen::CloseOnTop() {
  if (!visiblePopup || tabs_.ShownTab() != MenuScreenState::DAILY_TASKS) return false;
  HidePopup();
  return true;
}

void DailyTasksScreen::InitRewardShop() {
  for (int i = 0; i < kOfferCount; ++i) {
    const bool offered = i < std::ssize(Offer().rewards);
    // Places beyond the offer are hidden: with 6 rewards, places 6 to 8 disappear.
    offerParts_[i].place->SetActive(offered);
    if (offered) ShowOffer(i);
  }
}

void DailyTasksScreen::ShowOffer(int index) {
  const EventRewards& reward = Offer().rewards[index];
  const bool claimed = Offer().purchasedState[index], claimable = Claimable(index);
  const std::string caption = claimed ? Capitals("Claimed") : PriceCaption(Offer().rewardPrice[index]);
  const SpritePtr frame = ContentStore::Get(claimable ? "ui/frame_special_legendary" : "ui/frame_noble");
  const OfferParts& parts = offerParts_[index];
  parts.glow->SetActive(claimable);
  // A claimable offer glows, one still out of reach has the lock, and a claimed one has neither.
  parts.lock->SetActive(!claimed && !claimable);

  const WearableItem* item = ItemOf(reward);
  if (!item && reward.money <= 0 && reward.diamonds <= 0) Log::Debug("rsi null i  {}", index);
  InventoryItemButton* tile = popupItems[index];
  Button* button = coinDiamondBtn[index];
  tile->node->SetActive(item != nullptr);
  button->node->SetActive(item == nullptr);
  coinDiamondBtnCheckbox[index]->SetActive(claimed);
  if (item) {
    // The timer redraws the open shop again and again, so the tile is set up anew only when its
    // item has changed; caption, button and frame are refreshed each time.
    if (tile->wiRef != item) tile->SetItemAuto(item);
    tile->SetTextBig(caption);
    tile->SetSellBtn(claimable, Capitals("Claim"));
    tile->btnImage->sprite = frame;
    tile->OnClick = claimable ? Action([this, index] { Claim(index); }) : nullptr;
  } else {
    parts.currencyIcon->sprite = ContentStore::Get(CurrencyPicture(reward));
    parts.valueText->SetText(Localization::Message("Multiplier", reward.money > 0 ? reward.money : reward.diamonds));
    parts.bottomText->SetText(caption);
    parts.claimBtn->node->SetActive(claimable);
    button->SetInteractable(claimable);
    button->image->sprite = frame;
  }
}

void DailyTasksScreen::Claim(int index) {
  // Checked again at the tap, since points or offer may have changed since the tile was drawn.
  // Setting the purchased state right after makes a repeated tap end here.
  if (!Claimable(index)) return;
  Offer().purchasedState[index] = true;
  const EventRewards& reward = Offer().rewards[index];
  if (const WearableItem* item = ItemOf(reward)) {
    PlayerManager::Inventory().AddItem(*item);
    PlayerManager::SaveInventory();
    tabs_.ReloadCloset();
    if (item->AsCase()) tabs_.RescanShop();
  } else if (reward.money > 0) {
    PlayerManager::Data.currentMoney += reward.money;
    // Coins from the shop also count towards the tasks that ask the player to collect coins; gems
    // below do the same for theirs.
    PlayerManager::ProcessDailyTask_Add(DailyRewardType::COLLECT_X_COINS, reward.money);
    CurrencySpriteAnim::ShowCoinsAnim();
  } else {
    PlayerManager::Data.currentDiamonds += reward.diamonds;
    PlayerManager::ProcessDailyTask_Add(DailyRewardType::COLLECT_X_GEMS, reward.diamonds);
    CurrencySpriteAnim::ShowGemsAnim();
  }
  wallet_.ReloadTopPanelData();
  PlayerManager::SaveInternal();
  // Redraws after the purchased state is set, so the offer turns to its claimed look and loses its
  // claim button.
  InitRewardShop();
  GameSounds::PlaySfx_Claim();
  guide_.SetTutorialStage(TutorialStage::kCloseRewardStore);
}
