/*
 * Fills in a calendar cell and animates its marks. SetReward picks coins, gems or the item found
 * by RewardedItem and writes pictures and texts on every call. The setters for the claimed, missed
 * and current state remember their last value and start tweens only when it differs. The rays turn
 * while the cell is either today's or the missed one, so each of those two setters also looks at
 * the other's last value.
 */
#include "screens/calendar/daily_reward_online_item.h"

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/text/localization.h"
#include "engine/text/message.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/item_icon.h"
#include "ui/rays.h"
#include "ui/text_utils.h"

namespace {

constexpr float kShrinkSeconds = 0.15f, kBlinkSeconds = 0.6f, kClaimSeconds = 0.3f;

void Grow(Node* mark, float seconds, Ease ease) {
  // Stops a Shrink still under way, whose end would switch the mark off again.
  Tween(mark).Kill();
  mark->SetScale(0)->SetActive(true);
  Tween(mark).Scale(1, seconds).Ease(ease);
}

void Shrink(Node* mark, Ease ease) {
  Tween(mark).Kill();
  Tween(mark).Scale(0, kShrinkSeconds).Ease(ease).OnComplete([mark] { mark->SetActive(false); });
}

}  // namespace

const WearableItem* RewardedItem(const EventRewardsID& reward) {
  const WearableItem* box =
      reward.lootboxItemsID.empty() ? nullptr : DataManager::loadedWearableCases.Find(reward.lootboxItemsID.front());
  // The condition reads as (box or no wearables) ? box : wearable. A box id that the catalogue
  // lacks falls through to the first wearable, and with neither list filled the result is null.
  return box || reward.wearableItemsID.empty() ? box : DataManager::FindWearable(reward.wearableItemsID.front());
}

void DailyRewardOnlineItem::SetReward(const EventRewardsID& reward, bool bonus) {
  const bool coins = reward.money > 0, gems = !coins && reward.diamonds > 0, currency = coins || gems;
  const WearableItem* item = currency ? nullptr : RewardedItem(reward);
  if (!currency && !item) {
    Log::Debug("WAT?");
    return;
  }
  const int amount = coins ? reward.money : gems ? reward.diamonds : 1;
  coinsRewardImage->SetActive(coins);
  gemsRewardImage->SetActive(gems);
  ShowItem(item);
  // AsCase is reached only when the reward is no currency, and the return above has then made sure
  // that there is an item.
  colouredBg->SetEnabled(currency || (bonus && item->AsCase()));
  colouredBg->color = coins ? coinsBGColor : gemsBGColor;
  coinsGemsRewardValue->SetText(currency ? Localization::Message("Multiplier", amount) : "");
  quantityBg->SetActive(bonus);
  quantityText->SetText(Localization::Message("Multiplier", amount));
}

void DailyRewardOnlineItem::ShowItem(const WearableItem* item) {
  boxRewardImage->node->SetActive(item != nullptr);
  if (itemName_) itemName_->SetText(item ? TextUtils::GetWearableTranslation(*item) : "");
  // A currency reward leaves shownItem_ as it was, so the icon is bound and loaded again only when
  // a different item comes.
  if (!item || std::exchange(shownItem_, item) == item) return;
  boxRewardImage->Bind(*item);
  boxRewardImage->Load();
}

void DailyRewardOnlineItem::SetDayText(int day) {
  dayTagText->SetText(Localization::Message("DailyReward_Day_X", day));
}

void DailyRewardOnlineItem::SetClaimed(bool claimed) {
  // The remembered values start as false, which matches what Awake builds: no check, no tags and a
  // clear veil. The first call with false therefore has nothing to do.
  if (std::exchange(lastClaimedVal, claimed) == claimed) return;
  if (claimed) {
    Grow(claimedCheck, kClaimSeconds, Ease::OutBack);
  } else {
    Shrink(claimedCheck, Ease::InBack);
  }
  for (Image* image : {dayTagImg, claimedVeil_}) Tween(image).Kill();
  Tween(dayTagImg).Color(claimed ? claimedDayTagColor : unclaimedDayTagColor, kClaimSeconds);
  Tween(claimedVeil_).Alpha(claimed ? 0.5f : 0, kClaimSeconds);
}

void DailyRewardOnlineItem::SetWatchAd(bool watchAd) {
  if (std::exchange(lastWatchAdVal, watchAd) == watchAd) return;
  if (watchAd) {
    Grow(watchAdTagGO, 0.3f, Ease::OutQuad);
  } else {
    Shrink(watchAdTagGO, Ease::OutQuad);
  }
  AnimateRays(watchAd || lastCurrentDayVal);
}

void DailyRewardOnlineItem::SetCurrentDay(bool today) {
  if (std::exchange(lastCurrentDayVal, today) == today) return;
  Tween(highlighterImg).Kill();
  // The blink may have been stopped at any strength, so the next one has to start from full.
  highlighterImg->color.a = 1;
  highlighterImg->SetEnabled(today);
  if (today) {
    Grow(todayTagGO, 0.35f, Ease::OutBack);
    Tween(highlighterImg).Alpha(0, kBlinkSeconds).Loops(kForever, Loop::Yoyo);
  } else {
    Shrink(todayTagGO, Ease::InBack);
  }
  AnimateRays(today || lastWatchAdVal);
}

void DailyRewardOnlineItem::AnimateRays(bool on) {
  StopRays(rays);
  Tween(rays).Scale(on ? 1 : 0, on ? 0.25f : kShrinkSeconds);
  if (on) TurnRays(rays, 0.3f);
}
