// Paying for autodress, and putting its outfit on the heroine.
#include "avatar/character_body.h"
#include "data/campaign.h"
#include "dressing/game_screen.h"
#include "engine/core/log.h"
#include "player/player_manager.h"
#include "rules/autodress.h"
#include "services/ads_controller.h"
#include "services/analytics_events.h"
#include "ui/price_text_fade.h"

namespace {

PriceEntry PriceOf(bool premium) {
  return premium ? Autodress::GetCurrentAutodressPremiumPrice() : Autodress::NormalPrice();
}

}  // namespace

// The currency decides when `complete` runs: at once for gems, through the rewarded video for an
// ad. With too few gems nothing is taken and the gem shop opens instead.
void GameScreen::AutodressBuyClick(bool premium) {
  PlayerData& player = PlayerManager::Data;
  const PriceEntry price = PriceOf(premium);
  Log::Debug("AutoDressBuyClick :: Premium? {} Price: {}", premium ? "True" : "False", price.price);
  // Holds the price by value, so the amount reported and shown is the one quoted at the click,
  // however long the video takes. The chosen event is read only when the action runs.
  const Action complete = [this, premium, price] {
    const EventItem& event = roles_.choice.GetCurrentEvent();
    const int counter = premium ? ++PlayerManager::Data.autodressPremiumCounter : 0;
    // Must follow both the gem deduction and the counter's increase, so that one save keeps the
    // two together.
    PlayerManager::SaveInternal();
    AnalyticsEvents::AutodressPurchased(premium,
                                        fmt::format("{}-{}", roles_.choice.currentCampaign->campaignName, event.level),
                                        price.price, counter, EnumName(price.currency));
    if (premium) PriceTextFade::ShowText(-static_cast<int>(price.price), true);
    roles_.wallet.ReloadTopPanelData();

    const Inventory3& inventory = PlayerManager::Inventory();
    OutfitSave outfit;
    outfit.combinedItems =
        premium ? Autodress::GetAutodressPremium(event) : Autodress::GetAutodressNormal(inventory, event);
    outfit.hairColor = inventory.hairColor;
    characterBody->AddOutfitToBody_AutoDress(outfit);
    // The outfit has just changed, so undo, the worn marks, the bonus icon and the submit button
    // have to be worked out again.
    CheckForReview();
  };
  const int gems = static_cast<int>(price.price);
  if (price.currency == PriceCurrencyType::AD) {
    AdsController::ShowRewardedVideo(OwnedBy(*this, complete), "autodress");
  } else if (gems <= player.currentDiamonds) {
    player.currentDiamonds -= gems;
    complete();
  } else {
    roles_.wallet.ShowGemsShop();
  }
}
