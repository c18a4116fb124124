/*
 * Sells one outfit per UTC day at a reduced price, which drops further during a daily happy hour.
 * Update drives it: it sets things up once, asks for a new offer when the day changes and keeps
 * the countdown going. `expired` is the gate between the parts: while it is set, the main button
 * downloads instead of opening, Buy does nothing and an answer may be taken. TakeOffer clears it
 * once the tiles are filled, and Expire sets it again.
 */
#include "screens/outfit_of_the_day/outfit_of_the_day.h"

#include "avatar/avatar_renderer.h"
#include "avatar/character_body.h"
#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "engine/text/localization.h"
#include "engine/text/message.h"
#include "engine/text/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/links.h"
#include "platform/settings.h"
#include "player/player_manager.h"
#include "player/record_json.h"
#include "rules/gem_prices.h"
#include "services/ads_controller.h"
#include "services/analytics_events.h"
#include "services/social_center.h"
#include "ui/inventory_item_button.h"

namespace {

using TimeUtils::kMillisPerDay;

// The share of the shop price that is still paid, not the cut: 40 means 60 percent off.
constexpr int kOfferPercent = 50, kHappyPercent = 40;
constexpr int kFramesPerRefresh = 5;
constexpr float kShopDelaySeconds = 0.3f, kAdGraceSeconds = 10;

std::int64_t UtcDay() { return TimeUtils::CurrentTimeMillisUnixUtc() / kMillisPerDay; }
std::string Gems(int amount) { return "<sprite=\"Gem_icon\" index=0> " + Localization::FormatNumber(amount); }

// 0 outside the happy hour.
std::int64_t HappyMillisLeft(const OutfitOfTheDayServer& offer) {
  const std::int64_t now = TimeUtils::CurrentTimeMillisUnix() % kMillisPerDay;
  const std::int64_t start = TimeUtils::ConvertHMStoMillis(offer.happyStartHour, 0, 0);
  // The duration goes in as minutes and may exceed 60. A start at 18 with 45 minutes ends at
  // 18:45, so at 18:30 the result is 900000.
  const std::int64_t end = TimeUtils::ConvertHMStoMillis(offer.happyStartHour, offer.happydurationMinutes, 0);
  return start <= now && now < end ? end - now : 0;
}

}  // namespace

void OutfitOfTheDay::Update() {
  if (!navigation_.ScreensReady()) return;
  // The exchange returns the old value, so Init runs once, on the first frame on which the screens
  // are ready.
  if (!std::exchange(started_, true)) Init();
  // Until the render is done, the picture is still yesterday's.
  figure_->SetEnabled(!outfitOfTheDay_renderer->Rendering());
  if (Time::FrameCount() % kFramesPerRefresh != 0) return;
  // Comes before the countdown, so that on a new day the countdown already sees the offer as
  // expired and shows no happy hour.
  if (UtcDay() != requestDay_) Expire();
  RefreshCountdown();
}

void OutfitOfTheDay::Init() {
  // Without an offer a tap asks the server again, which is the way back after a failed download on
  // the same day.
  outfitMainButton->onClick.Set([this] { expired ? DownloadCurrent() : Open(); });
  outfitOfTheDay_CloseBtn->onClick.Set([this] { popups_.HideOutfitOfTheDayDialog(); });
  discordJoinButton->SetInteractable(Links::CanOpen(CurrentSettings().links.chatGroup));
  discordJoinButton->onClick.Set([] { Links::Open(CurrentSettings().links.chatGroup); });
  // Before an offer has been taken there is no price to write again.
  Localization::OnLanguageChanged().Add(*this, [this] {
    if (!expired) SetPricesAndButtons(happyState);
  });
  DownloadCurrent();
}

void OutfitOfTheDay::DownloadCurrent() {
  // Noted when asking, not when answered, so a failed request is not repeated by Update at every
  // refresh.
  requestDay_ = UtcDay();
  const auto take = [self = Handle(this), day = requestDay_](const OutfitOfTheDayServer& answer) {
    // Drops an answer that comes after the widget is gone, after the day has changed or after
    // another was taken. Two taps send two requests, and the second answer finds `expired` already
    // cleared.
    if (self && self->expired && self->requestDay_ == day) self->TakeOffer(answer);
  };
  SocialCenter::RemoteProcedureCall<OutfitOfTheDayServer>("getootd_js", SocialCenter::VersionPayload(), take);
}

void OutfitOfTheDay::TakeOffer(const OutfitOfTheDayServer& answer) {
  Log::Debug("RPC DOWNLOADED: {}", ToJsonText(answer));
  outfitOfDayCurrent = answer;
  // Refers to the stored copy, so unknown items are also missing from the outfit that Open
  // renders.
  std::vector<std::int64_t>& ids = outfitOfDayCurrent.data.combinedItems;
  if (const auto unknown = std::erase_if(ids, [](std::int64_t id) { return !DataManager::FindWearable(id); }))
    Log::Warning("OutfitOfTheDay : {} of its items are not in the catalogue, and are left out", unknown);
  // `expired` stays set here, so the main button goes on asking for an offer.
  if (ids.empty()) return;

  // Items beyond the tiles are neither shown, priced nor sold.
  const int count = std::min<int>(ids.size(), kTiles);
  int coins = 0;
  itemsOnSale_.clear();
  ArrangeTiles(count);
  for (int i = 0; i < count; ++i) {
    const WearableItem* item = itemsOnSale_.emplace_back(DataManager::FindWearable(ids[i]));
    outfitOfTheDay_ListOfItems[i]->SetItemAuto(item);
    if (item->Is(WearableHeadType::HAIR))
      outfitOfTheDay_ListOfItems[i]->SetItemColorOnly(answer.data.hairColor.ToColor());
    coins += item->price;
  }
  downloadedOutfitPriceGems = GemPrices::FashionTipsPriceCalculator(coins);
  // Has to precede the countdown, which sees no happy hour while the offer is expired. The prices
  // are then set in any case, since the countdown sets them only when the happy hour begins or
  // ends.
  expired = false;
  RefreshCountdown();
  SetPricesAndButtons(happyState);
}

