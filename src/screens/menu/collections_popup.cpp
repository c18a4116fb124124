/*
 * Opens and closes a city's collection popup through the shared blocking helpers, and writes its
 * reward amounts and claimed state. The widgets are null until Awake has built them, so calls here
 * must come after that.
 */
#include "screens/menu/collections_popup.h"

#include "data/rewards.h"
#include "engine/scene/node.h"
#include "engine/text/message.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/menu/blocking_popup.h"

bool CollectionsPopup::Visible() const { return popup_->Visible(); }

void CollectionsPopup::Show(Action onComplete) { ShowBlocking(navigation_, popup_, std::move(onComplete)); }

void CollectionsPopup::Hide() { HideBlocking(navigation_, popup_); }

void CollectionsPopup::SetRewardsText(const EventRewards& rewards) {
  rewardsCoins->SetText(Localization::Message("Multiplier", rewards.money));
  rewardsDiamonds->SetText(Localization::Message("Multiplier", rewards.diamonds));
}

void CollectionsPopup::SetRewardClaimed(bool claimed) {
  getReward->node->SetActive(!claimed);
  claimedNote_->SetActive(claimed);
}
