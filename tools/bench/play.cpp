// One sitting: the timed scenes, each seen for the first time, and then every item and a long play for the memory.
#include <sys/resource.h>

#include "avatar/character_body.h"
#include "data/data_manager.h"
#include "dressing/game_screen.h"
#include "game/game_controller.h"
#include "moves.h"
#include "player/owned_items.h"
#include "player/player_manager.h"
#include "rules/tutorial_progress.h"
#include "timed_game.h"

namespace {

using namespace Moves;

constexpr size_t kSmallCloset = 60, kUndoneItems = 12;
constexpr int kTaps = 21, kLongPlayRounds = 5;

// ru_maxrss is taken as units of 1024 bytes, as Linux reports it, so 500000 becomes 512 MB. It is
// the high-water mark of the whole process, so a later reading is never lower than an earlier one.
double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss * 1024.0 / 1e6;
}

class Sitting {
 public:
  explicit Sitting(const std::filesystem::path& data) : game_(data) {}

  // The order is part of the measurement. Closet has to time the small wardrobe before it gives
  // her everything, and the later scenes then play with all items given. Memory runs after the
  // timed scenes because it shows every item, which would leave nothing to be seen for the first
  // time.
  Figures Play(bool withMemory) {
    game_.FinishStartUp();
    GoHome(game_);
    Closet();
    GoHome(game_);
    Scene("home", [&] { game_.Step(4); });
    OpenDressing();
    Dressing();
    Undo();
    DressToWin(game_);
    Scene("rewards", [&] {
      Submit(game_);
      game_.Step(1);
    });
    LeaveRewards(game_);
    // Found before the recording starts, so the frames spent on the way to the shop are not timed.
    const Vec2 buy = FindBoxInShop(game_);
    Scene("box opening", [&] {
      game_.Tap(buy);
      OpenBox(game_);
    });
    GoHome(game_);
    if (withMemory) Memory();
    game_.Quit();
    return figures_;
  }

 private:
  // A figure that is not there yet starts at 0, so the first positive value is kept as it is.
  void KeepWorst(const char* figure, double value) { figures_[figure] = std::max(figures_[figure], value); }

  // The median frame in floors. The floor is timed right after, so that both find the machine equally busy.
  double Scene(const char* name, const std::function<void()>& play) {
    // Declarators are initialised from left to right, which is what puts the floor after the play.
    const FrameTimes times = game_.Record(play), floor = game_.RecordFloor();
    // A median frame of 6 ms over a floor of 3 ms gives 2, a figure that depends less on the
    // machine than milliseconds do.
    const double ratio = Median(times.whole) / Median(floor.whole);
    KeepWorst("frame_floor_ratio", ratio);
    KeepWorst("frame_p99_ms", Percentile(times.whole, 0.99));
    KeepWorst("logic_ms", Median(times.logic));
    fmt::print(stderr,
               "{:<13} {:>4} frames, ms: median {:.2f} (floor {:.2f}), p99 {:.2f}, longest {:.2f}, logic {:.2f}, "
               "all threads {:.2f} (floor {:.2f}), main thread {:.2f} (p99 {:.2f}, longest {:.2f})\n",
               name, times.whole.size(), Median(times.whole), Median(floor.whole), Percentile(times.whole, 0.99),
               Percentile(times.whole, 1), Median(times.logic), Median(times.processor), Median(floor.processor),
               Median(times.mainThread), Percentile(times.mainThread, 0.99), Percentile(times.mainThread, 1));
    return ratio;
  }

  // Flings the same closet twice, first small and then full, and divides the two floor ratios: 2.4
  // when full over 2.0 when small gives a scale ratio of 1.2. Opening the closet stays outside the
  // recording.
  void Closet() {
    const auto fling = [&](const char* name) {
      OpenCloset(game_);
      return Scene(name, [&] {
        for (int i = 0; i < 2; ++i) FlingCloset(game_);
      });
    };
    // All of the tab that is flung, and spread over its kinds.
    ItemList clothes = DataManager::GetAllLoadedHeadBodyAestheticsItems();
    std::erase_if(clothes, [](const WearableItem* item) { return !item->AsBody(); });
    // The index spreads the picks: of 600 clothes it takes 0, 10, 20 and so on. The loop ends on
    // the size of the closet and not on i, so body items she already owns count towards the 60.
    for (size_t i = 0; PlayerManager::Inventory().wearableBody().size() < kSmallCloset; ++i) {
      game_.GiveItem(clothes.at(i * clothes.size() / kSmallCloset)->ID);
    }
    const double few = fling("closet of 60");
    GoHome(game_);
    game_.GiveAll();
    figures_["closet_scale_ratio"] = fling("closet fling") / few;
  }

