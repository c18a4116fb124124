// Prints the tables of docs/balance.md.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "data/data_manager.h"
#include "simulate/career.h"
#include "simulate/stylist.h"

namespace {

// Larger than the 900 days that can be played, so it cannot be a real day, and it sorts after all
// of them.
constexpr int kNever = 999;

// "median (least-most)".
template <class Measure>
std::string Spread(const std::vector<Career>& careers, Measure measure) {
  std::vector<int> values;
  for (const Career& career : careers) values.push_back(measure(career));
  // Sorting puts the least, middle and most in reach by index. Nine values take the fifth as
  // median, and an even number takes the upper of the middle two. Values 3, 5 and 999 print as "5
  // (3-later)". There must be at least one career, which the limit on --players ensures.
  std::ranges::sort(values);
  const auto text = [](int value) { return value == kNever ? "later" : std::to_string(value); };
  if (values.front() == values.back()) return text(values.front());
  return fmt::format("{} ({}-{})", text(values[values.size() / 2]), text(values.front()), text(values.back()));
}

void PrintCities(const std::vector<Career>& careers) {
  fmt::print(
      "| city | stars | gems | `maxScoreSum` | stars of the starting closet | opens on day "
      "|\n|---|---|---|---|---|---|\n");
  int number = 0;
  for (const CampaignItem* city : DataManager::loadedCampaignItems) {
    // City n counts as open on the first day with n cities open, which takes the list to be in the
    // order of opening.
    ++number;
    // One digit for each event, spaced out only by the join below: "321" prints as "3 2 1".
    std::string stars;
    for (const EventItem& event : city->events)
      stars += std::to_string(StarsFor(event, BestOutfit(event, StartingCloset())));
    // A city must have at least one event, since minmax needs a non-empty range.
    const auto [easiest, hardest] = std::ranges::minmax(city->events, {}, &EventItem::maxScoreSum);
    fmt::print(
        "| {} | {} | {} | {}-{} | {} | {} |\n", city->name, city->unlockedAtStars, city->unlockBuyCost,
        easiest.maxScoreSum, hardest.maxScoreSum, fmt::join(stars, " "),
        Spread(careers, [&](const Career& career) { return career.DayOf(&Day::citiesOpen, number).value_or(kNever); }));
  }
}

void PrintDays(const std::vector<Career>& careers) {
  fmt::print("\n| day | stars | wearables | collections | reward points | gems earned |\n|---|---|---|---|---|---|\n");
  for (const std::size_t day : {1, 2, 3, 7, 14, 21, 30, 42, 60, 90, 180}) {
    // All careers last equally long, so the first one tells which rows exist; 42 days end the
    // table at the row for day 42.
    if (day > careers[0].days.size()) break;
    fmt::print("| {} |", day);
    for (const auto figure :
         {&Day::stars, &Day::wearables, &Day::collectionsDone, &Day::rewardPoints, &Day::gemsEarned})
      fmt::print(" {} |", Spread(careers, [&](const Career& career) { return career.days[day - 1].*figure; }));
    fmt::print("\n");
  }
  const auto standstill = [&](int Day::*figure) {
    return Spread(careers, [&](const Career& career) {
      const int cities = static_cast<int>(DataManager::loadedCampaignItems.size());
      // Days after the last city has opened are not counted. A career that never gets there passes
      // 999, and the search then stops at its last recorded day.
      return career.LongestStandstill(figure, career.DayOf(&Day::citiesOpen, cities).value_or(kNever));
    });
  };
  fmt::print("\nMost days in a row, before the last city, without a new star: {}; without a new wearable: {}.\n",
             standstill(&Day::stars), standstill(&Day::wearables));
}

void PrintBoxes() {
  fmt::print("\n| box | stars | price | mean resale in coins |\n|---|---|---|---|\n");
  const CaseShopSetting& shop = *DataManager::loadedCaseShopSetting;
  // The shop's lists run in parallel: one slot number finds a box's ID, price, kind of price and
  // star requirement.
  for (std::size_t slot = 0; slot < shop.idBox.size(); ++slot) {
    const WearableItemCase& box = *DataManager::GetCaseItemByID(shop.idBox[slot]);
    const std::string price =
        fmt::format("{} {}", shop.price[slot], shop.priceType[slot] == shop.kPaidInGems ? "gems" : "coins");
    fmt::print("| {} | {} | {} | {:.0f} |\n", box.name, shop.levelUnlock[slot],
               shop.priceType[slot] == shop.kPaidByAd ? "a video" : price, MeanResale(box));
  }
}

}  // namespace

int main(int argc, char** argv) {
  Habits habits;
  int days = 42, players = 9;
  CLI::App app("Plays Zovastyle on its real rules and content, and reports how it went.");
  app.add_option("--minutes", habits.minutesPerDay, "Minutes a day")->check(CLI::Range(1, 600));
  app.add_option("--videos", habits.videosPerDay, "Videos a day")->check(CLI::Range(0, 100));
  app.add_option("--days", days, "Days to play")->check(CLI::Range(1, 900));
  app.add_option("--players", players, "Careers, each with its own luck")->check(CLI::Range(1, 1000));
  CLI11_PARSE(app, argc, argv);

  DataManager::LoadDataAtOnce();
  // Tables from incomplete content would mislead, so a load problem ends the run with exit code 1.
  if (!DataManager::LoadProblems().empty()) return 1;
  std::vector<Career> careers;
  // Player n always has seed n, so raising --players adds careers without changing the earlier
  // ones. They run one after another because they share the game's records.
  for (int seed = 1; seed <= players; ++seed) careers.push_back(PlayCareer(habits, days, seed));
  PrintCities(careers);
  PrintDays(careers);
  PrintBoxes();
}
