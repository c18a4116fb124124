// The game's moments as events of the three analytics services. Callers pass plain values and never wait.
#pragma once

#include <string>

struct AdInfo;

namespace AnalyticsEvents {

void Init();

void InterstitialAd(const std::string& placement);
void RewardedAd(const std::string& placement);
// Goes to the attribution service and to the app analytics service.
void TrackAdRevenue(const std::string& adUnitId, const AdInfo& impressionData);
// Only the milestones 1, 5, 10, 20 and 50 are sent.
void TrackRewardedWatched(int count);

void LevelFinished(const std::string& cityName, const std::string& levelName, int scoreInStars, int scoreNum);
void LevelUp(int totalStars, int totalMoney, int totalDiamonds);
void AutodressPurchased(bool premium, const std::string& cityDashEventIndex, float price, int counter,
                        const std::string& currency);
void OOTDEvent(int day, int gemPrice, bool happy);
void DailyRewardClaimed(int day, bool watchAdClaim);
void DiscordPopupVisible();

void TutorialStart();
void Tutorial(int step);
void TutorialFinish();

void TrackCurrencyIncome(int amount, bool gems, bool shop);
// Sends nothing for a free or empty purchase.
void TrackCurrencySpent(const std::string& purchaseName, const std::string& purchaseType, int amountPurchased,
                        int price, bool gems);

}  // namespace AnalyticsEvents