  // The figure is the single longest frame between the tap and the head button coming to rest,
  // since one long frame is what a player feels as a hitch.
  void OpenDressing() {
    const Vec2 play = FindFirstShow(game_);
    const FrameTimes times = game_.Record([&] {
      game_.Tap(play);
      game_.WaitFor("btn_Head");
    });
    figures_["open_dressing_ms"] = Percentile(times.whole, 1);
    fmt::print(stderr, "open dressing: the longest frame takes {:.2f} ms of the main thread\n",
               Percentile(times.mainThread, 1));
  }

  void KeepTaps(const char* name, const std::vector<double>& taps) {
    KeepWorst("tap_ms", Median(taps));
    fmt::print(stderr, "{:<13} {:>4} taps, ms: median {:.2f}\n", name, taps.size(), Median(taps));
  }

  // The frame in which the finger lifts, and the logic of the next one, which is when its saves are put into words.
  double TimeTap(Vec2 position) {
    const ItemList before = Heroine().itemsOnBody;
    const FrameTimes times = game_.Record([&] {
      game_.Tap(position);
      game_.StepFrame();
    });
    if (Heroine().itemsOnBody == before) throw std::runtime_error("a tap did not change her outfit");
    game_.Step(0.3f);
    // A tap without a hold takes two frames, press and release, and the extra step makes a third.
    // The last but one is therefore the release, and the last supplies the logic.
    return times.whole.end()[-2] + times.logic.back();
  }

  void Dressing() {
    WearItems(kUndoneItems);
    const auto tryOn = [&](int category) {
      PressCategory(game_, category);
      for (const Vec2 tile : TilesInReach()) {
        game_.Tap(tile);
        game_.Step(0.3f);
      }
    };
    Scene("dressing", [&] {
      tryOn(Category::kShoes);
      PressCategory(game_, Category::kShoes);
      tryOn(Category::kDress);
    });
    const std::vector<Vec2> tiles = TilesInReach();
    std::vector<double> taps;
    // The taps go round the tiles in reach: with 8 tiles, the ninth tap is on the first tile
    // again.
    for (int i = 0; i < kTaps; ++i) taps.push_back(TimeTap(tiles[i % tiles.size()]));
    KeepTaps("put-on", taps);
  }

  void Undo() {
    WearItems(kUndoneItems);
    const ItemList shoes = Category::Items(Category::kShoes, false, TutorialProgress::Shared());
    std::vector<double> taps;
    for (int i = 0; i < kTaps; ++i) {
      // The shoes go on without a tap, so only the undo is timed. The index runs from 1 to 21, so
      // the list needs at least 22 entries or at() throws.
      Heroine().AddItemToBody(shoes.at(i + 1));
      Harness::Controller().gameScreen->CheckForReview();
      taps.push_back(TimeTap(game_.WaitFor("btn_Undo").position));
    }
    KeepTaps("undo", taps);
  }

  // Starts from the home menu and ends there, so rounds can follow one another. The callback runs
  // once the dressing screen is in reach and before she is dressed to win.
  void PlayRound(const std::function<void()>& whileDressing) {
    OpenCloset(game_);
    LeafThroughCloset(game_);
    GoHome(game_);
    game_.Tap(FindFirstShow(game_));
    game_.WaitFor("btn_Head");
    whileDressing();
    DressToWin(game_);
    Submit(game_);
    LeaveRewards(game_);
    game_.Tap(FindBoxInShop(game_));
    OpenBox(game_);
    GoHome(game_);
  }

  void Memory() {
    const ItemList all = DataManager::GetAllLoadedHeadBodyAestheticsItems();
    const auto tryOn = [&](size_t first, size_t stride) {
      for (size_t i = first; i < all.size(); i += stride) {
        Heroine().AddItemToBody(all[i]);
        game_.StepFrame();
      }
    };
    PlayRound([&] { tryOn(0, 1); });
    fmt::print(stderr, "memory: {:.0f} MB after {} items as tiles and on her\n", PeakMegabytes(), all.size());
    for (int round = 0; round < kLongPlayRounds; ++round) {
      // Round r tries the items r, r + 5, r + 10 and so on, so the five rounds together put each
      // item on once more.
      PlayRound([&] { tryOn(round, kLongPlayRounds); });
      fmt::print(stderr, "memory: {:.0f} MB after round {} of closet, show and box\n", PeakMegabytes(), round + 1);
    }
    figures_["peak_mb"] = PeakMegabytes();
  }

  TimedGame game_;
  Figures figures_;
};

}  // namespace

Figures MeasurePlay(const std::filesystem::path& data, bool withMemory) { return Sitting(data).Play(withMemory); }
