/*
 * Tests the services around the game: ads, the analytics log, the connectivity check, reminders
 * and remote settings. Much of their state is static and outlives a test, so tests set it through
 * globals and hooks, and several put it back at the end. The ad tests share a fixture: Start
 * installs a presenter that stores the ad in `shown`, and Close takes it out and reports how it
 * ended. The other tests run a service, step frames or skip the clock, and read back what reached
 * a file, a subscriber or the log.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/workers.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"
#include "platform/analytics_log.h"
#include "platform/house_ads.h"
#include "platform/local_notifications.h"
#include "platform/reachability.h"
#include "player/player_manager.h"
#include "rules/tasks.h"
#include "rules/tutorial_progress.h"
#include "services/ads_controller.h"
#include "services/analytics_events.h"
#include "services/anti_cheat_utils.h"
#include "services/notifications.h"
#include "services/remote_config.h"
#include "services/services_node.h"
#include "support/kept.h"
#include "support/log_capture.h"
#include "support/test_server.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Each test starts with the house ads fresh and the controller as the game starts it, and puts them back so.
class Ads : public testing::Test {
 protected:
  // The presenter and the hooks capture `this`, so they are cleared here, while `shown` and
  // `covered` still exist: a destructor's body runs before the members are destroyed. The rest are
  // statics that the next test would otherwise inherit.
  ~Ads() override {
    ServicesNode()->Destroy();  // With the retries and shows still under way.
    Frame::Step();
    Workers::Stop();
    AdMediation::Install(nullptr);
    HouseAds::presenter = nullptr;
    AdsController::hooks = {};
    TutorialProgress::Shared().Reset();
    AdsController::lastInterstitialAd = -1;
    AdsController::interstitialVisible = AdsController::isRewardedVisible = AdsController::INITOK = false;
    AdsController::OnAdsInitialized = nullptr;
    PlayerManager::Data = {};
  }

  void Start() {
    AnalyticsLog::Open(folder.Path() / "events");
    HouseAds::presenter = [this](HouseAd ad) { shown = ad; };
    AdsController::hooks.showLoadingCover = [this](bool on) { covered = on; };
    AdsController::Init();
    Frame::StepFor(0.1f);
  }
  // `shown` is emptied before the callback runs, so an ad presented from inside it would not be
  // wiped. With no ad on show, value() throws and the test fails.
  void Close(bool watchedToTheEnd) {
    std::exchange(shown, {}).value().onClosed(watchedToTheEnd);
    Frame::StepFor(0.1f);
  }
  // Moves the stored time instead of the clock: 160 seconds ago at time 1000 stores 840.
  static void PutLastInterstitial(float secondsAgo) {
    AdsController::lastInterstitialAd = static_cast<float>(Time::Now()) - secondsAgo;
  }

  TempFolder folder;
  std::optional<HouseAd> shown;
  bool covered = false;
};

TEST_F(Ads, InterstitialsKeepAGapThatShrinksAsMoreAreSeen) {
  Start();
  EXPECT_FALSE(AdsController::ShowInterstitial("tabPress"));
  // One gap for each interstitial, by how many were seen before it: 600 seconds after none, 320
  // after one or two, 220 after three to nine, 160 after ten. Each is tried half a second early
  // and then, after a one-second step, half a second late.
  for (const int gap : {600, 320, 320, 220, 220, 220, 220, 220, 220, 220, 160}) {
    PutLastInterstitial(gap - 0.5f);
    EXPECT_FALSE(AdsController::ShowInterstitial("tabPress")) << gap;
    Frame::StepFor(1);
    TutorialProgress::Shared().IN_PROGRESS = true;
    EXPECT_FALSE(AdsController::ShowInterstitial("tabPress"));
    TutorialProgress::Shared().IN_PROGRESS = false;
    ASSERT_TRUE(AdsController::ShowInterstitial("tabPress")) << gap;
    // The cover comes first: after 1.7 seconds it is up alone, and by 1.8 the ad has taken its
    // place.
    Frame::StepFor(1.7f);
    EXPECT_TRUE(covered && !shown);
    Frame::StepFor(0.1f);
    EXPECT_TRUE(!covered && AdsController::interstitialVisible);
    Close(true);
  }
  EXPECT_EQ(PlayerManager::Data.adsRemovalCounter, 11);
}

TEST_F(Ads, ARewardedAdPaysOnceAndOnlyWhenWatchedToTheEnd) {
  int paid = 0;
  const auto show = [&] { return AdsController::ShowRewardedVideo([&] { ++paid; }, "coinShop"); };
  EXPECT_FALSE(show());
  Start();

  PutLastInterstitial(160);
  float before = AdsController::lastInterstitialAd;
  ASSERT_TRUE(show());
  EXPECT_FALSE(show());
  Close(false);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(AdsController::lastInterstitialAd, before);

  PutLastInterstitial(170);
  before = AdsController::lastInterstitialAd;
  ASSERT_TRUE(show());
  Close(true);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(PlayerManager::Data.rewardedAdsCount, 1);
  // Watching to the end moves the interstitial's time 11 seconds later, so an ad 170 seconds ago
  // counts as one 159 seconds ago. The one broken off above left the time alone.
  EXPECT_EQ(AdsController::lastInterstitialAd, before + 11);
  EXPECT_THAT(*ReadFile(folder.Path() / "events"),
              AllOf(HasSubstr(R"("Placement":"coinShop")"), HasSubstr("ad_impression"), HasSubstr("rew001")));
}

TEST_F(Ads, AFailedShowRemovesTheCoverAndPaysNothing) {
  Start();
  HouseAds::presenter = nullptr;
  PutLastInterstitial(999);
  // Both calls return true although no ad can appear: the answer tells only that a show was begun.
  ASSERT_TRUE(AdsController::ShowInterstitial("gameplayEnd"));
  ASSERT_TRUE(AdsController::ShowRewardedVideo([] { ADD_FAILURE(); }, "autodress"));
  Frame::StepFor(2);
  EXPECT_FALSE(covered || AdsController::interstitialVisible || AdsController::isRewardedVisible);
  EXPECT_EQ(PlayerManager::Data.adsRemovalCounter, 0);
}

TEST_F(Ads, FailedLoadsAreRetriedAfterGrowingPauses) {
  // Static because the member functions of a local class cannot use the automatic variables of the
  // function around it.
  static std::vector<double> loadTimes;
  struct NoFill : HouseAds {
    void Subscribe(const std::string& unit, AdFormat, AdCallbacks callbacks) override {
      failed[unit] = callbacks.loadFailed;
    }
    void Load(const std::string& unit) override {
      if (unit == CurrentSettings().ads.rewardedUnitId) loadTimes.push_back(Time::Now());
      failed[unit]();
    }
    std::map<std::string, Action> failed;
  };
  AdMediation::Install(std::make_unique<NoFill>());
  Start();
  Frame::StepFor(4);
  ASSERT_EQ(loadTimes.size(), 4u);
  // Pauses of 0.5, 1 and 1.5 seconds put the loads at about 0, 0.5, 1.5 and 3. A next pause of 2
  // would end at 5, past the 4.1 seconds stepped, hence four loads.
  for (int i = 1; i < 4; ++i) EXPECT_NEAR(loadTimes[i] - loadTimes[i - 1], 0.5 * i, 0.1);
  EXPECT_FALSE(AdsController::HasRewarded());
}

TEST(Analytics, EachMomentSendsItsEventsWithTheirParameters) {
  using namespace AnalyticsEvents;
  const TempFolder folder;
  const auto file = folder.Path() / "events";
  AnalyticsLog::Open(file);
  // Deleting the file first keeps the previous moment's events out, and a missing file reads as no
  // events. Comparing dumped text also fixes the order of the parameters and the form of numbers,
  // such as 30.0.
  const auto sent = [&](const std::function<void()>& moment) {
    std::filesystem::remove(file);
    moment();
    std::vector<std::string> events;
    std::istringstream lines(ReadFile(file).value_or(""));
    for (std::string line; std::getline(lines, line);) {
      const Json event = Json::parse(line);
      events.push_back(fmt::format("{} {} {}", event["service"].get<std::string>(), event["event"].get<std::string>(),
                                   event["parameters"].dump()));
    }
    return events;
  };

  // Only the milestones reach the attribution service.
  EXPECT_THAT(sent([] {
                for (const int count : {2, 6, 51, 20}) TrackRewardedWatched(count);
              }),
              ElementsAre("attribution rew020 {}"));
  // A free unlock, or one that buys nothing, is no spend.
  EXPECT_THAT(sent([] {
                TrackCurrencySpent("Paris", "cityUnlock", 1, 0, true);
                TrackCurrencySpent("box", "boxBuy", 0, 50, false);
                TrackCurrencySpent("coins2", "coinShop", 1, 50, true);
              }),
              ElementsAre(R"(product currency_payment {"purchaseName":"coins2","purchaseType":"coinShop",)"
                          R"("amountPurchased":1,"price":50,"currency":"diamonds"})"));
  EXPECT_THAT(
      sent([] {
        TrackCurrencyIncome(120, false, false);
        TrackCurrencyIncome(5, true, true);
      }),
      ElementsAre(R"(product currency_accrual {"currency":"coins","amount":120,"source":"shop","type":"earned"})",
                  R"(product currency_accrual {"currency":"diamonds","amount":5,"source":"shop","type":"bought"})"));
  EXPECT_THAT(
      sent([] {
        TutorialStart();
        TutorialFinish();
      }),
      ElementsAre(R"(product tutorial {"step":-1})", R"(product tutorial {"step":-2})", "attribution tutend {}"));
  EXPECT_THAT(sent([] {
                DailyRewardClaimed(3, true);
                OOTDEvent(2, 40, false);
                AutodressPurchased(true, "Paris-4", 30, 2, "GEMS");
              }),
              ElementsAre(R"(product DailyRewardClaimed {"day":3,"watchAdClaim":"True"})",
                          R"(product OOTD {"day":2,"price":40,"happy_hour":"false"})",
                          R"(product Autodress {"Type":"Premium","Level":"Paris-4","Price":30.0,)"
                          R"("PremiumCount":2,"Currency":"GEMS"})"));
}

TEST(Connectivity, RisesAtOnceAndFallsOnlyAfterThreeFailedChecksInARow) {
  const std::string network = "0100100011";
  std::string reported;
  const auto prepareCheck = [&] {
    // The number of reports so far is the index of the next check. After the tenth it equals the
    // length, where a const string yields a null character, so the state becomes NotReachable.
    const bool up = network[reported.size()] == '1';
    Reachability::Force(up ? Reachability::State::CarrierData : Reachability::State::NotReachable);
  };
  const Subscription listening = AntiCheatUtils::onInternetAvailable.Add([&](bool online) {
    reported += online ? '1' : '0';
    AntiCheatUtils::checkInternet = reported.size() < network.size();
    prepareCheck();
  });
  prepareCheck();
  AntiCheatUtils::CheckInternet();
  // A second call must not start a second round: checks at 0, 0.5, 1 and 1.5 seconds give four
  // reports, and two rounds would give more.
  AntiCheatUtils::CheckInternet();
  Frame::StepFor(0.5f * 3);
  EXPECT_EQ(reported.size(), 4u);
  Frame::StepFor(10);
  // Checks 3 and 4 fail but 5 succeeds, which starts the count afresh, so 1 is still reported.
  // Checks 6, 7 and 8 fail in a row and only the eighth reports 0; the ninth succeeds and reports
  // 1 at once.
  EXPECT_EQ(reported, "0111111011");
  AntiCheatUtils::onInternetAvailable.Clear();
  AntiCheatUtils::checkInternet = true;
}

TEST(Reminders, AreScheduledOnLeavingShownWhenDueAndCancelledOnReturn) {
  constexpr std::int64_t kMinute = 60'000, kStart = 1'800'000'000'000;
  const TempFolder folder;
  const auto file = folder.Path() / "notifications.json";
  const auto minutesAhead = [&] {
    std::vector<std::int64_t> minutes;
    for (const Json& entry : Json::parse(*ReadFile(file))) {
      minutes.push_back((entry["fireAtMillis"].get<std::int64_t>() - WallClock::NowUtcMillis()) / kMinute);
    }
    return minutes;
  };
  int shown = 0;
  const Kept data(PlayerManager::Data);
  const Kept rewards(PlayerManager::dailyRewardsCache);
  WallClock::Freeze(kStart);
  WallClock::FixUtcOffset(0);
  LocalNotifications::Open(file, [&](auto&, auto&) { ++shown; });
  Notifications::Init();
  for (DailyReward& task : PlayerManager::dailyRewardsCache) task.StartTimeMillis = TimeUtils::CurrentTimeMillis();
  PlayerManager::Data.dailyRewardsCommonStartTimer = TimeUtils::CurrentTimeMillis();

  Notifications::CreateNotification();
  EXPECT_THAT(minutesAhead(), ElementsAre(1499, 2999, 4799, 1439, 4319, 43199));
  WallClock::Skip(1419 * kMinute);
  Notifications::CreateNotification();
  // The first three count from the moment of leaving, so they come out the same. The last two keep
  // their time: 4319 - 1419 = 2900 and 43199 - 1419 = 41780. The fourth is ten minutes overdue, so
  // it is the one shown below.
  EXPECT_THAT(minutesAhead(), ElementsAre(1499, 2999, 4799, -10, 2900, 41780));
  Frame::StepFor(5);
  EXPECT_EQ(shown, 1);
  // Opening the file again checks that the delivery outlasts the first Open, and drops the
  // callback that refers to the local `shown`.
  LocalNotifications::Open(file, nullptr);
  EXPECT_EQ(LocalNotifications::StatusOf(4), LocalNotifications::Status::Delivered);

  Notifications::CancelNotification();
  PlayerManager::Data.notifications = 0;
  Notifications::CreateNotification();
  EXPECT_THAT(minutesAhead(), ElementsAre());
}

TEST(RemoteConfigs, AKeyThatDoesNotReadIsSkippedWholeAndTheOthersApply) {
  TestServer server;
  SetCurrentSettings({.server = server.ClientSettings()});
  const auto fetch = [&](const std::string& file) {
    server.Author("remote_settings.json", file);
    std::optional<RemoteConfig> config;
    RemoteConfig::Fetch([&](const RemoteConfig& fetched) { config = fetched; });
    Frame::StepFor(0.1f);
    return config;
  };

  LogCapture log;
  const RemoteConfig config = fetch(R"({"production":{"coins1":"{oops","coins2":{"value":9,"end":"soon"},
    "coins3":{"value":25,"end":"1970-01-02T00:00:00Z"},"coins4":{"value":0},"ratePopupShowConfig":[4]}})")
                                  .value();
  // Index 0 is coins1. A broken string and an end that is no time each cost the whole sale and
  // leave a complaint; coins4 with value 0 and the absent fifth key give no sale and no complaint.
  EXPECT_FALSE(config.coinSales[0] || config.coinSales[1] || config.coinSales[3] || config.coinSales[4]);
  EXPECT_EQ(config.coinSales[2].value().gemPrice, 25);
  EXPECT_EQ(config.coinSales[2]->endMillis, 86'400'000);
  EXPECT_FALSE(config.rateDialog);
  EXPECT_THAT(log.Complaints(),
              ElementsAre(HasSubstr("coins1"), HasSubstr("coins2"), HasSubstr("ratePopupShowConfig")));

  const auto shipped = fetch(*ReadFile(SourceFolder() / "content/data/server/remote_settings.json")).value().rateDialog;
  EXPECT_EQ(std::pair(shipped.value().minLevel, shipped->minResultStars), std::pair(4, 3));
  server.Stop();
  // With the server stopped the callback does not run at all, so the optional stays empty.
  EXPECT_FALSE(fetch("{}"));
}

}  // namespace