// DownloadCurrent moves requestDay_ to today, which keeps Update from coming here again until the
// next day.
void OutfitOfTheDay::Expire() {
  expired = true;
  popups_.HideOutfitOfTheDayDialog();
  DownloadCurrent();
}

void OutfitOfTheDay::RefreshCountdown() {
  const std::int64_t happyMillis = expired ? 0 : HappyMillisLeft(outfitOfDayCurrent);
  const bool happyOldState = std::exchange(happyState, happyMillis > 0);
  happyHourTag->SetActive(happyState);
  outfitOfTheDay_HappyGO->SetActive(happyState);
  if (happyState != happyOldState) SetPricesAndButtons(happyState);

  // Outside the happy hour this is the time to midnight UTC: at 21:00 UTC three hours are left.
  const std::string countdown = TimeUtils::ConvertMillisToStringHMS(
      happyState ? happyMillis : kMillisPerDay - TimeUtils::CurrentTimeMillisUnixUtc() % kMillisPerDay);
  timerText->SetText(countdown);
  outfitOfTheDay_PopupTimerText->SetText(
      Localization::Message(happyState ? "OutfitOfTheDay/HappyHourEndsIn" : "OutfitOfTheDay/OfferEndsIn", countdown));
}

void OutfitOfTheDay::SetPricesAndButtons(bool happy) {
  Log::Debug("SetPricesAndButtons : {}", happy ? "True" : "False");
  const int percent = happy ? kHappyPercent : kOfferPercent;
  // Multiplies before dividing, as whole numbers would lose the share otherwise. 333 gems give
  // 16650 / 100 = 166 normally and 13320 / 100 = 133 in the happy hour, rounded down.
  adjustedPriceGems = downloadedOutfitPriceGems * percent / 100;
  outfitOfTheDayPopup_PriceInShop->SetText(Localization::Translate("OutfitPriceInTheShop") + "\n" +
                                           Gems(downloadedOutfitPriceGems));
  outfitOfTheDay_BuyButtonText->SetText(Gems(adjustedPriceGems));
  // Negative on purpose: 50 gives -50 percent and 40 gives -60.
  discountText_->SetText(Localization::FormatPercent(percent - 100, 0));
  // Bound anew with each price, so the purchase is reported with the happy state that its price
  // was made for.
  outfitOfTheDay_BuyButton->onClick.Set([this, happy] { Buy(happy); });
}

void OutfitOfTheDay::Open() {
  // A rig notes the skin tint it shows in the inventory, but this one is the model's and not the player's.
  const Vector4Save ownSkin = PlayerManager::Inventory().skinColor;
  const OutfitSave& outfit = outfitOfDayCurrent.data;
  outfitOfTheDay_renderer->GenerateAvatarFromOutfit(outfit);
  const auto isSkin = [](const WearableItem* item) { return item->Is(WearableAestheticsType::SKIN); };
  // A skin item in the outfit brings its own look, and only without one does the outfit's body
  // colour apply.
  if (std::ranges::none_of(itemsOnSale_, isSkin)) outfitOfTheDay_renderer->body->ColorSkin(outfit.bodyColor.ToColor());
  // Put back only after both calls that may tint the model, or the later one would leave its tint
  // in the player's inventory.
  PlayerManager::Inventory().skinColor = ownSkin;

  popups_.ShowOutfitOfTheDayDialog();
}

void OutfitOfTheDay::Buy(bool happy) {
  // The day may change while the dialog is still closing, and a late tap must not buy an expired
  // offer.
  if (expired) return;
  if (wallet_.CanBuyDiamonds(adjustedPriceGems, kShopDelaySeconds)) {
    PlayerManager::Data.currentDiamonds -= adjustedPriceGems;
    wallet_.ReloadTopPanelData();
    AnalyticsEvents::OOTDEvent(outfitOfDayCurrent.day, adjustedPriceGems, happy);
    AddOutfitToInventory();
  }
  // The dialog closes whether or not the gems were enough.
  popups_.HideOutfitOfTheDayDialog();
}

void OutfitOfTheDay::AddOutfitToInventory() {
  for (const WearableItem* item : itemsOnSale_) PlayerManager::Inventory().AddItem(*item);
  PlayerManager::SaveInventory();
  PlayerManager::SaveInternal();
  // Makes the last ad count as ten seconds more recent than it was.
  AdsController::lastInterstitialAd += kAdGraceSeconds;
  tabs_.OpenTab(MenuScreenState::CLOSET);
}
