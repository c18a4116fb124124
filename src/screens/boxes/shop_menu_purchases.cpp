// The three ways to a box: buying it, opening an owned one, and watching a video.
#include "engine/ui/button.h"
#include "rules/tasks.h"
#include "rules/tutorial_stage.h"
#include "screens/boxes/box_detail_popup.h"
#include "screens/boxes/shop_menu.h"
#include "services/ads_controller.h"
#include "services/analytics_events.h"
#include "ui/price_text_fade.h"
#include "util/delay.h"

// Whichever slot was tapped, the starter slot's button is the one pressed, 0.3 seconds later and
// with input blocked until then.
bool ShopMenu::HandOverToTutorial(const std::vector<Button*>& buttons) {
  if (!progress_.IN_PROGRESS || progress_.currentStage != TutorialStage::kStarterBox) return false;
  navigation_.BlockInput(true);
  // The stage moves on before the delayed press, which runs into the same check and would be
  // handed over again if the stage still stood at kStarterBox.
  guide_.SetTutorialStage(TutorialStage::kOpenStarterBox);
  Delay::Execute(
      *this, [starter = buttons[TutorialStage::kStarterBoxSlot]] { starter->onClick.Invoke(); }, 0.3f);
  return true;
}

// Unless instaBoxOpen is 1, buying takes two presses: the first shows the contents, and the
// second, with the popup visible, pays.
void ShopMenu::Buy(int idx) {
  if (HandOverToTutorial(boxesBuyBtns)) return;
  const Slot& slot = slots_[idx];
  PlayerData& data = PlayerManager::Data;
  if (data.instaBoxOpen != 1 && !boxDetailPopup->visible) {
    ShowContents(idx);
  } else if (slot.CanPay(wallet_, false)) {
    (slot.CostsGems() ? data.currentDiamonds : data.currentMoney) -= slot.price;
    PriceTextFade::ShowText(-slot.price, slot.CostsGems());
    wallet_.ReloadTopPanelData();
    PlayerManager::Inventory().AddItem(*slot.box);
    RescanShop();
    AnalyticsEvents::TrackCurrencySpent(slot.box->name, "boxBuy", 1, slot.price, slot.CostsGems());
    OpenOwned(idx);
  }
  // Lifts the block that HandOverToTutorial set before pressing this button, whether or not a box
  // was bought.
  navigation_.BlockInput(false);
}

void ShopMenu::OpenOwned(int idx) {
  if (!HandOverToTutorial(boxesOpenBtns)) navigation_.ShowCaseOpening(slots_[idx].box, false);
}

void ShopMenu::ClaimBonus(int idx) {
  const WearableItemCase* box = slots_[idx].box;
  const auto onWatched = [this, box, idx] {
    const std::int64_t now = TimeUtils::CurrentTimeMillis();
    // One clock reading goes to both the shared timer and the slot's own, so the two agree.
    PlayerManager::Data.shopFreeBoxStartTimer = PlayerManager::shopFreeBoxStartTimerMultiple_Cache.at(idx) = now;
    // Before the opening, whose save then holds it.
    PlayerManager::ProcessDailyTask_Add(DailyRewardType::LIVE_OPEN_BONUS_BOX, 1);
    navigation_.ShowCaseOpening(box, true);
  };
  AdsController::ShowRewardedVideo(OwnedBy(*this, onWatched), "videoBox_" + box->name);
}
