/*
 * Turns game moments into named events with JSON parameters and writes them to AnalyticsLog,
 * addressed to the product, attribution or app service. Most functions send one product event. The
 * attribution events, apart from the start, are named by tokens from the settings, so which ones
 * arrive depends on the configuration. No counts are kept here: callers pass running totals, such
 * as the number of rewarded ads watched. Event names and parameter keys are what the receiving
 * side groups by, so a changed spelling begins a separate series.
 */
#include "services/analytics_events.h"

#include "engine/core/json.h"
#include "platform/ad_mediation.h"
#include "platform/analytics_log.h"
#include "platform/app_version.h"
#include "platform/settings.h"

namespace AnalyticsEvents {
namespace {

using AnalyticsLog::Service;

// The start and the finish share the "tutorial" event with the ordinary steps; negative numbers
// keep them apart from steps counted upwards from zero.
constexpr int kTutorialStartStep = -1, kTutorialFinishStep = -2;

void Product(const std::string& event, const Json& parameters = {}) {
  AnalyticsLog::Write(Service::Product, event, parameters);
}

void Attribution(const std::string& token, const Json& parameters = {}) {
  AnalyticsLog::Write(Service::Attribution, token, parameters);
}

const char* CurrencyName(bool gems) { return gems ? "diamonds" : "coins"; }

}  // namespace

// Each of the three services gets its own start event, but only the product one carries details.
void Init() {
  Product("start", {{"applicationId", CurrentSettings().analytics.applicationId},
                    {"version", AppVersion()},
                    {"logLevel", "debug"},
                    {"tracking", true}});
  Attribution("start");
  AnalyticsLog::Write(Service::App, "start", {});
}

void InterstitialAd(const std::string& placement) {
  Product("Ads", {{"Type", "interstitial"}, {"Placement", placement}});
}

void RewardedAd(const std::string& placement) { Product("Ads", {{"Type", "rewarded"}, {"Placement", placement}}); }

// The same amount goes out twice under different keys, "revenue" for attribution and "value" for
// the app service. The currency is fixed because the amount is already in US dollars.
void TrackAdRevenue(const std::string& adUnitId, const AdInfo& impressionData) {
  Attribution(CurrentSettings().analytics.adRevenueToken, {{"revenue", impressionData.revenueUsd}, {"currency", "USD"}});
  AnalyticsLog::Write(Service::App, "ad_impression",
                      {{"ad_platform", CurrentSettings().ads.platformName},
                       {"ad_source", impressionData.networkName},
                       {"ad_unit_name", adUnitId},
                       {"ad_format", impressionData.format},
                       {"value", impressionData.revenueUsd},
                       {"currency", "USD"}});
}

void TrackRewardedWatched(int count) {
  const Settings::Analytics& tokens = CurrentSettings().analytics;
  const std::map<int, std::string> milestones{{1, tokens.rewarded1Token},
                                              {5, tokens.rewarded5Token},
                                              {10, tokens.rewarded10Token},
                                              {20, tokens.rewarded20Token},
                                              {50, tokens.rewarded50Token}};
  // Only an exact match sends: a count of 10 sends rewarded10Token, a count of 11 sends nothing.
  // The caller must therefore raise the count one at a time, as a jump from 4 to 6 would pass over
  // the milestone at 5.
  if (milestones.contains(count)) Attribution(milestones.at(count));
}

void LevelFinished(const std::string& cityName, const std::string& levelName, int scoreInStars, int scoreNum) {
  Product("LevelFinished",
          {{"CityName", cityName}, {"LevelName", levelName}, {"Stars", scoreInStars}, {"Score", scoreNum}});
}

void LevelUp(int totalStars, int totalMoney, int totalDiamonds) {
  // The level reported is the total of stars; the two balances are nested in an object of their
  // own.
  Product("level_up", {{"level", totalStars}, {"balances", {{"coins", totalMoney}, {"diamonds", totalDiamonds}}}});
}

void AutodressPurchased(bool premium, const std::string& cityDashEventIndex, float price, int counter,
                        const std::string& currency) {
  // The counter is sent as PremiumCount for normal purchases as well, so Type has to be read along
  // with it.
  Product("Autodress", {{"Type", premium ? "Premium" : "Normal"},
                        {"Level", cityDashEventIndex},
                        {"Price", price},
                        {"PremiumCount", counter},
                        {"Currency", currency}});
}

void OOTDEvent(int day, int gemPrice, bool happy) {
  // The flag travels as a lower-case word, not as a JSON boolean, while DailyRewardClaimed writes
  // its flag with a capital. The services receive different strings, so making them alike would
  // change the data.
  Product("OOTD", {{"day", day}, {"price", gemPrice}, {"happy_hour", happy ? "true" : "false"}});
}

void DailyRewardClaimed(int day, bool watchAdClaim) {
  Product("DailyRewardClaimed", {{"day", day}, {"watchAdClaim", watchAdClaim ? "True" : "False"}});
}

void DiscordPopupVisible() { Product("DiscordPopupVisible"); }

void TutorialStart() { Tutorial(kTutorialStartStep); }

void Tutorial(int step) { Product("tutorial", {{"step", step}}); }

// The finish reaches two services: the product one as a step of -2, and the attribution one under
// its own token.
void TutorialFinish() {
  Tutorial(kTutorialFinishStep);
  Attribution(CurrentSettings().analytics.tutorialFinishedToken);
}

void TrackCurrencyIncome(int amount, bool gems, bool shop) {
  // The source is the same for all income; "type" tells bought from earned. An amount of 50 with
  // gems true and shop false is sent as 50 diamonds, earned.
  Product("currency_accrual",
          {{"currency", CurrencyName(gems)}, {"amount", amount}, {"source", "shop"}, {"type", shop ? "bought" : "earned"}});
}

void TrackCurrencySpent(const std::string& purchaseName, const std::string& purchaseType, int amountPurchased,
                        int price, bool gems) {
  // One condition is enough to drop the event: three items at price 0 send nothing, nor does a
  // negative amount.
  if (amountPurchased <= 0 || price <= 0) return;
  Product("currency_payment", {{"purchaseName", purchaseName},
                               {"purchaseType", purchaseType},
                               {"amountPurchased", amountPurchased},
                               {"price", price},
                               {"currency", CurrencyName(gems)}});
}

}  // namespace AnalyticsEvents
