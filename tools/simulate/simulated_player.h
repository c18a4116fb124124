// A player who dresses well and spends sensibly. player_actions.cpp holds what she can do, each as the screens do it
// and with the time it takes; player_choices.cpp holds what she does next.
#pragma once

#include <vector>

#include "player/player_manager.h"
#include "simulate/career.h"

class SimulatedPlayer {
 public:
  explicit SimulatedPlayer(const Habits& habits);

  // Days count from 0.
  Day PlayDay(int day);

 private:
  static constexpr int kFreeCoins = 100, kFreeGems = 5;
  // A tip costs a gem for each 50 coins of its price; below ten gems it costs a video instead.
  static constexpr int kTipCoinsPerGem = 50, kLeastTipGems = 10;

  struct Show {
    const CampaignItem* city;
    const EventItem* event;
    EventSaveItem* progress;
    ItemList shortlist, outfit;  // The best of her closet.
    int stars = 0;               // What `outfit` earns.
    float ratio = 0;
  };

  // Tips that would win a show its next star.
  struct Purchase {
    ItemList tips;
    int videos = 0, gems = 0;
  };

  void Spend(int seconds);
  void WatchVideo();
  void Receive(const EventRewards& rewards, bool countsForTasks = true);
  void Receive(const WearableItem& item);
  void Open(const WearableItemCase& box);
  void Play(Show& show, const ItemList& outfit);
  void Buy(const Purchase& purchase);
  void BuyBox(std::size_t slot);
  bool TakeFreeCoins();
  bool TakeFreeGems();
  bool TakeBonusBox();
  void PlayTutorial();
  void ClaimCalendar(int day);
  void RenewTasks();
  void ClaimEverythingEarned();

  // Each returns whether it did something.
  bool WinAStar();
  bool WorkOnATask();
  bool BuyTips();
  bool BuyAutodress();
  bool BuyACity();
  bool BuyABox();
  bool BuyForACollection();
  bool Replay();

  std::vector<Show*> OpenShows();
  bool AddIfAffordable(Purchase& purchase, const WearableItem& tip) const;
  std::optional<Purchase> TipsForNextStar(const Show& show) const;

  Habits habits_;
  std::vector<Show> shows_;
  std::optional<std::size_t> wantedSlot_;  // The box that she saves for.
  std::array<int, 2> starsAtDawn_{};       // Yesterday's and today's.
  bool closetChanged_ = true;
  int secondsLeft_ = 0, videosLeft_ = 0, gemsEarned_ = 0;
};
