// One day of the login calendar: its reward, and whether that is today's, yesterday's or claimed. The calendar sets
// everything again and again; a cell moves only when something changes.
#pragma once

#include "data/rewards.h"
#include "engine/core/action.h"
#include "engine/scene/component.h"

class Image;
class ItemIcon;
class Text;

// The bundle's first box, or else its first wearable; null when the catalogue knows neither.
const WearableItem* RewardedItem(const EventRewardsID& reward);

class DailyRewardOnlineItem : public Component {
 public:
  // A wide cell has a caption beside its reward. Give the node its size first.
  explicit DailyRewardOnlineItem(bool wide) : wide_(wide) {}

  Action onClickAction;

  void SetReward(const EventRewardsID& reward, bool bonus);
  void SetDayText(int day);
  void SetClaimed(bool claimed);
  void SetWatchAd(bool watchAd);
  void SetCurrentDay(bool today);

 private:
  static constexpr Color coinsBGColor = Color::Hex(0xffd98a), gemsBGColor = Color::Hex(0x9fd8f7);
  static constexpr Color claimedDayTagColor = Color::Hex(0x2fa86c), unclaimedDayTagColor = Color::Hex(0x8750b0);

  void Awake() override;
  void BuildReward(Node* window);
  void ShowItem(const WearableItem* item);
  void AnimateRays(bool on);

  bool wide_;
  Node *todayTagGO = nullptr, *watchAdTagGO = nullptr, *claimedCheck = nullptr, *rays = nullptr, *quantityBg = nullptr;
  Image *colouredBg = nullptr, *highlighterImg = nullptr, *dayTagImg = nullptr, *claimedVeil_ = nullptr;
  Node *coinsRewardImage = nullptr, *gemsRewardImage = nullptr;
  // Of a box or a wearable.
  ItemIcon* boxRewardImage = nullptr;
  Text *dayTagText = nullptr, *coinsGemsRewardValue = nullptr, *quantityText = nullptr, *itemName_ = nullptr;

  const WearableItem* shownItem_ = nullptr;
  bool lastClaimedVal = false, lastWatchAdVal = false, lastCurrentDayVal = false;
};
